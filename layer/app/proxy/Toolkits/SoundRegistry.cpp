#include "app/proxy/Toolkits/SoundRegistry.h"

#include <cmath>
#include <memory>

namespace layer {

std::optional<std::int64_t> soundIdKey(const rt::Value& id)
{
    if (const std::int64_t* whole = id.integer())
        return *whole;
    if (id.type() != rt::Value::Type::Number)
        return std::nullopt;
    const double number = id.number();
    // Only values that convert exactly.
    if (std::trunc(number) != number || std::abs(number) >= 9.0e18)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

const std::string* SoundRegistry::find(const rt::Value& id) const
{
    const std::optional<std::int64_t> key = soundIdKey(id);
    if (!key)
        return nullptr;
    auto it = paths.find(*key);
    return it == paths.end() ? nullptr : &it->second;
}

rt::Value loadSoundRegistry(rt::Runtime&)
{
    auto registry = std::make_shared<SoundRegistry>();
    registry->paths = {
        {10000, "scripts/src/app/mediator/TestCase/res/LuckyDay.mp3"},
        {20000, "scripts/src/app/mediator/TestCase/res/FX081.mp3"},
        {20001, "scripts/src/app/mediator/TestCase/res/FX082.mp3"},
        {20002, "scripts/src/app/mediator/TestCase/res/FX083.mp3"},
        {20003, "scripts/src/app/mediator/TestCase/res/FX084.mp3"},
        {20004, "scripts/src/app/mediator/TestCase/res/FX085.mp3"},
        {20005, "scripts/src/app/mediator/TestCase/res/FX086.mp3"},
    };
    return registry;
}

}  // namespace layer
