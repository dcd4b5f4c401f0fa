#pragma once
// The framework base: loads the log component, publishes the error handler
// "__G__TRACKBACK__" and offers the global helpers.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Prints the record recursively: a nested record as "table\t<key>\t{", its
// contents, then "}"; any other value alone on its line.
void printTab(rt::Runtime& rt, const rt::Table& table);

// Six hexadecimal digits, no "#": red from the first pair, green, blue.
// Any other text throws rt::AssertionError naming the text.
engine::Color3B ConvertHexToRGB(std::string_view hex);
std::array<int, 3> ConvertHex2RGBTab(std::string_view hex);

// Each name → start + its position − 1 (positions from 1).
std::map<std::string, int, std::less<>> CreatEnumTable(const std::vector<std::string>& names, int start = 0);

// The pieces between occurrences of the separator, empty ones included; an
// empty separator gives the text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Module "packages.framebase.frameBaseInitialization".
rt::Value loadFrameBaseInitialization(rt::Runtime& rt);

}  // namespace layer
