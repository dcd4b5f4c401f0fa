#pragma once
// The fuzz targets' invariant checks: a broken invariant prints where and what,
// then aborts, so libFuzzer keeps the input and a replay fails.

#include <source_location>
#include <string_view>

namespace fuzz {

[[noreturn]] void fail(std::string_view what, std::source_location where = std::source_location::current());

inline void require(bool ok, std::string_view what, std::source_location where = std::source_location::current())
{
    if (!ok)
        fail(what, where);
}

}  // namespace fuzz
