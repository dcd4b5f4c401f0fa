#pragma once
// `LuaNativeBridge`: the static methods of the host's Java classes, through
// the engine's static-call bridge, on Android only: voice recording and
// playback, the recording's amplitude, the phone's payment methods and four
// kinds of analytics report. On any other platform every operation calls
// nothing and the two reading operations give 0. The platform is read when
// the class's module loads.
//
// Every line is logged through `cclog`.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/utilities/JavaSideClass.h"
#include "engine/StaticCallBridge.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class LuaNativeBridge {
public:
    static constexpr std::string_view kVoiceClass = "com/zz/platform/zzaudio/LuaNatiaveInterface";
    static constexpr std::string_view kPhoneToolClass = "com/zz/platform/utils/PhoneTool";

    using StopCallback = std::function<void(const std::string& path)>;

    static std::shared_ptr<LuaNativeBridge> create(rt::Runtime& rt);
    // `shared` is the module's value, which all instances share; the first
    // instance made on Android takes the bridge into it.
    LuaNativeBridge(rt::Runtime& rt, std::shared_ptr<JavaSideClass> shared);

    // Starts a recording for the signed-in user.
    void callAudioRecordStart();
    // Stops it; the Java side calls back with the file's path, which goes to
    // `stop`. An empty `stop` fails an assertion, on every platform.
    void callAudioRecordStop(StopCallback stop);
    void callPlayAudio(std::string_view voiceName);
    // The recording's amplitude; the failure value when the call fails.
    int callGetAmplitude();
    // A number telling the payment methods the phone supports.
    int getPhoneInstallInfo();

    void sendUmengEvent2Java(std::string_view key);
    void sendUmengEventString2Java(std::string_view key, std::string_view text);
    void sendUmengEventJson2Java(std::string_view key, std::string_view json);
    void sendUmengErrorReport2Java(std::string_view text);

private:
    engine::StaticCallBridge::Result call(std::string_view className, std::string_view method,
                                          const rt::ValueList& args, std::string_view signature) const;
    // Logs whether the call went through.
    void logOutcome(std::string_view operation, const engine::StaticCallBridge::Result& result) const;
    // The second value of a reading call, 0 off Android.
    int read(std::string_view operation, std::string_view className, std::string_view method) const;
    // An analytics report to the host's activity, between its two log lines.
    void report(std::string_view operation, std::string_view method, const rt::ValueList& args,
                std::string_view signature) const;

    rt::Runtime& rt_;
    std::shared_ptr<JavaSideClass> shared_;
};

// Module "app.utilities.LuaNativeBridge": reads the engine's platform.
rt::Value loadLuaNativeBridge(rt::Runtime& rt);

}  // namespace layer
