/*
 * Gives the engine a factory for each component class and ties the factories to one module object
 * that carries the runtime. The returned value is the only strong hold on that object, so whoever
 * loads the module must keep the result for as long as components are to be made.
 */
#include "app/components/init.h"

#include <memory>
#include <string>

#include "app/components/ZZAudio.h"
#include "app/components/ZZTimer.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// The module's result; the registered classes hold it weakly, as the engine
// may outlive the runtime.
struct ComponentsModule : rt::Object {
    explicit ComponentsModule(rt::Runtime& r) : rt(r) {}
    rt::Runtime& rt;
};

template <class C>
void registerClass(rt::Runtime& rt, const std::shared_ptr<ComponentsModule>& module)
{
    rt.engine().components().registerComponent(
        std::string(C::kName),
        [weak = std::weak_ptr<ComponentsModule>(module)]() -> std::shared_ptr<engine::Component> {
            // The lock keeps the module alive until the component is built; its runtime reference
            // is read only after the check.
            auto owner = weak.lock();
            if (!owner)
                throw rt::AssertionError("component '" + std::string(C::kName)
                                         + "': app.components.init is not loaded");
            return std::make_shared<C>(owner->rt);
        });
}

}  // namespace

rt::Value loadComponentsInit(rt::Runtime& rt)
{
    auto module = std::make_shared<ComponentsModule>(rt);
    registerClass<ZZAudio>(rt, module);
    registerClass<ZZTimer>(rt, module);
    return module;
}

}  // namespace layer
