#pragma once
// The host's toast: one text on screen at a time, for a number of seconds.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Scheduler;
}

namespace zz {

class CallLog;

class LuaToast {
public:
    struct Toast {
        std::string text;
        double seconds = 0;
    };

    explicit LuaToast(CallLog& log) : log_(log) {}
    LuaToast(const LuaToast&) = delete;
    LuaToast& operator=(const LuaToast&) = delete;

    // The scheduler that ends toasts; it must outlive its use here. Without
    // one a toast stays until the next replaces it.
    void setScheduler(engine::Scheduler* scheduler) { scheduler_ = scheduler; }

    // Shows the text in place of the current toast and records
    // "showToast <seconds as %g> <text>". Zero, negative or NaN seconds end
    // it on the next frame; infinite seconds keep it until it is replaced.
    void showToast(std::string_view text, double seconds);
    // The toast on screen, or null.
    const Toast* current() const { return current_.get(); }

private:
    CallLog& log_;
    engine::Scheduler* scheduler_ = nullptr;
    std::shared_ptr<const Toast> current_;
};

}  // namespace zz
