#include "runtime/Error.h"

namespace rt {
namespace {
// The open frames of the running thread; every frame pops itself.
thread_local std::vector<std::string> openFrames;

std::string locationText(const std::source_location& where)
{
    std::string file = where.file_name();
    if (auto slash = file.rfind('/'); slash != std::string::npos)
        file.erase(0, slash + 1);
    return file + ":" + std::to_string(where.line()) + ": in " + where.function_name();
}
}  // namespace

TraceFrame::TraceFrame(std::string what) { openFrames.push_back(std::move(what)); }
TraceFrame::~TraceFrame() { openFrames.pop_back(); }

std::string traceback(const std::source_location& where)
{
    std::string out = "stack traceback:\n\t" + locationText(where);
    for (auto it = openFrames.rbegin(); it != openFrames.rend(); ++it)
        out += "\n\t" + *it;
    return out;
}

AssertionError::AssertionError(const std::string& message, const std::source_location& where)
    : std::runtime_error(message), trace_(traceback(where))
{
}

}  // namespace rt
