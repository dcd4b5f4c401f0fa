/*
 * Sends each printed line through one replaceable sink, which starts as, and falls back to, a
 * write to standard output flushed per line.
 */
#include "engine/Console.h"

#include <cstdio>

namespace engine {

namespace {

void writeToStdout(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

Console::Console() : sink_(writeToStdout) {}

void Console::setSink(Sink sink)
{
    if (sink) {
        sink_ = std::move(sink);
    } else {
        sink_ = writeToStdout;
    }
}

}  // namespace engine
