#pragma once
// A value as text, tables by content: {list|key=value,...} with keys sorted
// and texts quoted, so two records compare by what they hold.

#include <string>

#include "runtime/Value.h"

namespace fuzz {

std::string valueText(const rt::Value& value);

}  // namespace fuzz
