#pragma once
// The pages and popups that nothing in the layer opens, by the name the
// simulator's `open` takes, so that a person can look at each of them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "runtime/Runtime.h"

namespace hallsim {

struct OpenedPage {
    std::shared_ptr<engine::Node> node;  // null when `error` says why
    std::string error;
};

// Builds the page `name`; the layer must have run.
OpenedPage openPage(rt::Runtime& rt, std::string_view name);

}  // namespace hallsim
