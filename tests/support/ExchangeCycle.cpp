/*
 * Plays the claim of a goods prize from entry to reload on a complete engine, host and runtime,
 * with server replies built by hand. run() goes through the stages in order and returns at the
 * first failed check, because the later stages build on the state left by the earlier ones. step()
 * joins the error text of an action with the flag that the console sink raises, and an empty
 * string means success throughout.
 */
#include "support/ExchangeCycle.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/Bean/BIExConfirmBase.h"
#include "BuildInEx/netMsgBean/BuildInExNet.h"
#include "layer/catalogue.h"
#include "layer/main.h"
#include "packages/framebase/NetWorkBridge.h"
#include "tools/SimInput.h"

namespace testing_support {
namespace {

constexpr char kGoodsPrize[] = R"({"ExchID":2002,"Name":"保温杯","ObjectType":3,"Count":2})";

// The fields are written one after another without names, so changing the order or width of one
// write shifts everything after it. The first two bytes match those of listReply(), and the third
// tells the two messages apart.
zz::ZZBufferPtr commonResult(int reasonType)
{
    auto buffer = zz::ZZBuffer::create();
    for (int byte : {0x11, 0x09, 0x05})
        buffer->writeChar(byte);
    buffer->writeInt(10086);
    buffer->writeChar(0);
    buffer->writeLengthAndString("ok");
    buffer->writeShort(reasonType);
    return buffer;
}

// The exchange list with one item.
zz::ZZBufferPtr listReply()
{
    auto buffer = zz::ZZBuffer::create();
    for (int byte : {0x11, 0x09, 0x02})
        buffer->writeChar(byte);
    buffer->writeInt(10086);
    buffer->writeChar(1);
    buffer->writeInt(50);
    buffer->writeShort(1);
    buffer->writeInt(3000);
    buffer->writeInt(42);
    buffer->writeLengthAndString("10元话费");
    buffer->writeInt(99);
    buffer->writeInt(20);
    buffer->writeChar(4);
    buffer->writeLengthAndString("2015-12-31");
    buffer->writeInt(1443744000);
    buffer->writeChar(1);
    buffer->writeInt(7);
    buffer->writeInt(20020102);
    buffer->writeInt(20020103);
    buffer->writeLengthAndString("兑换券");
    buffer->writeChar(1);
    buffer->writeInt(1);
    buffer->writeInt(30);
    return buffer;
}

void advance(engine::Director& director, int frames)
{
    for (; frames > 0; --frames)
        director.mainLoop(1.0f / 60.0f);
}

}  // namespace

// The runtime is constructed from the engine and the host, so both members must stay declared
// before it.
ExchangeCycle::ExchangeCycle(const std::filesystem::path& writableDir)
    : engine_({writableDir, engine::resourceRoot(LAYER_RES_DIR), {1280, 720}}), rt_(engine_, host_, layer::catalogue())
{
    // Nothing resets the flag, so one script error makes every later step() fail, in this cycle
    // and the following ones.
    engine_.console().setSink([this](std::string_view line) {
        if (line.rfind("SCRIPT ERROR", 0) == 0)
            consoleError_ = true;
    });
    host_.attach(engine_);
    hall_ = engine::Scene::create();
    hall_->setName("HallScene");
    // run() looks for the overlay among this scene's children, so the scene has to be running
    // before the layer is entered.
    engine_.director().runWithScene(hall_);
    host_.dataBridge().userId = 10086;
    host_.dataBridge().gameId = 7;
    host_.callLog().setObserver([this](std::string_view line) {
        // The host removes the overlay the exchange center leaves once the prize is claimed.
        if (line == "globalEvent " + std::string(layer::BuildInEx_Events::GetRewardSuccess))
            hall_->removeChildByTag(layer::BuildInExConstant::tagPopup);
    });
    layer::loadFrameworkBase(rt_);
}

std::string ExchangeCycle::step(const std::string& what, const std::string& error)
{
    // The action's own error takes precedence, as it says more than the general console flag.
    if (!error.empty())
        return what + ": " + error;
    if (consoleError_)
        return what + ": the layer reported an error";
    return {};
}

std::string ExchangeCycle::run()
{
    engine::Director& director = engine_.director();
    engine_.userDefault().setStringForKey("BuildInExData", kGoodsPrize);
    auto env = rt::Table::make();
    env->set("ZZENV_FIRSTRUNNING", 11);
    rt_.setGlobal("zz_SysEnv", env);
    layer::main(rt_);
    if (hall_->getChildByTag(layer::BuildInExConstant::tagPopup) == nullptr)
        return "entry: no overlay";

    // The braced list is evaluated from left to right and completely before the loop starts. All
    // five actions are therefore carried out even if the first fails, and the loop then reports
    // the earliest error.
    for (const std::string& error : {hallsim::type(director, 1, "13912345678"), hallsim::type(director, 2, "李雷"),
                                     hallsim::type(director, 3, "北京市海淀区1号"), hallsim::tap(director, "提 交"),
                                     hallsim::tap(director, "确 认")})
        if (auto failed = step("claim", error); !failed.empty())
            return failed;
    layer::zuzuOnRootMessage(rt_, *commonResult(0));
    if (auto failed = step("notice", hallsim::tap(director, "知道了")); !failed.empty())
        return failed;
    // The observer set in the constructor removes the overlay when the reward event is logged; an
    // overlay still present means that the event did not arrive.
    if (hall_->getChildByTag(layer::BuildInExConstant::tagPopup) != nullptr)
        return "notice: the overlay stayed";

    const auto proxy = layer::findBuildInExProxy(rt_);
    layer::BuildInExInfoRequest request;
    request.recvid = layer::BuildInExNet::Msg_ID::Msg_BuildInEx_List_Recv_ID;
    request.eventName = std::string(layer::BuildInEx_Events::ShopDataResponse);
    if (!proxy || !proxy->requestMsgBuildInExInfo(request))
        return "list: not requested";
    layer::zuzuOnMessage(rt_, *listReply());

    // 180 frames of 1/60 s make three seconds of engine time.
    advance(director, 3 * 60);
    rt_.global("resetup").call();
    // With no action error to pass on, only the console flag can make this step fail.
    return step("reload", {});
}

}  // namespace testing_support
