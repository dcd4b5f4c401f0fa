#include "host/LuaToast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/EscapedText.h"
#include "engine/Scheduler.h"
#include "host/Host.h"

namespace zz {

void LuaToast::showToast(std::string_view text, double seconds)
{
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", seconds);
    auto toast = std::make_shared<const Toast>(Toast{std::string(text), seconds});
    current_ = toast;
    log_.record(std::string("showToast ") + shown + " " + engine::escapeText(toast->text));

    if (!scheduler_ || std::isinf(seconds))
        return;
    constexpr double kLongest = 1e9;  // keeps the conversion to float in range
    const float delay = seconds > 0 ? static_cast<float>(std::min(seconds, kLongest)) : 0.0f;
    // The entry ends silently once a later toast has replaced this one.
    scheduler_->scheduleOnce(
        [this, shown = std::weak_ptr<const Toast>(toast)](float) {
            if (current_ == shown.lock())
                current_.reset();
        },
        delay, toast);
}

}  // namespace zz
