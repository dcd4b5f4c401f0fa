/*
 * Sends the exchange center's requests and files their replies. The public request methods
 * assemble a body with head() and pass it to request(), which checks it, registers onMsgRecvEvent
 * for the reply, sends, and takes the registration back when no buffer was built. A reply comes
 * into onMsgRecvEvent, which puts the record in the data store and then raises the matching event.
 * init() has to run before a request can go out, because the writers belong to net_.
 */
#include "BuildInEx/proxy/BuildInExProxy.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "host/Host.h"

namespace layer {
namespace {

using M = BuildInExNet::Msg_ID;
namespace E = BuildInEx_Events;

constexpr const char* kDataModule = "BuildInEx.data.BuildInExData";

// The message replies whose handling drops (reply id, tag).
constexpr std::array<std::pair<std::int32_t, std::string_view>, 5> kDroppedReplies{{
    {M::Msg_BuildInEx_List_Recv_ID, E::ShopDataResponse},
    {M::Msg_BuildInEx_RuleDesc_Recv_ID, E::RuleDescRep},
    {M::Msg_BuildInEx_Detail_Recv_ID, E::GoodDetail},
    {M::Msg_BuildInEx_MyDetail_Recv_ID, E::MyDetailList},
    {M::Msg_BuildInEx_MyReward_Recv_ID, E::MyRewardList},
}};

// Tells whether onMsgRecvEvent unregisters exactly this pair. Id and tag must both match, because
// a registration is dropped by both: 0x110904 with GoodDetail passes, 0x110904 with RuleDescRep
// does not.
bool dropsReply(std::int32_t replyId, std::string_view tag)
{
    for (const auto& [id, event] : kDroppedReplies)
        if (id == replyId && event == tag)
            return true;
    return false;
}

// The three bytes of a message id, high byte first, and the request type.
rt::ValueList head(std::int32_t msgId, int requestType)
{
    // Each mask keeps one byte, so 0x110905 with type 99 gives {17, 9, 5, 99}.
    return {(msgId >> 16) & 0xFF, (msgId >> 8) & 0xFF, msgId & 0xFF, requestType};
}

}  // namespace

void BuildInExProxy::init()
{
    rt_.require(kDataModule);
    // shared_from_this() throws while no shared_ptr owns the proxy, so this cannot be done in the
    // constructor.
    net_ = std::make_unique<BuildInExNet>(rt_, shared_from_this());
}

void BuildInExProxy::refuse(std::string_view operation, std::string_view reason) const
{
    rt_.engine().console().print(fmt::format("<BuildInExProxy | {} - not sent: {}", operation, reason));
}

// `root` picks the kind of registration. Undoing it here and dropping it in onMsgRecvEvent must
// use the same kind, with the same id and tag.
bool BuildInExProxy::request(std::string_view operation, bool root, std::int32_t replyId, std::string_view tag,
                             std::int32_t sendId, const rt::ValueList& body)
{
    // Checked before anything is registered, so a refused body leaves nothing to undo.
    if (auto error = BuildInExNet::bodyError(sendId, body)) {
        refuse(operation, *error);
        return false;
    }
    // A null net_ means init() has not run. A model that is no longer bound had its writers
    // registered with a bridge that has since been replaced as the global one.
    if (!net_ || !net_->boundToBridge()) {
        refuse(operation, fmt::format("no writer of {:06x} is registered for this proxy", sendId));
        return false;
    }
    // Registered before the send, so an answer that comes at once is heard.
    MsgCallback callback = [this](std::int32_t msgId, const rt::Value& msgTable) { onMsgRecvEvent(msgId, msgTable); };
    if (root)
        registerRootMsgId(replyId, std::move(callback), tag);
    else
        registerMsgId(replyId, std::move(callback), tag);

    // Whether the send worked is read from the model's counter: a writer that builds the buffer
    // raises it, say from 4 to 5, while an unchanged count means that no message was made.
    const std::uint64_t built = net_->builtCount();
    sendMsg(sendId, body);
    if (net_->builtCount() == built) {
        // Nothing went out: nothing may wait for an answer.
        if (root)
            unregisterRootMsgId(replyId, tag);
        else
            unregisterMsgId(replyId, tag);
        refuse(operation, fmt::format("the bridge built no message {:06x}", sendId));
        return false;
    }
    return true;
}

bool BuildInExProxy::requestBuildInExOper(const BuildInExPrize& prize, const BuildInExPlayerInfo& info)
{
    std::string missing;
    // Collects every absent field instead of stopping at the first: a prize without Name and a
    // player without Phone give "missing prize Name, player Phone".
    const auto need = [&missing](bool present, std::string_view name) {
        if (present)
            return;
        missing += missing.empty() ? "" : ", ";
        missing += name;
    };
    need(prize.ExchID.has_value(), "prize ExchID");
    need(prize.Name.has_value(), "prize Name");
    need(info.Coupon.has_value(), "player Coupon");
    need(info.RealName.has_value(), "player RealName");
    need(info.Phone.has_value(), "player Phone");
    need(info.Address.has_value(), "player Address");
    if (!missing.empty()) {
        refuse("requestBuildInExOper", "missing " + missing);
        return false;
    }
    rt::ValueList body = head(M::Msg_BuildInEx_Oper_Send_ID, BuildInExNet::kOperRequestType);
    // The six checks above make these dereferences valid; a new optional field here needs its own
    // need() line.
    body.insert(body.end(), {*prize.ExchID, 0, *info.Coupon, *info.RealName, *info.Phone, *info.Address, *prize.Name});
    return request("requestBuildInExOper", true, M::Msg_BuildInEx_Oper_Recv_ID, E::BuildInExOper,
                   M::Msg_BuildInEx_Oper_Send_ID, body);
}

bool BuildInExProxy::requestMsgExDetail(std::int32_t exchId)
{
    rt::ValueList body = head(M::Msg_BuildInEx_Detail_Send_ID, 5);
    // The detail request shares send id 0x110901 with the list, so it must fill the same eight
    // values: four from head(), then the game id, the goods id and two zeros. The type 5 and the
    // reply id set it apart.
    body.insert(body.end(), {rt_.host().dataBridge().getGameId(), exchId, 0, 0});
    return request("requestMsgExDetail", false, M::Msg_BuildInEx_Detail_Recv_ID, E::GoodDetail,
                   M::Msg_BuildInEx_Detail_Send_ID, body);
}

bool BuildInExProxy::requestMsgGoodBox(std::int32_t itemId)
{
    rt::ValueList body = head(M::Msg_BuildInEx_GoodBox_Send_ID, 3);
    body.insert(body.end(), {rt_.host().dataBridge().getGameId(), itemId});
    return request("requestMsgGoodBox", false, M::Msg_BuildInEx_GoodBox_Recv_ID, E::GoodBoxData,
                   M::Msg_BuildInEx_GoodBox_Send_ID, body);
}

bool BuildInExProxy::requestUpdateAddress(int type, std::int32_t recordId, std::string_view phone,
                                          std::string_view name, std::string_view address, int defaultFlag)
{
    // The caller's type becomes the one-byte request type; bodyError refuses a value out of range,
    // and nothing is registered then.
    rt::ValueList body = head(M::Msg_BuildInEx_Address_Send_ID, type);
    body.insert(body.end(), {recordId, name, phone, address, defaultFlag});
    return request("requestUpdateAddress", true, M::Msg_BuildInEx_Address_Recv_ID, E::setAddressInfo,
                   M::Msg_BuildInEx_Address_Send_ID, body);
}

bool BuildInExProxy::requestMsgBuildInExInfo(const BuildInExInfoRequest& req)
{
    // A pair that onMsgRecvEvent does not unregister would stay registered after its answer, so it
    // is refused up front. The exchange, address and item box replies are not in the table and are
    // refused here too.
    if (!dropsReply(req.recvid, req.eventName)) {
        refuse("requestMsgBuildInExInfo",
               fmt::format("reply {:06x} with tag \"{}\" would never be dropped", req.recvid, req.eventName));
        return false;
    }
    // The eight values that only the writer of 0x110901 takes.
    rt::ValueList body = head(M::Msg_BuildInEx_List_Send_ID, req.type);
    body.insert(body.end(), {rt_.host().dataBridge().getGameId(), req.ObjectId, req.param1, req.param2});
    return request("requestMsgBuildInExInfo", false, req.recvid, req.eventName, req.sendid, body);
}

bool BuildInExProxy::requestMsgMyReward(std::int32_t sendId, std::int32_t replyId, int type, std::string_view eventName)
{
    if (!dropsReply(replyId, eventName)) {
        refuse("requestMsgMyReward",
               fmt::format("reply {:06x} with tag \"{}\" would never be dropped", replyId, eventName));
        return false;
    }
    rt::ValueList body = head(M::Msg_BuildInEx_List_Send_ID, type);
    // The same eight values as in requestMsgBuildInExInfo, with the object and both parameters
    // zero. Only 0x110901 fits them as sendId.
    body.insert(body.end(), {rt_.host().dataBridge().getGameId(), 0, 0, 0});
    return request("requestMsgMyReward", false, replyId, eventName, sendId, body);
}

// Serves both the exchange and the address replies. They share one result slot, so the later reply
// replaces the earlier result.
void BuildInExProxy::storeResult(std::int32_t msgId, const rt::Value& record)
{
    auto result = BuildInExResult::fromRecord(record);
    if (!result)
        rt_.engine().console().print(
            fmt::format("<BuildInExProxy | onMsgRecvEvent - the common result of {:06x} is incomplete", msgId));
    // An incomplete result clears the slot, so no earlier result passes for this one.
    buildInExData(rt_)->setBuildInExResult(std::move(result));
}

// The dispatch comes last, so a listener finds the record already stored. As the registration is
// dropped before it, a listener can also send the same request again without losing the new
// registration.
void BuildInExProxy::onMsgRecvEvent(std::int32_t msgId, const rt::Value& msgTable)
{
    // Held to the end: a listener of the event may drop the proxy or the record.
    const auto keep = weak_from_this().lock();
    const rt::Value record = msgTable;
    const auto store = buildInExData(rt_);

    std::string_view event;
    if (msgId == M::Msg_BuildInEx_List_Recv_ID) {
        store->setBuildInExList(record);
        unregisterMsgId(msgId, E::ShopDataResponse);
        event = E::ShopDataResponse;
    } else if (msgId == M::Msg_BuildInEx_Oper_Recv_ID) {
        storeResult(msgId, record);
        // Registered through registerRootMsgId, so it has to be dropped through the root variant;
        // the address reply below does the same.
        unregisterRootMsgId(msgId, E::BuildInExOper);
        event = E::BuildInExOper;
    } else if (msgId == M::Msg_BuildInEx_GoodBox_Recv_ID) {
        // The count is stored only when both fields are integers and Fid is the ticket or the tel
        // id. With any other record the store keeps its old counts, yet the event is still raised.
        const rt::Table* box = record.table();
        const std::int64_t* fid = box ? box->get("Fid").integer() : nullptr;
        const std::int64_t* count = box ? box->get("Count").integer() : nullptr;
        if (fid && count && *fid == BuildInExConstant::ExTicketFid)
            store->setTicketCnt(*count);
        else if (fid && count && *fid == BuildInExConstant::ExTelFid)
            store->setTelCnt(*count);
        event = E::GoodBoxData;
    } else if (msgId == M::Msg_BuildInEx_Detail_Recv_ID) {
        store->setGoodDetail(record);
        unregisterMsgId(msgId, E::GoodDetail);
        event = E::GoodDetail;
    } else if (msgId == M::Msg_BuildInEx_RuleDesc_Recv_ID) {
        store->setRuleDesc(record);
        unregisterMsgId(msgId, E::RuleDescRep);
        event = E::RuleDescRep;
    } else if (msgId == M::Msg_BuildInEx_MyReward_Recv_ID) {
        store->setMyRewardList(record);
        unregisterMsgId(msgId, E::MyRewardList);
        event = E::MyRewardList;
    } else if (msgId == M::Msg_BuildInEx_MyDetail_Recv_ID) {
        store->setMyDetailList(record);
        unregisterMsgId(msgId, E::MyDetailList);
        event = E::MyDetailList;
    } else if (msgId == M::Msg_BuildInEx_Address_Recv_ID) {
        storeResult(msgId, record);
        unregisterRootMsgId(msgId, E::setAddressInfo);
        event = E::setAddressInfo;
    } else {
        // An unknown id stores nothing and raises no event.
        return;
    }
    dispatchEvent(std::string(event));
}

rt::Value loadBuildInExProxy(rt::Runtime& rt)
{
    // These calls are made for their loading effect alone; their results are not used.
    rt.require("BuildInEx.Custom.BuildInExConstant");
    rt.require("BuildInEx.event.BuildInExEvents");
    rt.require(kDataModule);
    rt.require("BuildInEx.netMsgBean.BuildInExNet");
    return defineComponent<BuildInExProxy, Proxy>("BuildInExProxy");
}

}  // namespace layer
