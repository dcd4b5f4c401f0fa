/*
 * Reports on standard error before aborting, since abort runs no destructors and need not flush
 * buffered streams.
 */
#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(std::string_view what, std::source_location where)
{
    // The explicit length is needed because a string_view need not end in a NUL.
    std::fprintf(stderr, "%s:%u: invariant broken: %.*s\n", where.file_name(), static_cast<unsigned>(where.line()),
                 static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
