#pragma once
// The scene toolkit's mediator.

#include <string_view>

#include "app/mediator/Mediator.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class SceneMediator : public Mediator {
public:
    using Mediator::Mediator;
    std::string_view className() const override { return "SceneMediator"; }
};

// Module "app.mediator.Toolkits.SceneMediator": the class definition.
rt::Value loadSceneMediator(rt::Runtime& rt);

}  // namespace layer
