#pragma once
// The network test's proxy: sends the demo model's two requests and keeps the
// last reply of each kind, announcing each as a TESTER_EVENTS notice.
//
// It hears 0x10137 for its whole life; it registers for 0x010110 with the
// second request only until that reply first comes.

#include <memory>
#include <string_view>

#include "app/netMsgBean/testnetModel.h"
#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class NetTestProxy : public Proxy {
public:
    static constexpr std::string_view kMsg1Tag = "NetTestProxy:Msg_msg1_resp";
    static constexpr std::string_view kMsg2Tag = "NetTestProxy:Msg_msg2_resp";

    using Proxy::Proxy;
    std::string_view className() const override { return "NetTestProxy"; }

    // Creates the model for this proxy and registers for 0x10137.
    void init() override;

    // 0x10101 with the body 1, 1, 1, 1172363, 59, 1001, 10010005.
    void requestMsg1();
    // Registers for 0x010110 while no such reply is stored, then sends the
    // key 0x00001 with the user id, 16, the game id and 0.
    void requestMsg2();
    // Stores the reply and raises NET_MSG1_RESP or NET_MSG2_RESP; a 0x010110
    // reply first removes its registration.
    void onMsgRecvEvent(std::int32_t msgId, const rt::Value& msgTable);

    // The last reply of each kind; nil before the first.
    const rt::Value& getMsg1Record() const { return msg1_; }
    const rt::Value& getMsg2Record() const { return msg2_; }

private:
    MsgCallback callback();

    std::unique_ptr<testnetModel> model_;
    rt::Value msg1_;
    rt::Value msg2_;
};

// Module "app.proxy.TestCase.NetTestProxy": loads the model and the test
// events; gives the class definition.
rt::Value loadNetTestProxy(rt::Runtime& rt);

}  // namespace layer
