#pragma once
// The layer's assertion error and the call trace it captures.

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// Frames of the layer's own call trace: entry points, module loads and
// callbacks the layer runs push a frame for as long as they run (see inFrame).
class TraceFrame {
public:
    // The frame reads "in <kind> '<name>'"; both texts must outlive it.
    TraceFrame(std::string_view kind, std::string_view name);
    ~TraceFrame();
    TraceFrame(const TraceFrame&) = delete;
    TraceFrame& operator=(const TraceFrame&) = delete;
};

// Inside a handler: keeps the frames open now as the trace of the exception
// being handled, which is leaving the innermost of them; one that left an
// inner frame already keeps its trace.
void noteLeavingFrame();

// Runs `body` inside the frame "in <kind> '<name>'". An exception of any type
// that leaves it takes the frames open at that point as its trace (see traceOf).
template <class F>
decltype(auto) inFrame(std::string_view kind, std::string_view name, F&& body)
{
    TraceFrame frame(kind, name);
    try {
        return std::forward<F>(body)();
    } catch (...) {
        noteLeavingFrame();
        throw;
    }
}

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

// The call trace at the point where a caught error arose: an AssertionError's
// own; else the frames open where it left its first frame; else, when it left
// none, the frames open now, which are the ones open where it was thrown.
std::string traceOf(const std::exception& error);
std::string traceOf(const std::exception_ptr& error);

// Fails with an AssertionError carrying `message` when `condition` is false.
inline void check(bool condition, const char* message,
                  const std::source_location& where = std::source_location::current())
{
    if (!condition)
        throw AssertionError(message, where);
}

}  // namespace rt
