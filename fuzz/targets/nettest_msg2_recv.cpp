// The network test's reader Msg_msg2_resp on any body.
#include "app/netMsgBean/testnetModel.h"
#include "fuzz/ReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Model = layer::testnetModel;
    fuzz::checkReader(data, size, Model::MSG_ID::Msg_msg2_resp, Model::Msg_msg2_resp, fuzz::layouts::netTestMsg2);
    return 0;
}
