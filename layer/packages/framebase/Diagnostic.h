#pragma once
// The shape of the layer's own diagnostic lines: "<Owner | method - text".

#include <source_location>
#include <string>
#include <string_view>

#include "runtime/Error.h"

namespace layer {

inline std::string diagnostic(std::string_view owner, std::string_view method, std::string_view text)
{
    std::string line;
    line.reserve(owner.size() + method.size() + text.size() + 7);
    line.append("<").append(owner).append(" | ").append(method).append(" - ").append(text);
    return line;
}

// Fails an assertion with the diagnostic line unless `condition` holds.
inline void check(bool condition, std::string_view owner, std::string_view method, std::string_view text,
                  const std::source_location& where = std::source_location::current())
{
    if (!condition)
        throw rt::AssertionError(diagnostic(owner, method, text), where);
}

}  // namespace layer
