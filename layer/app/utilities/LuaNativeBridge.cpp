#include "app/utilities/LuaNativeBridge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "host/Host.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::string_view kOwner = "LuaNativeBridge";
constexpr std::string_view kReportLine = "LuaNativeBridge ======================= ";
constexpr std::string_view kText = "(Ljava/lang/String;)V";
constexpr std::string_view kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr std::string_view kTextAndCallback = "(Ljava/lang/String;I)V";
constexpr std::string_view kInt = "()I";

int intOf(const rt::Value& value)
{
    if (!value.isNumber())
        return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    const double n = value.number();
    return std::isfinite(n) ? static_cast<int>(std::clamp(std::trunc(n), kMin, kMax)) : 0;
}

}  // namespace

std::shared_ptr<LuaNativeBridge> LuaNativeBridge::create(rt::Runtime& rt)
{
    return std::make_shared<LuaNativeBridge>(rt, javaSideOf(rt, "app.utilities.LuaNativeBridge"));
}

LuaNativeBridge::LuaNativeBridge(rt::Runtime& rt, std::shared_ptr<JavaSideClass> shared)
    : rt_(rt), shared_(std::move(shared))
{
    shared_->takeBridge(rt_.engine());
}

engine::StaticCallBridge::Result LuaNativeBridge::call(std::string_view className, std::string_view method,
                                                       const rt::ValueList& args, std::string_view signature) const
{
    return shared_->bridge->callStaticMethod(className, method, args, signature);
}

void LuaNativeBridge::logOutcome(std::string_view operation, const engine::StaticCallBridge::Result& result) const
{
    const std::string outcome
        = result.ok ? "call succeeded" : "call failed: " + engine::escapeText(result.value.toString());
    cclog(rt_, "%s", diagnostic(kOwner, operation, outcome));
}

void LuaNativeBridge::callAudioRecordStart()
{
    if (!shared_->onAndroid())
        return;
    const std::string userId = std::to_string(rt_.host().dataBridge().getUserId());
    logOutcome("callAudioRecordStart", call(kVoiceClass, "audioRecordStart", {userId}, kText));
}

void LuaNativeBridge::callAudioRecordStop(StopCallback stop)
{
    check(static_cast<bool>(stop), kOwner, "callAudioRecordStop", "stop is empty");
    if (!shared_->onAndroid())
        return;
    rt::Runtime& rt = rt_;
    rt::Function onPath = [&rt, stop = std::move(stop)](const rt::ValueList& args) -> rt::ValueList {
        if (args.empty() || args[0].isNil())
            return {};
        const std::string path = args[0].toString();
        cclog(rt, "%s", diagnostic(kOwner, "callAudioRecordStop", "record success -> " + engine::escapeText(path)));
        stop(path);
        return {};
    };
    logOutcome("callAudioRecordStop",
               call(kVoiceClass, "audioRecordStop", {"audioRecordStop", std::move(onPath)}, kTextAndCallback));
}

void LuaNativeBridge::callPlayAudio(std::string_view voiceName)
{
    if (!shared_->onAndroid())
        return;
    rt::Runtime& rt = rt_;
    rt::Function onPlayed = [&rt](const rt::ValueList& args) -> rt::ValueList {
        if (!args.empty() && args[0] == rt::Value("success"))
            cclog(rt, "%s", diagnostic(kOwner, "callPlayAudio", "play success"));
        return {};
    };
    logOutcome("callPlayAudio", call(kVoiceClass, "audioPlay", {voiceName, std::move(onPlayed)}, kTextAndCallback));
}

int LuaNativeBridge::read(std::string_view operation, std::string_view className, std::string_view method) const
{
    if (!shared_->onAndroid())
        return 0;
    const auto result = call(className, method, {}, kInt);
    if (!result.ok)
        logOutcome(operation, result);
    return intOf(result.value);
}

int LuaNativeBridge::callGetAmplitude() { return read("callGetAmplitude", kVoiceClass, "audioGetAmplitude"); }

int LuaNativeBridge::getPhoneInstallInfo()
{
    const int info = read("getPhoneInstallInfo", kPhoneToolClass, "getInstallInfo");
    cclog(rt_, "getPhoneInstallInfo ret:%d", info);
    return info;
}

void LuaNativeBridge::report(std::string_view operation, std::string_view method, const rt::ValueList& args,
                             std::string_view signature) const
{
    cclog(rt_, "%s%s", kReportLine, operation);
    if (shared_->onAndroid())
        logOutcome(operation, call(rt_.host().activityClassPath(), method, args, signature));
    cclog(rt_, "%s%s success!", kReportLine, operation);
}

void LuaNativeBridge::sendUmengEvent2Java(std::string_view key)
{
    report("sendUmengEvent2Java", "sendUmengEvent", {key}, kText);
}

void LuaNativeBridge::sendUmengEventString2Java(std::string_view key, std::string_view text)
{
    report("sendUmengEventString2Java", "sendUmengEventWithString", {key, text}, kTwoTexts);
}

void LuaNativeBridge::sendUmengEventJson2Java(std::string_view key, std::string_view json)
{
    report("sendUmengEventJson2Java", "sendUmengEventWithJson", {key, json}, kTwoTexts);
}

void LuaNativeBridge::sendUmengErrorReport2Java(std::string_view text)
{
    report("sendUmengErrorReport2Java", "sendUmengErrorReport", {text}, kText);
}

rt::Value loadLuaNativeBridge(rt::Runtime& rt) { return readJavaSide(rt.engine()); }

}  // namespace layer
