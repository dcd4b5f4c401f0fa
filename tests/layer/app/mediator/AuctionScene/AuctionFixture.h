#pragma once
// The auction's screens as a player meets them: the host's running scene, the
// layer booted through its main entry, the signed-in user 1001, the engine
// clock set (local time is UTC here) and, when a test gives one, a data
// document of its own. Frames are a quarter second, so times add up exactly.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/managers/ProxyManager.h"
#include "app/mediator/AuctionScene/AuctionScreen.h"
#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "layer/main.h"
#include "support/LayerTest.h"
#include "support/NodeSearch.h"

namespace auction_testing {

using testing_support::findNode;
using testing_support::labelTexts;
using testing_support::labelWith;

// 2015-10-02 09:05:03 UTC.
inline constexpr std::int64_t kNow = 1443776703;
inline constexpr std::int64_t kUser = 1001;
// The design screen, which the full-screen pages cover.
inline constexpr engine::Size kScreen{layer::auction_screen::kWidth, layer::auction_screen::kHeight};

class AuctionTest : public testing_support::LayerTest {
protected:
    AuctionTest()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        hall = engine::Scene::create();
        hall->setName("HallScene");
        engine.director().runWithScene(hall);
        engine.director().getClock().set(kNow);
        host.dataBridge().userId = kUser;
        layer::loadFrameworkBase(rt);
        run(3);  // boots the layer
        host.callLog().clear();
        lines.clear();
    }

    void run(int sceneType) { runMain(sceneType); }
    // The data source reads `json` from now on.
    void useDocument(std::string_view json)
    {
        const auto path = dir.path() / ("auction-" + std::to_string(++documents) + ".json");
        std::ofstream(path) << json;
        host.auctionDataPath = path.string();
    }
    void advance(double seconds)
    {
        for (int frames = static_cast<int>(seconds * 4 + 0.5); frames > 0; --frames)
            engine.director().mainLoop(0.25f);
    }
    void tap(const std::shared_ptr<engine::Node>& node) { testing_support::tapNode(engine.director(), node); }
    void tap(const engine::Node& node) { tapAt(testing_support::worldCentre(node)); }
    void tapAt(engine::Vec2 world) { testing_support::tapAt(engine.director(), world); }
    // `page` on the running scene.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> page)
    {
        engine.director().getRunningScene()->addChild(page);
        return page;
    }
    // The timer toolkit that the pages' clocks run on.
    std::shared_ptr<layer::TimerProxy> timers()
    {
        auto manager = layer::proxyMgr(rt);
        return std::dynamic_pointer_cast<layer::TimerProxy>(
            manager->retrieveProxy(manager->getProxyRegistry()->get("TIMER")));
    }
    std::size_t hostCallCount(std::string_view line)
    {
        const auto& all = host.callLog().lines();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
    }

    static std::string labelText(const std::shared_ptr<engine::Node>& root, std::string_view name)
    {
        auto label = std::dynamic_pointer_cast<engine::Label>(findNode(root, name));
        return label ? label->getString() : "<no label " + std::string(name) + ">";
    }
    static std::string textOf(const std::shared_ptr<engine::Node>& node)
    {
        const auto label = std::dynamic_pointer_cast<engine::Label>(node);
        return label ? label->getString() : "<not a label>";
    }
    static std::string imageOf(const std::shared_ptr<engine::Node>& root, std::string_view name)
    {
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(findNode(root, name));
        return sprite ? sprite->getImageName() : "<no sprite " + std::string(name) + ">";
    }

    std::shared_ptr<engine::Scene> hall;
    int documents = 0;
};

// A lot record, built field by field.
inline layer::AuctionLotPtr lotOf(const layer::AuctionLot& lot)
{
    return std::make_shared<const layer::AuctionLot>(lot);
}

}  // namespace auction_testing
