#pragma once
// The layer's assertion error and the call trace it captures.

#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

// Frames of the layer's own call trace: entry points, module loads and
// dispatches push a frame for as long as they run.
class TraceFrame {
public:
    explicit TraceFrame(std::string what);
    ~TraceFrame();
    TraceFrame(const TraceFrame&) = delete;
    TraceFrame& operator=(const TraceFrame&) = delete;
};

// "stack traceback:" followed by one tab-indented line per frame, innermost first:
// the given location, then the open frames.
std::string traceback(const std::source_location& where = std::source_location::current());

class AssertionError : public std::runtime_error {
public:
    explicit AssertionError(const std::string& message,
                            const std::source_location& where = std::source_location::current());
    // The call trace captured where the error was thrown.
    const std::string& trace() const noexcept { return trace_; }

private:
    std::string trace_;
};

// Fails with an AssertionError carrying `message` when `condition` is false.
inline void check(bool condition, const char* message,
                  const std::source_location& where = std::source_location::current())
{
    if (!condition)
        throw AssertionError(message, where);
}

}  // namespace rt
