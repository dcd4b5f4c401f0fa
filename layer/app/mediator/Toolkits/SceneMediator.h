#pragma once
// The scene toolkit's mediator: hears the requests of `COMMON_EVENTS` and
// hands them to the host's scene manager and toast.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "app/mediator/Mediator.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class SceneMediator : public Mediator {
public:
    using Mediator::Mediator;
    std::string_view className() const override { return "SceneMediator"; }

    // Registers one listener for each key of COMMON_EVENTS.
    void init() override;

    // The root scenes opened, not counting those the scene graph has let go.
    std::size_t getStackSceneCount() const;
    // The last root scene opened, or null.
    std::shared_ptr<engine::Scene> getCurrentRootScene() const;

    // Element 1 must carry an engine scene (assertion); it becomes the only
    // root scene and the host's scene manager opens it.
    void onOpenScene(engine::EventCustom& event);
    // Print their line and change nothing.
    void onPushScene(engine::EventCustom& event);
    void onPopScene(engine::EventCustom& event);
    void onOpenGlobalUI(engine::EventCustom& event);
    // (text, seconds = 5.0): an absent, non-text or empty text shows nothing;
    // seconds that are not a number fail an assertion.
    void onShowToast(engine::EventCustom& event);

private:
    // Held without owning: the scene graph owns the scenes.
    std::vector<std::weak_ptr<engine::Scene>> _rootStack;
};

// Module "app.mediator.Toolkits.SceneMediator": the class definition.
rt::Value loadSceneMediator(rt::Runtime& rt);

}  // namespace layer
