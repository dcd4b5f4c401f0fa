/*
 * Stands in for the Java side of static calls by recording each call as a line of text and
 * answering from a table. A call is logged and observed first, then refused if an argument can't
 * be passed, and only then stores its functions and looks up its answer. Answers and functions are
 * both keyed by class and method name, so the signature plays no part in the lookup. callBack
 * later runs the stored functions.
 */
#include "engine/StaticCallBridge.h"

#include <array>

#include "engine/EscapedText.h"

namespace engine {

namespace {

constexpr std::array<std::pair<TargetPlatform, const char*>, 5> kPlatformNames{{
    {TargetPlatform::Linux, "linux"},
    {TargetPlatform::Android, "android"},
    {TargetPlatform::IPhone, "iphone"},
    {TargetPlatform::IPad, "ipad"},
    {TargetPlatform::Mac, "mac"},
}};

bool passable(const rt::Value& arg)
{
    return arg.isNil() || arg.isBoolean() || arg.isNumber() || arg.isText() || arg.isFunction();
}

// Tables and objects show only their type name, so their contents don't appear in the record.
std::string describeArg(const rt::Value& arg)
{
    if (const std::string* text = arg.text()) {
        return quoteForDump(*text);
    }
    if (arg.isFunction()) {
        return "function";
    }
    if (arg.isTable() || arg.isObject()) {
        return arg.typeName();
    }
    return arg.toString();
}

}  // namespace

const char* targetPlatformName(TargetPlatform platform)
{
    for (const auto& [p, name] : kPlatformNames) {
        if (p == platform) {
            return name;
        }
    }
    // Reached only for a value outside the table.
    return "linux";
}

std::optional<TargetPlatform> targetPlatformFromName(std::string_view name)
{
    for (const auto& [p, platformName] : kPlatformNames) {
        if (name == platformName) {
            return p;
        }
    }
    return std::nullopt;
}

StaticCallBridge::Result StaticCallBridge::callStaticMethod(std::string_view className, std::string_view methodName,
                                                            const rt::ValueList& args, std::string_view signature)
{
    std::string line = "java ";
    line += escapeText(className);  // a host value, the activity's class path
    line += '.';
    line += methodName;
    line += ' ';
    line += signature;
    // Collected over the whole loop instead of returning at the first bad argument, so that a
    // refused call is still recorded in full.
    bool argsPassable = true;
    std::vector<rt::Value> functions;
    for (const rt::Value& arg : args) {
        line += ' ';
        line += describeArg(arg);
        argsPassable = argsPassable && passable(arg);
        if (arg.isFunction()) {
            functions.push_back(arg);
        }
    }
    if (observer_) {
        // Its own copy: a call made by the observer may move the record's lines.
        calls_.push_back(line);
        observer_(line);
    } else {
        calls_.push_back(std::move(line));
    }
    // A refused call leaves the functions of the method's previous call in place and ignores any
    // answer set for it.
    if (!argsPassable) {
        return {false, kInvalidArguments};
    }
    Key k = key(className, methodName);
    // Stored even when empty: a call without functions clears those of the call before, and
    // callBack then gives 0.
    functions_[k] = std::move(functions);
    // Looked up after the observer has run, so a result the observer sets for this method already
    // applies to this call. The answer is copied and stays for later calls.
    auto it = answers_.find(k);
    return it == answers_.end() ? Result{true, {}} : it->second;
}

void StaticCallBridge::setResult(std::string_view className, std::string_view methodName, rt::Value value)
{
    answers_[key(className, methodName)] = {true, std::move(value)};
}

void StaticCallBridge::setFailure(std::string_view className, std::string_view methodName, rt::Value failureValue)
{
    answers_[key(className, methodName)] = {false, std::move(failureValue)};
}

std::size_t StaticCallBridge::callBack(std::string_view className, std::string_view methodName,
                                       const rt::ValueList& args)
{
    auto it = functions_.find(key(className, methodName));
    if (it == functions_.end()) {
        return 0;
    }
    // A copy: a callback may call the method again and replace the list.
    const std::vector<rt::Value> functions = it->second;
    for (const rt::Value& function : functions) {
        function.call(args);
    }
    return functions.size();
}

}  // namespace engine
