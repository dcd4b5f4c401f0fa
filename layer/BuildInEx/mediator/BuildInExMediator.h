#pragma once
// The exchange center's mediator: puts the overlay on the running scene.

#include <memory>
#include <string_view>

#include "app/mediator/Mediator.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class BuildInExScene;

class BuildInExMediator : public Mediator {
public:
    using Mediator::Mediator;
    std::string_view className() const override { return "BuildInExMediator"; }

    // A new overlay on the running scene, order 20000 (zorderRunningSceneChild)
    // and tag 101 (tagPopup). A prize that cannot be claimed, or no running
    // scene, fails an assertion and adds nothing.
    std::shared_ptr<BuildInExScene> entryBuildInEx();
};

// Module "BuildInEx.mediator.BuildInExMediator": loads the event table, the
// constants, the common events and the screens' modules; the class definition.
rt::Value loadBuildInExMediator(rt::Runtime& rt);

}  // namespace layer
