#pragma once
// The exchange center's screens as the player meets them: the host's running
// scene, the layer booted through its main entry, and the prize handed over
// under "BuildInExData" before scene type 11 runs. Buttons are pressed by
// touches at their world centre, edit boxes typed into as the player would.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/Bean/BIExLoadingMgr.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "app/managers/ZZFacade.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "layer/main.h"
#include "packages/framebase/NetWorkBridge.h"
#include "support/LayerTest.h"
#include "support/NodeSearch.h"

namespace buildinex_testing {

inline constexpr char kPhonePrize[] = R"({"ExchID":1001,"Name":"10元","ObjectType":4,"Count":5,"EquipID":42})";
inline constexpr char kGoodsPrize[] = R"({"ExchID":2002,"Name":"保温杯","ObjectType":3,"Count":2})";

class ExchangeScreensTest : public testing_support::LayerTest {
protected:
    ExchangeScreensTest()
    {
        hall = engine::Scene::create();
        hall->setName("HallScene");
        engine.director().runWithScene(hall);
        host.dataBridge().userId = 10086;
        host.dataBridge().gameId = 7;
        layer::loadFrameworkBase(rt);
        run(3);  // boots the layer
        closes = layer::facade(rt)->addCustomEventListener(layer::BuildInEx_Events::CloseBuildInEx,
                                                           [this](engine::EventCustom&) { ++closeCount; });
        host.callLog().clear();
        lines.clear();
    }

    void run(int sceneType) { runMain(sceneType); }
    // The host hands the prize over and opens the exchange center.
    void enter(std::string_view prizeJson)
    {
        engine.userDefault().setStringForKey("BuildInExData", prizeJson);
        run(11);
    }

    // The overlays on the running scene, oldest first.
    std::vector<std::shared_ptr<engine::Node>> overlays() const
    {
        std::vector<std::shared_ptr<engine::Node>> out;
        for (const auto& child : hall->getChildren())
            if (child->getTag() == layer::BuildInExConstant::tagPopup)
                out.push_back(child);
        return out;
    }
    // The one popup of the newest overlay, as T; null when it is not one.
    template <class T>
    std::shared_ptr<T> popup() const
    {
        auto all = overlays();
        if (all.empty() || all.back()->getChildren().size() != 1)
            return nullptr;
        return std::dynamic_pointer_cast<T>(all.back()->getChildren().front());
    }

    static std::shared_ptr<engine::Node> find(const std::shared_ptr<engine::Node>& root, std::string_view name)
    {
        return testing_support::findNode(root, name);
    }
    // In the front-most overlay that has such a node.
    std::shared_ptr<engine::Node> find(std::string_view name) const
    {
        const auto all = overlays();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (auto node = find(*it, name))
                return node;
        return nullptr;
    }
    static std::vector<std::string> texts(const std::shared_ptr<engine::Node>& root)
    {
        return testing_support::labelTexts(root);
    }
    static std::shared_ptr<engine::Label> labelWith(const std::shared_ptr<engine::Node>& root, std::string_view text)
    {
        return testing_support::labelWith(root, text);
    }

    // A touch that begins and ends at the world centre of the node.
    void tap(const std::shared_ptr<engine::Node>& node) { testing_support::tapNode(engine.director(), node); }
    void tap(std::string_view name) { tap(find(name)); }
    void type(std::string_view boxName, std::string_view text)
    {
        auto box = std::dynamic_pointer_cast<engine::EditBox>(find(boxName));
        ASSERT_NE(box, nullptr) << boxName;
        box->typeText(text);
    }
    void backKey()
    {
        engine.director().injectKey(engine::KeyCode::Back, true);
        engine.director().injectKey(engine::KeyCode::Back, false);
    }
    void advance(float seconds)
    {
        for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames)
            engine.director().mainLoop(1.0f / 60.0f);
    }

    // The common result of the exchange, as the host hands it over.
    void answer(int reasonType, int result = 0, std::string_view reason = "")
    {
        auto buffer = zz::ZZBuffer::create();
        buffer->writeChar(0x11);
        buffer->writeChar(0x09);
        buffer->writeChar(0x05);
        buffer->writeInt(10086);
        buffer->writeChar(result);
        buffer->writeLengthAndString(reason);
        buffer->writeShort(reasonType);
        layer::zuzuOnRootMessage(rt, *buffer);
    }

    // Host call log lines that begin with `prefix`.
    std::vector<std::string> hostCalls(std::string_view prefix)
    {
        std::vector<std::string> out;
        for (const auto& line : host.callLog().lines())
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        return out;
    }
    std::vector<std::string> toasts() { return hostCalls("showToast "); }
    std::vector<std::string> sends() { return hostCalls("send "); }
    std::vector<std::string> loading()
    {
        std::vector<std::string> out;
        for (const auto& line : host.callLog().lines())
            if (line.find("CppLoadingAnim") != std::string::npos)
                out.push_back(line);
        return out;
    }
    std::vector<std::string> rewardEvents() { return hostCalls("globalEvent BuildInEx_Event_GetRewardSuccess"); }
    int loadingCount() { return layer::loadingMgr(rt)->reference(); }
    std::shared_ptr<layer::BuildInExData> store() const { return layer::buildInExData(rt); }

    std::shared_ptr<engine::Scene> hall;
    std::shared_ptr<engine::EventListenerCustom> closes;
    int closeCount = 0;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

}  // namespace buildinex_testing
