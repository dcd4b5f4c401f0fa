#pragma once
// The static-call bridge to the phone's Java side, and the platform the
// engine runs on.
//
// This machine has no phone: the bridge records every call as
// "java CLASS.METHOD DESCRIPTOR ARGS" (texts quoted, a function argument as
// "function"), answers with the result set for the method (nil when none is
// set), and keeps the function arguments of each method's last call so that
// a test or the simulator can play the Java side calling them back.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/CallbackSlot.h"
#include "runtime/Value.h"

namespace engine {

enum class TargetPlatform { Linux, Android, IPhone, IPad, Mac };

// "linux", "android", "iphone", "ipad", "mac".
const char* targetPlatformName(TargetPlatform platform);
std::optional<TargetPlatform> targetPlatformFromName(std::string_view name);

class StaticCallBridge {
public:
    // Whether the call went through, and its second value: the method's
    // result, or the failure value.
    struct Result {
        bool ok = false;
        rt::Value value;
    };
    using Observer = std::function<void(std::string_view line)>;

    // The failure value of a call with an argument that is not nil, a
    // boolean, a number, a text or a function.
    static constexpr int kInvalidArguments = -1;

    Result callStaticMethod(std::string_view className, std::string_view methodName, const rt::ValueList& args,
                            std::string_view signature);

    // Later calls of the method go through and give `value`.
    void setResult(std::string_view className, std::string_view methodName, rt::Value value);
    // Later calls of the method fail and give `failureValue`.
    void setFailure(std::string_view className, std::string_view methodName, rt::Value failureValue);

    // Calls every function argument of the method's last call with `args`, in
    // order; gives how many were called.
    std::size_t callBack(std::string_view className, std::string_view methodName, const rt::ValueList& args);

    const std::vector<std::string>& calls() const { return calls_; }
    // Called with every call's line as it is recorded; it may call the bridge
    // again, and set or clear itself, while it runs.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    using Key = std::pair<std::string, std::string>;
    static Key key(std::string_view className, std::string_view methodName)
    {
        return {std::string(className), std::string(methodName)};
    }

    std::map<Key, Result> answers_;
    std::map<Key, std::vector<rt::Value>> functions_;
    std::vector<std::string> calls_;
    rt::CallbackSlot<void(std::string_view line)> observer_;
};

}  // namespace engine
