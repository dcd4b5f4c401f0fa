#pragma once
// The global `dateTool`: elapsed days and local date text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class dateTool : public rt::Object {
public:
    static constexpr std::string_view kDefaultFormat = "%Y-%m-%d %H:%M:%S";

    // Days (with their fraction) and seconds from `time` (seconds of the
    // clock) to now. A time that is not a number fails with "type error".
    static std::pair<double, double> getDifferDay(const rt::Value& time);

    // `time` (now when absent) in local time, formatted with strftime's
    // conversions; "" for a time the C library cannot represent.
    static std::string secondToDate(std::optional<std::int64_t> time = std::nullopt,
                                    std::string_view format = kDefaultFormat);
};

// Module "app.utilities.dateTool": creates the global `dateTool` when absent.
rt::Value loadDateTool(rt::Runtime& rt);

}  // namespace layer
