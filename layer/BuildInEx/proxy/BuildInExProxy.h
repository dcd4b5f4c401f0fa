#pragma once
// The exchange center's proxy. Each request registers onMsgRecvEvent for its
// reply (tag: the reply's event name), then sends; the reply is stored in
// G_BuildInExData, its registration dropped and its event raised on ZZFacade.
//
// A request returns false, with a line "<BuildInExProxy | <operation> - not
// sent: …", when its body cannot be built or the message cannot be sent; it
// then leaves no registration of its own behind.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/netMsgBean/BuildInExNet.h"
#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// The argument of requestMsgBuildInExInfo. The send id must be 0x110901, and
// (recvid, eventName) one of the reply pairs that the reply handling drops:
// 0x110902 ShopDataResponse, 0x110903 RuleDescRep, 0x110904 GoodDetail,
// 0x110906 MyDetailList, 0x110908 MyRewardList.
struct BuildInExInfoRequest {
    std::int32_t sendid = BuildInExNet::Msg_ID::Msg_BuildInEx_List_Send_ID;
    std::int32_t recvid = 0;
    std::string eventName;
    int type = 0;
    std::int32_t ObjectId = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
};

class BuildInExProxy : public Proxy {
public:
    using Proxy::Proxy;
    std::string_view className() const override { return "BuildInExProxy"; }
    // Creates the message model for this proxy (the proxy must be owned by a shared_ptr).
    void init() override;

    // The exchange: common result 0x110905. Refused when the prize lacks ExchID
    // or Name, or the player info lacks a field.
    [[nodiscard]] bool requestBuildInExOper(const BuildInExPrize& prize, const BuildInExPlayerInfo& info);
    // Goods detail: reply 0x110904.
    [[nodiscard]] bool requestMsgExDetail(std::int32_t exchId);
    // Item box count: reply 0x110805; the registration stays for further replies.
    [[nodiscard]] bool requestMsgGoodBox(std::int32_t itemId);
    // Set an address record: common result 0x110907. The phone comes before the
    // name here and after it on the wire.
    [[nodiscard]] bool requestUpdateAddress(int type, std::int32_t recordId, std::string_view phone,
                                            std::string_view name, std::string_view address, int defaultFlag);
    [[nodiscard]] bool requestMsgBuildInExInfo(const BuildInExInfoRequest& request);
    // Same rules for the ids and the tag as requestMsgBuildInExInfo.
    [[nodiscard]] bool requestMsgMyReward(std::int32_t sendId, std::int32_t replyId, int type,
                                          std::string_view eventName);

    // The callback of every reply registration.
    void onMsgRecvEvent(std::int32_t msgId, const rt::Value& msgTable);

    // The message model; null before init().
    BuildInExNet* net() const { return net_.get(); }

private:
    bool request(std::string_view operation, bool root, std::int32_t replyId, std::string_view tag, std::int32_t sendId,
                 const rt::ValueList& body);
    void refuse(std::string_view operation, std::string_view reason) const;
    void storeResult(std::int32_t msgId, const rt::Value& record);

    std::unique_ptr<BuildInExNet> net_;
};

// Module "BuildInEx.proxy.BuildInExProxy": loads the constants, the events,
// the data store and the message model; gives the class definition.
rt::Value loadBuildInExProxy(rt::Runtime& rt);

}  // namespace layer
