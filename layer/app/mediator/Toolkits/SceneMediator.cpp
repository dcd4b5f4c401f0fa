#include "app/mediator/Toolkits/SceneMediator.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadSceneMediator(rt::Runtime&) { return defineComponent<SceneMediator, Mediator>("SceneMediator"); }

}  // namespace layer
