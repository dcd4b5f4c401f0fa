/*
 * Boots one engine, host and runtime, then measures what a host entry point does to them when
 * given a run of bytes. BootedLayer::call reads the registrations and the exchange data store
 * before and after the entry runs and compares the two readings, while listeners added at the end
 * of the constructor tally framework events into events_. bootedLayer shares one instance, so
 * state carries over between calls, and a result tells what changed since just before that call,
 * not since the boot.
 */
#include "fuzz/BootedLayer.h"

#include <algorithm>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/Bean/BIExConfirmBase.h"
#include "BuildInEx/netMsgBean/BuildInExNet.h"
#include "app/managers/ZZFacade.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ScratchDir.h"
#include "fuzz/ValueText.h"
#include "layer/catalogue.h"
#include "layer/main.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"

namespace fuzz {
namespace {

// The exchange center's message ids, and `more` unless it is one of them;
// without `except`.
std::vector<std::int32_t> exchangeIds(std::int32_t more = -1, std::int32_t except = -1)
{
    using M = layer::BuildInExNet::Msg_ID;
    std::vector<std::int32_t> ids{M::Msg_BuildInEx_List_Send_ID,     M::Msg_BuildInEx_List_Recv_ID,
                                  M::Msg_BuildInEx_GoodBox_Send_ID,  M::Msg_BuildInEx_GoodBox_Recv_ID,
                                  M::Msg_BuildInEx_RuleDesc_Recv_ID, M::Msg_BuildInEx_Detail_Recv_ID,
                                  M::Msg_BuildInEx_Oper_Send_ID,     M::Msg_BuildInEx_MyReward_Recv_ID,
                                  M::Msg_BuildInEx_MyDetail_Recv_ID, M::Msg_BuildInEx_Address_Send_ID};
    if (std::find(ids.begin(), ids.end(), more) == ids.end())
        ids.push_back(more);
    // With both arguments at -1, the -1 pushed above is erased again here, which leaves just the
    // listed ids.
    std::erase(ids, except);
    return ids;
}

}  // namespace

// Members are built in the order the header declares them: dir_ first because engine_ takes its
// path, then host_, then rt_, which takes both engine_ and host_. Reordering the declarations
// would pass on objects that are not yet constructed.
BootedLayer::BootedLayer()
    : dir_(scratchDir("layer")),
      engine_({dir_ / "writable", engine::resourceRoot(LAYER_RES_DIR), {1280, 720}}),
      rt_(engine_, host_, layer::catalogue())
{
    engine_.console().setSink([](std::string_view) {});
    host_.attach(engine_);
    auto hall = engine::Scene::create();
    hall->setName("HallScene");
    engine_.director().runWithScene(hall);
    host_.dataBridge().userId = 10086;
    host_.dataBridge().gameId = 7;
    layer::loadFrameworkBase(rt_);
    auto env = rt::Table::make();
    env->set("ZZENV_FIRSTRUNNING", 3);
    rt_.setGlobal("zz_SysEnv", env);
    layer::main(rt_);
    require(exchangeProxy() != nullptr, "the boot made no exchange proxy");
    // Listeners are added only after the boot, so events raised by the boot are not counted. Each
    // one captures its own copy of the name, and `this`, which stays valid because the class
    // cannot be copied.
    for (const auto& [key, name] : layer::BuildInEx_Events::all)
        listeners_.push_back(layer::facade(rt_)->addCustomEventListener(
            name, [this, n = std::string(name)](engine::EventCustom&) { ++events_[n]; }));
}

BootedLayer::~BootedLayer()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ignored);
}

std::shared_ptr<layer::BuildInExProxy> BootedLayer::exchangeProxy() { return layer::findBuildInExProxy(rt_); }

// Gives six numbers per id, in the order of `ids`, so two results compare meaningfully only when
// they were taken with the same list. Eleven ids give 66 numbers.
std::vector<std::size_t> BootedLayer::registrations(const std::vector<std::int32_t>& ids)
{
    const auto bridge = layer::netWorkBridge(rt_);
    const auto adapter = layer::netAdapter(rt_);
    const auto& filter = host_.msgFilter();
    std::vector<std::size_t> out;
    for (const std::int32_t id : ids) {
        out.push_back(bridge->readerCount(id));
        out.push_back(bridge->writerCount(id));
        out.push_back(adapter->msgEntryCount(id));
        out.push_back(adapter->rootMsgEntryCount(id));
        out.push_back(filter.isMsgIdRegistered(id));
        out.push_back(filter.isRootMsgIdRegistered(id));
    }
    return out;
}

std::string BootedLayer::exchangeStoreText() const
{
    const auto store = layer::buildInExData(rt_);
    // An absent count reads "none", so that it differs from a stored 0.
    const auto count = [](const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : "none"; };
    std::string text = valueText(store->getBuildInExList()) + ";" + valueText(store->getGoodDetail()) + ";"
        + valueText(store->getRuleDesc()) + ";" + valueText(store->getMyRewardList()) + ";"
        + valueText(store->getMyDetailList()) + ";" + count(store->getTicketCnt()) + ";" + count(store->getTelCnt())
        + ";";
    if (const auto result = store->getBuildInExResult())
        text += std::to_string(result->kUserId) + "," + std::to_string(result->kResult) + "," + result->kReason + ","
            + std::to_string(result->kReasonType);
    return text;
}

EntryCall BootedLayer::call(HostEntry entry, std::span<const std::uint8_t> bytes, std::int32_t msgId)
{
    const std::vector<std::int32_t> all = exchangeIds(msgId);
    const std::vector<std::int32_t> others = exchangeIds(-1, msgId);
    const auto before = registrations(all);
    const auto othersBefore = registrations(others);
    const std::string storeBefore = exchangeStoreText();
    events_.clear();

    EntryCall call;
    // Only an underflow counts as a refusal; any other exception leaves the method and reaches the
    // caller.
    try {
        const auto buffer = zz::ZZBuffer::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        entry(rt_, *buffer);
    } catch (const zz::BufferUnderflow&) {
        call.refused = true;
    }
    call.events.swap(events_);
    // The second readings are taken after a refusal too, so they show whether a refused buffer
    // left partial changes behind.
    call.othersUnchanged = registrations(others) == othersBefore;
    call.unchanged = registrations(all) == before && exchangeStoreText() == storeBefore;
    return call;
}

BootedLayer& bootedLayer()
{
    // Built on the first call and destroyed at a normal process exit, which is when the scratch
    // folder is removed.
    static BootedLayer layer;
    return layer;
}

}  // namespace fuzz
