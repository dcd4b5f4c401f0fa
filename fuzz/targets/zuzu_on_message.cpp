// The host's entry zuzuOnMessage with the exchange center waiting for every
// reply it asks for. A message that ends early is refused and changes nothing;
// a complete reply is stored as its layout reads, drops its registration (the
// item box keeps its own) and raises its event once; any other message
// changes nothing.

#include <vector>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "fuzz/BootedLayer.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReplyLayouts.h"
#include "fuzz/ValueText.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"

namespace {

using fuzz::require;
using M = layer::BuildInExNet::Msg_ID;
namespace E = layer::BuildInEx_Events;

// Runs for every input before the message is delivered, since a complete reply drops its
// registration. Afterwards each of the six ids that eventOf knows has a request waiting for it.
void waitForEveryReply(layer::BuildInExProxy& proxy)
{
    const std::pair<std::int32_t, std::string_view> replies[] = {{M::Msg_BuildInEx_List_Recv_ID, E::ShopDataResponse},
                                                                 {M::Msg_BuildInEx_RuleDesc_Recv_ID, E::RuleDescRep},
                                                                 {M::Msg_BuildInEx_MyDetail_Recv_ID, E::MyDetailList},
                                                                 {M::Msg_BuildInEx_MyReward_Recv_ID, E::MyRewardList}};
    for (const auto& [recvid, event] : replies) {
        layer::BuildInExInfoRequest request;
        request.recvid = recvid;
        request.eventName = std::string(event);
        request.type = 1;
        require(proxy.requestMsgBuildInExInfo(request), "a request was not sent");
    }
    // The detail and the item box have request methods of their own, so they are not part of the
    // loop above.
    require(proxy.requestMsgExDetail(1001), "the detail request was not sent");
    require(proxy.requestMsgGoodBox(layer::BuildInExConstant::ExTicketFid), "the item box request was not sent");
}

// An empty result marks an id the exchange center is not waiting for; the entry point uses it to
// expect no change at all.
std::string_view eventOf(std::int32_t msgId)
{
    switch (msgId) {
    case M::Msg_BuildInEx_List_Recv_ID:
        return E::ShopDataResponse;
    case M::Msg_BuildInEx_GoodBox_Recv_ID:
        return E::GoodBoxData;
    case M::Msg_BuildInEx_Detail_Recv_ID:
        return E::GoodDetail;
    case M::Msg_BuildInEx_RuleDesc_Recv_ID:
        return E::RuleDescRep;
    case M::Msg_BuildInEx_MyReward_Recv_ID:
        return E::MyRewardList;
    case M::Msg_BuildInEx_MyDetail_Recv_ID:
        return E::MyDetailList;
    default:
        return {};
    }
}

// The store's slot for a stored reply.
std::string storedText(const layer::BuildInExData& store, std::int32_t msgId)
{
    // The item box has no case here because its reply is checked through the stored counts, in
    // checkStoredItemBox.
    switch (msgId) {
    case M::Msg_BuildInEx_List_Recv_ID:
        return fuzz::valueText(store.getBuildInExList());
    case M::Msg_BuildInEx_Detail_Recv_ID:
        return fuzz::valueText(store.getGoodDetail());
    case M::Msg_BuildInEx_RuleDesc_Recv_ID:
        return fuzz::valueText(store.getRuleDesc());
    case M::Msg_BuildInEx_MyReward_Recv_ID:
        return fuzz::valueText(store.getMyRewardList());
    case M::Msg_BuildInEx_MyDetail_Recv_ID:
        return fuzz::valueText(store.getMyDetailList());
    default:
        return {};
    }
}

// Only the two voucher ids have a count to compare; for any other Fid nothing is checked here.
// Both fields are dereferenced directly, so the record must come from the item box layout, with
// Fid and Count as integers.
void checkStoredItemBox(const layer::BuildInExData& store, const rt::Value& record)
{
    const std::int64_t fid = *record.table()->get("Fid").integer();
    const std::int64_t count = *record.table()->get("Count").integer();
    if (fid == layer::BuildInExConstant::ExTicketFid)
        require(store.getTicketCnt() == count, "the voucher count was not stored");
    else if (fid == layer::BuildInExConstant::ExTelFid)
        require(store.getTelCnt() == count, "the phone-credit voucher count was not stored");
}

}  // namespace

// Delivers the input through the host's entry and predicts the outcome from the reply layouts.
// First it settles whether the message had to be refused, then whether anything may have changed,
// and last which event, registration and stored value a complete reply leaves behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& booted = fuzz::bootedLayer();
    waitForEveryReply(*booted.exchangeProxy());

    const std::span<const std::uint8_t> bytes(data, size);
    // The id is the first three bytes, highest first: 0x11 0x09 0x05 gives 0x110905. With fewer
    // than three bytes data is not read and the id is -1.
    const std::int32_t msgId = size >= 3 ? data[0] << 16 | data[1] << 8 | data[2] : -1;
    const fuzz::EntryCall call = booted.call(layer::zuzuOnMessage, bytes, msgId);

    // An id without a layout leaves this null. Such a message must be taken whatever its body
    // holds, because there is nothing it could fall short of.
    const fuzz::ReplyLayout* layout = size >= 3 ? fuzz::layoutForReply(msgId) : nullptr;
    // The body starts after the three id bytes; subspan(3) is valid because layout is only set
    // when size is at least 3.
    const auto expected = layout ? fuzz::parseByLayout(*layout, bytes.subspan(3)) : std::nullopt;
    // Refusal is expected in exactly two cases: no complete id, or a known layout that the body
    // does not fill. The text of the failure follows from which side was wrong.
    require(call.refused == (size < 3 || (layout && !expected)),
            call.refused ? "a complete message was refused" : "a message that ends early was taken");
    const std::string_view event = eventOf(msgId);
    if (call.refused || event.empty()) {
        // Refused, without a reader, or read but not waited for (0x110905).
        require(call.unchanged && call.events.empty(),
                "the message changed a registration or the store, or raised an event");
        return 0;
    }

    // Comparing whole maps catches a missing event, a second raising of the same one and any
    // foreign event in a single test.
    require(call.events == std::map<std::string, int>{{std::string(event), 1}},
            "a reply raised other events than its own, once");
    require(call.othersUnchanged, "a reply changed another id's registration");
    // The item box reply is the one that keeps its registration after being handled, so the
    // expectation below is reversed for it.
    const bool staysRegistered = msgId == M::Msg_BuildInEx_GoodBox_Recv_ID;
    // The registration is held in two places, the layer's adapter and the host's message filter,
    // and both have to agree. If only one dropped it, the other would still list the id.
    require((layer::netAdapter(booted.runtime())->msgEntryCount(msgId) == 1) == staysRegistered
                && booted.host().msgFilter().isMsgIdRegistered(msgId) == staysRegistered,
            "the reply's registration was not dropped, or the item box's was");
    const auto store = layer::buildInExData(booted.runtime());
    // Item box replies are compared by count, the others as text through valueText, which covers
    // nested tables and does not depend on object identity.
    if (staysRegistered)
        checkStoredItemBox(*store, expected->record);
    else
        require(storedText(*store, msgId) == fuzz::valueText(expected->record), "the stored reply differs");
    return 0;
}
