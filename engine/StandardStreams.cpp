/*
 * Guards the standard descriptors at startup and checks at the end that output was written.
 */
#include "engine/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace engine {

void holdClosedStandardStreams()
{
    // Ascending order matters: open returns the lowest free number, so each gap is filled by its
    // own descriptor.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

bool standardOutputWritten(std::string_view program)
{
    if (std::cout.flush())
        return true;
    std::cerr << program << ": cannot write the standard output\n";
    return false;
}

}  // namespace engine
