#pragma once
// The sound toolkit's controller.

#include <string_view>

#include "app/controller/Controller.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class SoundController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "SoundController"; }
};

// Module "app.controller.Toolkits.SoundController": the class definition.
rt::Value loadSoundController(rt::Runtime& rt);

}  // namespace layer
