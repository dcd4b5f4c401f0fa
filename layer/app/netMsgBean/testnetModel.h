#pragma once
// The demo message model: two requests and two replies, registered with the
// global NetWorkBridge for the owning proxy.
//
// Both requests go out as message 0x010101 with the layout int, char, int,
// int; the second is kept in the bridge under the key 0x00001. A request body
// whose values are missing, not whole numbers or out of range for their field
// fails an assertion (the callers build the bodies themselves).
//
// The readers take a body positioned after the message id and throw
// zz::BufferUnderflow on a truncated body, and before a run whose count
// cannot fit in the bytes left.

#include <cstdint>

#include "host/ZZBuffer.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class testnetModel {
public:
    struct MSG_ID {
        static constexpr std::int32_t Msg_Test_send = 0x10101;
        static constexpr std::int32_t Msg_msg2_req = 0x00001;
        static constexpr std::int32_t Msg_Test_Ret = 0x10137;
        static constexpr std::int32_t Msg_msg2_resp = 0x010110;
    };

    // Registers both writers and both readers with the global bridge, for `owner`.
    testnetModel(rt::Runtime& rt, const rt::ObjectPtr& owner);
    testnetModel(const testnetModel&) = delete;
    testnetModel& operator=(const testnetModel&) = delete;

    // c, c, c, i, c, i, i from the body's values 1 to 7 (the first three are
    // the id bytes 1, 1, 1); an empty body gives no buffer.
    static zz::ZZBufferPtr Msg_Test_send(const rt::ValueList& body);
    // At least four values: c 1, c 1, c 1, then i value 1, c value 2, i value 3, i value 4.
    static zz::ZZBufferPtr Msg_msg2_req(const rt::ValueList& body);

    // UserID, GameCash, IssueType, Notify, then the counted items as `looptab1`
    // (MagicName, MagicID, MagicCount, MagicUnit, MagicFID, MagicFunType).
    static rt::Value Msg_Test_Ret(std::int32_t msgId, zz::ZZBuffer& body);
    // _userid, _birthday, _city, _cityName, _province, _phone.
    static rt::Value Msg_msg2_resp(std::int32_t msgId, zz::ZZBuffer& body);
};

// Module "app.netMsgBean.testnetModel": a table with `MSG_ID`.
rt::Value loadtestnetModel(rt::Runtime& rt);

}  // namespace layer
