#pragma once
// The host's text lookup as the layer sees it: `getZZString` leaves the text
// in the global `ZZStringFromCPlus`, which the caller reads right after.

#include <string>
#include <string_view>

#include "runtime/Runtime.h"

namespace layer {

// Sets the global `ZZStringFromCPlus` to the host's text of key and section.
void getZZString(rt::Runtime& rt, std::string_view key, std::string_view section);

// getZZString, then the global's text; the empty text when it holds none.
std::string hostString(rt::Runtime& rt, std::string_view key, std::string_view section);

}  // namespace layer
