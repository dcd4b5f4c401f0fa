#pragma once
// The console: every printed line goes to one sink (standard output by default).

#include <functional>
#include <string_view>

#include "runtime/CallbackSlot.h"

namespace engine {

class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    Console();
    void print(std::string_view line) const { sink_(line); }
    // An empty sink restores standard output. A sink may set another while it runs.
    void setSink(Sink sink);

private:
    rt::CallbackSlot<void(std::string_view line)> sink_;
};

}  // namespace engine
