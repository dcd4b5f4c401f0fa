/*
 * Turns the prize record left in the user defaults into an open claim form, and gives later popups
 * a place to live. Creation validates the record, puts it in the shared data store, clears old
 * inputs and only then builds the form, which reads that store. Popups find their overlay by
 * climbing the node tree, while the module's class state keeps only a weak reference to the last
 * overlay.
 */
#include "BuildInEx/mediator/BuildInExScene.h"

#include <string>

#include "BuildInEx/mediator/Bean/BIEntityAddrAdd.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/Bean/BITelExchange.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr char kModule[] = "BuildInEx.mediator.BuildInExScene";
constexpr char kPrizeKey[] = "BuildInExData";

std::shared_ptr<BuildInExSceneClass> sceneClass(rt::Runtime& rt)
{
    auto cls = rt.require(kModule).as<BuildInExSceneClass>();
    rt::check(cls != nullptr, "BuildInEx.mediator.BuildInExScene gives no class state");
    return cls;
}

[[noreturn]] void refuse(const std::string& why) { throw rt::AssertionError("<BuildInExScene | parseData - " + why); }

}  // namespace

void BuildInExScene::parseData()
{
    const std::string text = rt_.engine().userDefault().getStringForKey(kPrizeKey);
    PrizeParseResult parsed = parsePrizeRecord(text);
    if (!parsed.ok())
        refuse(parsed.message);

    // Missing keys are gathered so that one message names them all: without ExchID and Count the
    // list reads "ExchID", "Count".
    std::string missing;
    const auto need = [&missing](bool present, const char* key) {
        if (!present)
            missing += std::string(missing.empty() ? "" : ", ") + "\"" + key + "\"";
    };
    need(parsed.record->ExchID.has_value(), "ExchID");
    need(parsed.record->Name.has_value(), "Name");
    need(parsed.record->Count.has_value(), "Count");
    if (!missing.empty())
        refuse("prize record: no " + missing + ", which the exchange request needs");

    // Stored only after every check has passed, so a refused record leaves the earlier prize in
    // place.
    buildInExData(rt_)->setExchangeInfo(std::move(parsed.record));
}

std::shared_ptr<BuildInExScene> BuildInExScene::create(rt::Runtime& rt)
{
    // First the class and what it loads (the data store, new after a reload).
    const auto cls = sceneClass(rt);
    auto overlay = std::make_shared<BuildInExScene>(rt);
    overlay->parseData();
    // The reference is weak: if the form fails below and the overlay is dropped, it simply
    // expires.
    cls->last = overlay;

    const auto store = buildInExData(rt);
    // Cleared before the form is built, because BITelExchange prefills its box from the saved
    // number and would otherwise show one from an earlier visit.
    store->setAddrInput(nullptr);
    store->setInputPhoneNum(std::nullopt);

    const auto prize = store->getExchangeInfo();
    auto form = biex::popupOrNull(rt, [&rt, &prize]() -> std::shared_ptr<engine::Node> {
        if (prize->isPhoneCredit())
            return BITelExchange::create(rt, prize);
        return BIEntityAddrAdd::create(rt);
    });
    if (!form)
        return nullptr;
    overlay->addChild(form);
    return overlay;
}

std::shared_ptr<BuildInExScene> BuildInExScene::getBuildInScene(rt::Runtime& rt)
{
    auto last = sceneClass(rt)->last.lock();
    const auto running = rt.engine().director().getRunningScene();
    // The overlay must be a direct child of the running scene; one left on a replaced scene does
    // not count.
    if (!last || !running || last->getParent() != running.get())
        return nullptr;
    return last;
}

bool BuildInExScene::addPopup(rt::Runtime& rt, const engine::Node& from,
                              const std::function<std::shared_ptr<engine::Node>()>& make, std::string_view who)
{
    // The search starts at the parent and stops at the nearest overlay. The popup is made only
    // after one is found, so without an overlay `make` is not called.
    for (engine::Node* node = from.getParent(); node; node = node->getParent()) {
        if (auto* overlay = dynamic_cast<BuildInExScene*>(node)) {
            auto popup = biex::popupOrNull(rt, make);
            if (!popup)
                return false;
            overlay->addChild(popup);
            return true;
        }
    }
    rt.engine().console().print("<" + std::string(who) + " - no exchange overlay on the running scene");
    return false;
}

rt::Value loadBuildInExScene(rt::Runtime& rt)
{
    rt.require("BuildInEx.data.BuildInExData");
    // A reload starts with an empty `last`, so getBuildInScene gives null until another overlay is
    // created.
    return std::make_shared<BuildInExSceneClass>();
}

}  // namespace layer
