#pragma once
// The sound toolkit's controller: hears every request and notice of
// SOUND_EVENTS and drives SoundProxy. It keeps nothing but its listeners.

#include <memory>
#include <string_view>

#include "app/controller/Controller.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class SoundProxy;

class SoundController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "SoundController"; }

    // One listener for each of the fourteen keys of SOUND_EVENTS.
    void init() override;
    // The proxy of the proxy registry key SOUND, or null.
    std::shared_ptr<SoundProxy> getSoundProxy() const;
};

// Module "app.controller.Toolkits.SoundController": the class definition.
rt::Value loadSoundController(rt::Runtime& rt);

}  // namespace layer
