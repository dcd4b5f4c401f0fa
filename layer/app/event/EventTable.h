#pragma once
// Publishing a feature's event table: a global table of key to event name,
// set anew at every load of its module. A feature's event header holds its
// rows as one constant array, `all`, beside the names.

#include <span>
#include <string_view>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

using EventRow = std::pair<std::string_view, std::string_view>;

// Sets the global `tableName` to a new table of the rows and gives it.
inline rt::Value publishEventTable(rt::Runtime& rt, std::string_view tableName, std::span<const EventRow> rows)
{
    auto table = rt::Table::make();
    for (const auto& [key, name] : rows)
        table->set(key, name);
    rt.setGlobal(tableName, table);
    return table;
}

}  // namespace layer
