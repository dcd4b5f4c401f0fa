// The host's entry zuzuOnRootMessage with the exchange center waiting for the
// results of an exchange and of an address update. A result that ends early
// is refused and changes nothing; a complete one for either id is stored as
// read, drops that registration and raises its event once; any other id
// changes nothing.

#include <vector>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "fuzz/BootedLayer.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReplyLayouts.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"

namespace {

using fuzz::require;
using M = layer::BuildInExNet::Msg_ID;
namespace E = layer::BuildInEx_Events;

// Sends both requests for every input, so that the two result ids are registered again after an
// earlier input's complete result dropped one of them.
void waitForBothResults(layer::BuildInExProxy& proxy)
{
    layer::BuildInExPrize prize;
    prize.ExchID = 1001;
    prize.Name = "10元";
    prize.Count = 5;
    layer::BuildInExPlayerInfo info;
    info.Coupon = 5;
    info.RealName = "";
    info.Phone = "13912345678";
    info.Address = "";
    require(proxy.requestBuildInExOper(prize, info), "the exchange request was not sent");
    require(proxy.requestUpdateAddress(1, 7, "13912345678", "李雷", "北京市海淀区1号", 1),
            "the address request was not sent");
}

// Only these two results are waited for; the empty view tells the entry point that no event and no
// change may follow.
std::string_view eventOf(std::int32_t msgId)
{
    if (msgId == M::Msg_BuildInEx_Oper_Recv_ID)
        return E::BuildInExOper;
    if (msgId == M::Msg_BuildInEx_Address_Recv_ID)
        return E::setAddressInfo;
    return {};
}

}  // namespace

// Follows the same steps as the check of zuzuOnMessage: register, deliver, judge the refusal, then
// the side effects. Here the registrations are the root ones, and both results end in the same
// store slot, read with getBuildInExResult.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& booted = fuzz::bootedLayer();
    waitForBothResults(*booted.exchangeProxy());

    const std::span<const std::uint8_t> bytes(data, size);
    const std::int32_t msgId = size >= 3 ? data[0] << 16 | data[1] << 8 | data[2] : -1;
    const fuzz::EntryCall call = booted.call(layer::zuzuOnRootMessage, bytes, msgId);

    // One layout is applied whatever the id, so a body that ends early must be refused even for an
    // id nobody waits for. Input shorter than three bytes has no body to parse and counts as
    // incomplete too.
    const auto expected = size >= 3 ? fuzz::parseByLayout(fuzz::layouts::commonResult, bytes.subspan(3)) : std::nullopt;
    require(call.refused == !expected.has_value(),
            call.refused ? "a complete result was refused" : "a result that ends early was taken");
    const std::string_view event = eventOf(msgId);
    // A complete result with another id is taken and not refused, yet it has to leave the
    // registrations, the store and the events as they were.
    if (call.refused || event.empty()) {
        require(call.unchanged && call.events.empty(),
                "the result changed a registration or the store, or raised an event");
        return 0;
    }

    require(call.events == std::map<std::string, int>{{std::string(event), 1}},
            "a result raised other events than its own, once");
    require(call.othersUnchanged, "a result changed another id's registration");
    // Neither result stays registered, so both the adapter's root entries and the host's filter
    // must have let go of the id.
    require(layer::netAdapter(booted.runtime())->rootMsgEntryCount(msgId) == 0
                && !booted.host().msgFilter().isRootMsgIdRegistered(msgId),
            "the result's registration was not dropped");
    // Read after the call, so it shows what the message left in the store. The record below is a
    // reference into expected, which has to stay alive for the comparison.
    const auto stored = layer::buildInExData(booted.runtime())->getBuildInExResult();
    const rt::Table& record = *expected->record.table();
    // Testing stored first keeps an empty slot from being dereferenced: it then fails this check
    // like a wrong value does. All four fields are compared with the record parsed from the same
    // bytes.
    require(stored && stored->kUserId == *record.get("kUserId").integer()
                && stored->kResult == *record.get("kResult").integer()
                && stored->kReason == *record.get("kReason").text()
                && stored->kReasonType == *record.get("kReasonType").integer(),
            "the stored result differs from the message");
    return 0;
}
