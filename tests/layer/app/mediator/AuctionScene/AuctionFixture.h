#pragma once
// The auction as the player meets it: the host's running scene, the layer
// booted through its main entry, a data document of the test's own, and the
// engine clock at a fixed time.

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Label.h"
#include "main.h"
#include "support/LayerTest.h"
#include "support/NodeQueries.h"

namespace auction_testing {

// 2027-01-01 09:05:03 UTC.
inline constexpr std::int64_t kNow = 1798794303;

class AuctionTest : public testing_support::LayerTest {
protected:
    AuctionTest()
    {
        hall = engine::Scene::create();
        hall->setName("HallScene");
        engine.director().runWithScene(hall);
        engine.director().getClock().set(kNow);
        host.dataBridge().userId = 1001;
        rt.setGlobal("CFG_SYSTEM_FONT", "Arial");
        layer::loadFrameworkBase(rt);
        run(3);  // boots the layer
        host.callLog().clear();
        lines.clear();
    }

    void run(int sceneType)
    {
        auto env = rt::Table::make();
        env->set("ZZENV_FIRSTRUNNING", sceneType);
        rt.setGlobal("zz_SysEnv", env);
        layer::main(rt);
    }
    // The data source reads `json` from now on (from a file of its own: a new
    // path is read anew).
    void useDocument(std::string_view json)
    {
        const auto path = dir.path() / ("auction-" + std::to_string(++documents_) + ".json");
        std::ofstream(path) << json;
        host.auctionDataPath = path.string();
    }
    // `page` on the running scene.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> page)
    {
        engine.director().getRunningScene()->addChild(page);
        return page;
    }
    void tap(const std::shared_ptr<engine::Node>& node) { testing_support::tapNode(engine.director(), node); }
    void tap(const engine::Node& node) { tapAt(testing_support::worldCentre(node)); }
    void tapAt(engine::Vec2 world) { testing_support::tapAt(engine.director(), world); }
    static std::string textOf(const std::shared_ptr<engine::Node>& node)
    {
        const auto label = std::dynamic_pointer_cast<engine::Label>(node);
        return label ? label->getString() : "<not a label>";
    }
    void advance(float seconds) { testing_support::advanceFrames(engine.director(), seconds); }
    std::size_t hostCalls(std::string_view line)
    {
        std::size_t n = 0;
        for (const auto& l : host.callLog().lines())
            n += l == line;
        return n;
    }

    std::shared_ptr<engine::Scene> hall;

private:
    int documents_ = 0;
};

}  // namespace auction_testing
