#include "app/utilities/JavaSideClass.h"

#include <string>

#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {

void JavaSideClass::takeBridge(engine::Engine& engine)
{
    if (onAndroid() && !bridge)
        bridge = &engine.staticCalls();
}

std::shared_ptr<JavaSideClass> readJavaSide(const engine::Engine& engine)
{
    auto cls = std::make_shared<JavaSideClass>();
    cls->platform = engine.getTargetPlatform();
    return cls;
}

std::shared_ptr<JavaSideClass> javaSideOf(rt::Runtime& rt, std::string_view module)
{
    auto cls = rt.require(module).as<JavaSideClass>();
    if (!cls)
        throw rt::AssertionError(std::string(module) + " gave no Java-side record");
    return cls;
}

}  // namespace layer
