#pragma once
// The rows of a component registry (controllers, mediators or proxies):
// component key to the name of the module that defines the component.

#include <span>
#include <string_view>
#include <utility>

#include "runtime/Value.h"

namespace layer {

using RegistryRow = std::pair<std::string_view, std::string_view>;

// Sets every row in the registry, overwriting equal keys.
inline void addRegistryRows(rt::Table& registry, std::span<const RegistryRow> rows)
{
    for (const auto& [key, module] : rows)
        registry.set(key, module);
}

// A new registry table of the rows.
inline rt::Value registryTable(std::span<const RegistryRow> rows)
{
    auto registry = rt::Table::make();
    addRegistryRows(*registry, rows);
    return registry;
}

}  // namespace layer
