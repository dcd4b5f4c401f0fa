#pragma once
// The exchange center's message model: one writer per request id and one
// reader per reply id, registered with the global NetWorkBridge for the
// owning proxy.
//
// Writers take the whole request body (the three id bytes, the one-byte
// request type, then the fields) and write every value themselves. A body
// that lacks a value, has one too many, or one of the wrong type or range
// gives no buffer and a line "BuildInExNet/error - …". Readers throw
// zz::BufferUnderflow on a truncated body, and before a run whose count
// cannot fit in the bytes left.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/ZZBuffer.h"
#include "packages/framebase/NetWorkBridge.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class BuildInExNet {
public:
    struct Msg_ID {
        static constexpr std::int32_t Msg_BuildInEx_List_Send_ID = 0x110901;
        static constexpr std::int32_t Msg_BuildInEx_List_Recv_ID = 0x110902;
        static constexpr std::int32_t Msg_BuildInEx_GoodBox_Send_ID = 0x110801;
        static constexpr std::int32_t Msg_BuildInEx_GoodBox_Recv_ID = 0x110805;
        static constexpr std::int32_t Msg_BuildInEx_RuleDesc_Recv_ID = 0x110903;
        static constexpr std::int32_t Msg_BuildInEx_Detail_Send_ID = 0x110901;
        static constexpr std::int32_t Msg_BuildInEx_Detail_Recv_ID = 0x110904;
        static constexpr std::int32_t Msg_BuildInEx_Oper_Send_ID = 0x110905;
        static constexpr std::int32_t Msg_BuildInEx_Oper_Recv_ID = 0x110905;
        static constexpr std::int32_t Msg_BuildInEx_MyReward_Recv_ID = 0x110908;
        static constexpr std::int32_t Msg_BuildInEx_MyDetail_Recv_ID = 0x110906;
        static constexpr std::int32_t Msg_BuildInEx_Address_Send_ID = 0x110907;
        static constexpr std::int32_t Msg_BuildInEx_Address_Recv_ID = 0x110907;
    };
    // The request type of the exchange operation.
    static constexpr int kOperRequestType = 99;

    // Registers every writer and reader with the global bridge, for `target`.
    BuildInExNet(rt::Runtime& rt, const rt::ObjectPtr& target);
    BuildInExNet(const BuildInExNet&) = delete;
    BuildInExNet& operator=(const BuildInExNet&) = delete;

    // Why the writer of `msgId` cannot write `body` (also when no writer of
    // this model takes that id); nothing when it can.
    static std::optional<std::string> bodyError(std::int32_t msgId, const rt::ValueList& body);
    // True while the bridge the writers went to is still the global one.
    bool boundToBridge() const;
    // Buffers the writers have built so far.
    std::uint64_t builtCount() const { return built_; }

    // Writers.
    zz::ZZBufferPtr Msg_BuildInEx_List_Send(const rt::ValueList& body);
    zz::ZZBufferPtr Msg_BuildInEx_GoodBox_Send(const rt::ValueList& body);
    zz::ZZBufferPtr Msg_BuildInEx_Oper_Send(const rt::ValueList& body);
    zz::ZZBufferPtr Msg_BuildInEx_Address_Send(const rt::ValueList& body);

    // Readers: a buffer positioned after the message id gives the record.
    static rt::Value Msg_BuildInEx_List_Recv(std::int32_t msgId, zz::ZZBuffer& body);
    static rt::Value Msg_BuildInEx_GoodBox_Recv(std::int32_t msgId, zz::ZZBuffer& body);
    static rt::Value Msg_BuildInEx_Detail_Recv(std::int32_t msgId, zz::ZZBuffer& body);
    static rt::Value Msg_BuildInEx_Oper_Recv(std::int32_t msgId, zz::ZZBuffer& body);
    static rt::Value Msg_BuildInEx_RuleDesc_Recv(std::int32_t msgId, zz::ZZBuffer& body);
    static rt::Value Msg_BuildInEx_MyReward_Recv(std::int32_t msgId, zz::ZZBuffer& body);
    // The list of address records itself.
    static rt::Value Msg_BuildInEx_MyDetail_Recv(std::int32_t msgId, zz::ZZBuffer& body);

private:
    zz::ZZBufferPtr write(std::int32_t msgId, const rt::ValueList& body);

    rt::Runtime& rt_;
    std::weak_ptr<NetWorkBridge> bridge_;
    std::uint64_t built_ = 0;
};

// Module "BuildInEx.netMsgBean.BuildInExNet": a table with `Msg_ID`.
rt::Value loadBuildInExNet(rt::Runtime& rt);

}  // namespace layer
