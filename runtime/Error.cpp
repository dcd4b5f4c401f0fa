#include "runtime/Error.h"

namespace rt {
namespace {
// The open frames of the running thread, kind and name; every frame pops itself.
thread_local std::vector<std::pair<std::string_view, std::string_view>> openFrames;

// The last error that left a frame, with its trace. Kept alive, so no later
// error can take its place.
struct LeftFrame {
    std::exception_ptr error;
    std::string trace;
};
thread_local LeftFrame lastLeft;

// The exception object itself (no copy is made).
const std::exception* objectOf(const std::exception_ptr& error)
{
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

// "stack traceback:", then `first` when given, then the open frames, innermost first.
std::string traceText(const std::string& first = {})
{
    std::string out = "stack traceback:";
    if (!first.empty())
        out += "\n\t" + first;
    for (auto it = openFrames.rbegin(); it != openFrames.rend(); ++it) {
        out += "\n\tin ";
        out += it->first;
        out += " '";
        out += it->second;
        out += '\'';
    }
    return out;
}

std::string locationText(const std::source_location& where)
{
    std::string file = where.file_name();
    if (auto slash = file.rfind('/'); slash != std::string::npos)
        file.erase(0, slash + 1);
    return file + ":" + std::to_string(where.line()) + ": in " + where.function_name();
}
}  // namespace

TraceFrame::TraceFrame(std::string_view kind, std::string_view name) { openFrames.emplace_back(kind, name); }
TraceFrame::~TraceFrame() { openFrames.pop_back(); }

void noteLeavingFrame()
{
    std::exception_ptr error = std::current_exception();
    if (!error || error == lastLeft.error || dynamic_cast<const AssertionError*>(objectOf(error)))
        return;
    lastLeft = {std::move(error), traceText()};
}

std::string traceback(const std::source_location& where) { return traceText(locationText(where)); }

std::string traceOf(const std::exception& error)
{
    if (const auto* assertion = dynamic_cast<const AssertionError*>(&error))
        return assertion->trace();
    if (objectOf(lastLeft.error) == &error)
        return lastLeft.trace;
    return traceText();
}

std::string traceOf(const std::exception_ptr& error)
{
    if (const std::exception* object = objectOf(error))
        return traceOf(*object);
    if (error && error == lastLeft.error)
        return lastLeft.trace;
    return traceText();
}

AssertionError::AssertionError(const std::string& message, const std::source_location& where)
    : std::runtime_error(message), trace_(traceback(where))
{}

}  // namespace rt
