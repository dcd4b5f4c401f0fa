#pragma once
// What a module that calls the phone's Java side records when it loads: the
// engine's target platform and its static-call bridge.

#include <memory>
#include <string_view>

#include "engine/StaticCallBridge.h"
#include "runtime/Runtime.h"

namespace layer {

struct JavaSideClass : rt::Object {
    engine::TargetPlatform platform = engine::TargetPlatform::Linux;
    // The engine's static-call bridge; null until taken, and always off Android.
    engine::StaticCallBridge* bridge = nullptr;

    bool onAndroid() const { return platform == engine::TargetPlatform::Android; }
    // Takes the engine's bridge on Android when none is held yet.
    void takeBridge(engine::Engine& engine);
};

// A record of the engine's platform, holding no bridge yet.
std::shared_ptr<JavaSideClass> readJavaSide(const engine::Engine& engine);

// The record that module `module` gave; fails an assertion for any other value.
std::shared_ptr<JavaSideClass> javaSideOf(rt::Runtime& rt, std::string_view module);

}  // namespace layer
