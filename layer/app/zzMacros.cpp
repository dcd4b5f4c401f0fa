#include "app/zzMacros.h"

#include "engine/Engine.h"

namespace zz {

float px(const engine::Director& director, float x) { return x / 1280.0f * director.getVisibleSize().width; }
float py(const engine::Director& director, float y) { return y / 720.0f * director.getVisibleSize().height; }
engine::Vec2 p(const engine::Director& director, float x, float y) { return {px(director, x), py(director, y)}; }

}  // namespace zz

namespace layer {

rt::Value loadZZMacros(rt::Runtime& rt)
{
    auto macros = rt::Table::make();
    macros->set("init", rt::Function([&rt](const rt::ValueList&) {
                    rt.engine().console().print("macros.init");
                    return rt::ValueList{};
                }));
    return macros;
}

}  // namespace layer
