#pragma once
// The standard streams of the project's command-line programs.

#include <string_view>

namespace engine {

// Opens each closed standard descriptor (0, 1, 2) on /dev/null the wrong way
// round, so that nothing goes through it and no file opened later takes its
// number (and the lines meant for it).
void holdClosedStandardStreams();

// Flushes standard output; false, after the line "PROGRAM: cannot write the
// standard output" on standard error, when it cannot be written (a full
// device, a closed descriptor, a closed pipe whose SIGPIPE is ignored).
bool standardOutputWritten(std::string_view program);

}  // namespace engine
