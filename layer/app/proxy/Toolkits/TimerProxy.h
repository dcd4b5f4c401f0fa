#pragma once
// The timer toolkit: every timer of the layer, named by a tag, walked once a
// frame from one entry in the engine's frame scheduler.
//
// Each frame every timer is updated once, then the finished ones are swept.
// A timer added from a callback is first updated in the next frame's walk; a
// timer removed from a callback (its own included) is not updated again. A
// removed timer's callback, with all it captured, is released at once (a
// running one as soon as it returns), not at the sweep.
//
// A callback that throws does not stop the walk: the error is reported through
// the error handler (`trackback`) and the fire counts as done, so a timer with
// a count moves on and finishes as usual, while an endless timer is removed
// (with the line "<TimerProxy | update - timer(<tag>) removed after an error.")
// instead of failing again every frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/proxy/Proxy.h"
#include "engine/Scheduler.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// TIMER_STATUS.
enum class TimerStatus { INIT, DELAY, RUNNING, FINISH };
// "timer_init", "timer_delay", "timer_running", "timer_finished".
std::string_view timerStatusText(TimerStatus status);

// One timer.
struct TimerRecord {
    using Callback = std::function<void()>;

    std::string tag;
    double interval = 0;
    std::optional<std::int64_t> times;  // none: unbounded
    Callback callback;
    std::optional<double> delay;
    TimerStatus _status = TimerStatus::INIT;
    double _elapse = 0;
    std::int64_t _usedTimes = 0;
    double _elapseDelay = 0;
    bool removed = false;  // removed, waiting for the sweep
};

class TimerProxy : public Proxy {
public:
    using Callback = TimerRecord::Callback;

    using Proxy::Proxy;
    std::string_view className() const override { return "TimerProxy"; }

    // Schedules the frame entry (every frame, not paused), once.
    void init() override;
    // Cancels the frame entry; the timers stay but are walked no more.
    void finalizer() override;

    // True when added, false when a timer of the tag exists (printing
    // "<TimerProxy | addTimer - timerTag is existed."), nothing when `times`
    // comes to 0 (printing "<TimerProxy | addTimer - times error with 0").
    // Absent: interval 0.0 (below 0 too), times 1 (rounded up; -1 or below
    // for ever), delay none (below 0 too). An empty tag fails the assertion
    // "timerTag is error.", an empty callback "Timer callback error.", a value
    // that is not a number (NaN) "Timer argument error.".
    std::optional<bool> addTimer(std::string_view tag, Callback callback, std::optional<double> interval = {},
                                 std::optional<double> times = {}, std::optional<double> delay = {});
    // Says nothing either way.
    void removeTimer(std::string_view tag);
    bool hasTimer(std::string_view tag) const;
    // The timer of the tag, or null; valid until the next walk or removal.
    const TimerRecord* findTimer(std::string_view tag) const;
    std::size_t timerCount() const { return _timers.size(); }

    // One frame: the walk, then the sweep. Run by the frame entry; calling it
    // from inside a walk fails an assertion.
    void update(float dt);

    engine::Scheduler::EntryId schedulerEntry() const { return _schedulerEntry; }

private:
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void step(TimerRecord& timer, double dt);
    void fire(TimerRecord& timer);
    void discard(TimerRecord& timer);
    void sweep();

    // Tag to record, for every timer that exists; the records themselves, in
    // order of arrival, are owned by `walk_`, which the walk runs through.
    std::unordered_map<std::string, TimerRecord*, TagHash, std::equal_to<>> _timers;
    std::vector<std::unique_ptr<TimerRecord>> walk_;
    std::size_t pendingSweep_ = 0;  // finished or removed records still in walk_
    TimerRecord* firing_ = nullptr;  // the timer whose callback runs
    engine::Scheduler::EntryId _schedulerEntry = 0;
    bool walking_ = false;
};

// Module "app.proxy.Toolkits.TimerProxy": the class definition; sets the global
// `TIMER_STATUS` (key to text) anew.
rt::Value loadTimerProxy(rt::Runtime& rt);

}  // namespace layer
