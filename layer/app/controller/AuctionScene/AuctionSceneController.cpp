/*
 * Answers the auction's entry event by finding the mediator and having it show its view. The
 * mediator is looked up afresh at each entry and not kept, so it may be registered after `init`
 * has run.
 */
#include "app/controller/AuctionScene/AuctionSceneController.h"

#include "app/event/AuctionSceneEvent.h"
#include "app/managers/ComponentClass.h"
#include "app/mediator/AuctionScene/AuctionSceneMediator.h"
#include "runtime/Error.h"

namespace layer {

void AuctionSceneController::init()
{
    registerEventListener(AuctionSceneEvents::MAIN_ENTRY, [this](engine::EventCustom& e) { onMainEntry(e); });
}

std::shared_ptr<AuctionSceneMediator> AuctionSceneController::getAuctionSceneMediator() const
{
    const rt::TablePtr registry = getMediatorRegistry();
    const rt::Value name = registry ? registry->get("AUCTION_SCENE") : rt::Value();
    // A name that is not text never reaches `getMediator`, which would fail an assertion on it;
    // null goes back instead, and `onMainEntry` then fails with its own message.
    return name.isText() ? std::dynamic_pointer_cast<AuctionSceneMediator>(getMediator(name)) : nullptr;
}

void AuctionSceneController::onMainEntry(engine::EventCustom&)
{
    const auto mediator = getAuctionSceneMediator();
    rt::check(mediator != nullptr, "<AuctionSceneController | onMainEntry - the auction mediator is not registered");
    mediator->showView();
}

rt::Value loadAuctionSceneController(rt::Runtime& rt)
{
    rt.require("app.event.AuctionSceneEvent");
    return defineComponent<AuctionSceneController, Controller>("AuctionSceneController");
}

}  // namespace layer
