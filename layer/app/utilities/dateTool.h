#pragma once
// The global `dateTool`: elapsed days and local date text.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Clock.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class dateTool : public rt::Object {
public:
    static constexpr std::string_view kDefaultFormat = "%Y-%m-%d %H:%M:%S";

    // Days (with their fraction) and seconds from `time` (seconds of the
    // clock) to the clock's now. A time that is not a number fails with
    // "type error".
    static std::pair<double, double> getDifferDay(const engine::Clock& clock, const rt::Value& time);

    // `time` in local time, formatted with strftime's conversions; "" for a
    // time the C library cannot represent.
    static std::string secondToDate(std::int64_t time, std::string_view format = kDefaultFormat);
    // The clock's now, as above.
    static std::string secondToDate(const engine::Clock& clock, std::string_view format = kDefaultFormat)
    {
        return secondToDate(clock.now(), format);
    }
};

// Module "app.utilities.dateTool": creates the global `dateTool` when absent.
rt::Value loadDateTool(rt::Runtime& rt);

}  // namespace layer
