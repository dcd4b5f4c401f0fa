#pragma once
// `phoneTool`: the mobile-number check.

#include <string_view>

#include "runtime/Runtime.h"

namespace layer {

struct phoneTool {
    // Exactly eleven bytes, all decimal digits, the first one 1.
    static bool inputCheckOfPhoneNumber(std::string_view text = {});
};

// Module "app.utilities.phoneTool".
rt::Value loadPhoneTool(rt::Runtime& rt);

}  // namespace layer
