// The network test's reader Msg_Test_Ret on any body.
#include "app/netMsgBean/testnetModel.h"
#include "fuzz/ReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Model = layer::testnetModel;
    fuzz::checkReader(data, size, Model::MSG_ID::Msg_Test_Ret, Model::Msg_Test_Ret, fuzz::layouts::netTestRet);
    return 0;
}
