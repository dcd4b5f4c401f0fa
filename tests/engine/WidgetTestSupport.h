/*
 * Gives each test its own engine with a running scene, and feeds touches straight to the director.
 */
#pragma once
// An engine with the placeholder images and a running scene, and touch helpers.

#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "engine/Engine.h"

namespace engine_test {

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest()
    {
        scene = engine::Scene::create();
        director.runWithScene(scene);
    }

    void touch(engine::EventTouch::EventCode code, engine::Vec2 at, int id = 0) { director.injectTouch(code, at, id); }
    void tapAt(engine::Vec2 at)
    {
        touch(engine::EventTouch::EventCode::Began, at);
        touch(engine::EventTouch::EventCode::Ended, at);
    }

    // Declaration order matters: eng takes its writable path from dir, and director refers into
    // eng, so dir is built first and destroyed last.
    ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", LAYER_RES_DIR, {1280, 720}}};
    engine::Director& director = eng.director();
    std::shared_ptr<engine::Scene> scene;
};

}  // namespace engine_test
