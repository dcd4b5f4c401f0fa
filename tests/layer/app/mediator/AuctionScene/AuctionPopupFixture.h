#pragma once
// The auction's popups over a running scene, with the data source reading a
// document that the test writes.

#include <fstream>
#include <memory>
#include <string>

#include "app/managers/ProxyManager.h"
#include "app/managers/ZZFacade.h"
#include "app/managers/initRegistry.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "support/LayerTest.h"

namespace auction_test {

class AuctionPopupTest : public testing_support::LayerTest {
protected:
    AuctionPopupTest()
    {
        rt.require("app.managers.ZZFacade");
        layer::init_registry(rt, "app.managers.ControllerRegistry", "app.managers.MediatorRegistry",
                             "app.managers.ProxyRegistry");
        rt.require("app.managers.ProxyManager");
        engine.director().runWithScene(scene);
    }

    // The data source reads `json` from here on.
    void useDocument(const std::string& json)
    {
        const auto path = dir.path() / ("auction-" + std::to_string(++documents_) + ".json");
        std::ofstream(path) << json;
        host.auctionDataPath = path.string();
    }

    void tapAt(engine::Vec2 world)
    {
        engine.director().injectTouch(engine::EventTouch::EventCode::Began, world);
        engine.director().injectTouch(engine::EventTouch::EventCode::Ended, world);
    }
    // A tap at the centre of `node`.
    void tap(const engine::Node& node)
    {
        const engine::Size s = node.getContentSize();
        tapAt(node.convertToWorldSpace({s.width / 2, s.height / 2}));
    }

    static std::string textOf(const std::shared_ptr<engine::Node>& node)
    {
        const auto label = std::dynamic_pointer_cast<engine::Label>(node);
        return label ? label->getString() : "<not a label>";
    }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();

private:
    int documents_ = 0;
};

}  // namespace auction_test
