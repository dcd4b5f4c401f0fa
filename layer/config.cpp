#include "layer/config.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace layer {
namespace {

std::string setting(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// Switches to fixed height on screens of ratio 1.34 or less.
std::optional<engine::ResolutionPolicy> choosePolicy(engine::Size frame)
{
    if (frame.height > 0 && frame.width / frame.height <= 1.34f)
        return engine::ResolutionPolicy::FixedHeight;
    return std::nullopt;
}

}  // namespace

int debugLevel(const rt::Runtime& rt)
{
    const rt::Value& level = rt.global("DEBUG");
    if (const std::int64_t* whole = level.integer())
        return static_cast<int>(std::clamp<std::int64_t>(*whole, INT_MIN, INT_MAX));
    const double number = level.isNumber() ? level.number() : std::nan("");
    return std::isnan(number) ? 2 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

const LogConfigParam& logConfig(const rt::Runtime& rt)
{
    static const LogConfigParam defaults;
    auto* param = dynamic_cast<const LogConfigParam*>(rt.global("_logConfigParam").object());
    return param ? *param : defaults;
}

rt::Value loadConfig(rt::Runtime& rt)
{
    if (!rt.hasGlobal("DEBUG"))
        rt.setGlobal("DEBUG", 2);
    rt.setGlobal("CC_USE_DEPRECATED_API", false);
    rt.setGlobal("CC_SHOW_FPS", true);
    rt.setGlobal("CC_DISABLE_GLOBAL", true);

    auto design = std::make_shared<DesignResolutionConfig>();
    design->resolution.size = {1280, 720};
    design->resolution.policy = engine::ResolutionPolicy::FixedWidth;
    design->resolution.callback = choosePolicy;
    rt.setGlobal("CC_DESIGN_RESOLUTION", design);

    auto log = std::make_shared<LogConfigParam>();
    log->username = setting("LAYER_LOG_USERNAME", "");
    log->logServerAdress = setting("LAYER_LOG_SERVER", "http://127.0.0.1:8080/pHall/LogUpload.action");
    rt.setGlobal("_logConfigParam", log);
    return {};
}

}  // namespace layer
