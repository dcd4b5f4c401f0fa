// The exchange center's reader Msg_BuildInEx_Oper_Recv on any body.
#include "BuildInEx/netMsgBean/BuildInExNet.h"
#include "fuzz/ReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Net = layer::BuildInExNet;
    fuzz::checkReader(data, size, Net::Msg_ID::Msg_BuildInEx_Oper_Recv_ID, Net::Msg_BuildInEx_Oper_Recv,
                      fuzz::layouts::detail);
    return 0;
}
