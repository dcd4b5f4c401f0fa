#include "app/proxy/Toolkits/TimerProxy.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {

std::string_view timerStatusText(TimerStatus status)
{
    switch (status) {
    case TimerStatus::INIT:
        return "timer_init";
    case TimerStatus::DELAY:
        return "timer_delay";
    case TimerStatus::RUNNING:
        return "timer_running";
    case TimerStatus::FINISH:
        return "timer_finished";
    }
    return "timer_unknown";
}

void TimerProxy::init()
{
    if (_schedulerEntry != 0)
        return;
    std::weak_ptr<TimerProxy> self = std::static_pointer_cast<TimerProxy>(shared_from_this());
    _schedulerEntry = rt_.engine().director().getScheduler().schedule(
        [self](float dt) {
            if (auto proxy = self.lock())
                proxy->update(dt);
        },
        0.0f, engine::Scheduler::kRepeatForever, 0.0f, self);
}

void TimerProxy::finalizer()
{
    Proxy::finalizer();
    rt_.engine().director().getScheduler().unschedule(_schedulerEntry);
    _schedulerEntry = 0;
}

std::optional<bool> TimerProxy::addTimer(std::string_view tag, Callback callback, std::optional<double> interval,
                                         std::optional<double> times, std::optional<double> delay)
{
    rt::check(!tag.empty(), "timerTag is error.");
    rt::check(static_cast<bool>(callback), "Timer callback error.");
    if (_timers.find(tag) != _timers.end()) {
        rt_.engine().console().print("<TimerProxy | addTimer - timerTag is existed.");
        return false;
    }
    auto isNaN = [](const std::optional<double>& v) { return v && std::isnan(*v); };
    rt::check(!isNaN(interval) && !isNaN(times) && !isNaN(delay), "Timer argument error.");

    const double count = std::ceil(times.value_or(1.0));
    if (count == 0) {
        rt_.engine().console().print("<TimerProxy | addTimer - times error with 0");
        return std::nullopt;
    }

    auto timer = std::make_unique<TimerRecord>();
    timer->tag = std::string(tag);
    timer->interval = std::max(interval.value_or(0.0), 0.0);
    // A count beyond the whole numbers is never reached either.
    constexpr double kMaxTimes = 9.0e18;
    if (count > 0 && count < kMaxTimes)
        timer->times = static_cast<std::int64_t>(count);
    timer->callback = std::move(callback);
    if (delay && *delay >= 0)
        timer->delay = *delay;

    _timers.emplace(timer->tag, timer.get());
    walk_.push_back(std::move(timer));
    return true;
}

void TimerProxy::removeTimer(std::string_view tag)
{
    auto it = _timers.find(tag);
    if (it == _timers.end())
        return;
    TimerRecord& timer = *it->second;
    _timers.erase(it);
    if (timer._status != TimerStatus::FINISH)  // a finished one is counted already
        ++pendingSweep_;
    timer.removed = true;
    // The callback and what it holds go now; a running one once it returns.
    // Destroyed last, as it may remove timers in turn.
    Callback released;
    if (&timer != firing_)
        released = std::move(timer.callback);
    // Outside a walk, sweep once most records wait for it.
    if (!walking_ && pendingSweep_ > walk_.size() / 2)
        sweep();
}

bool TimerProxy::hasTimer(std::string_view tag) const { return _timers.find(tag) != _timers.end(); }

const TimerRecord* TimerProxy::findTimer(std::string_view tag) const
{
    auto it = _timers.find(tag);
    return it == _timers.end() ? nullptr : it->second;
}

void TimerProxy::update(float frameDt)
{
    check(!walking_, "TimerProxy", "update", "called during a walk");
    struct Walk {
        TimerProxy& self;
        ~Walk()
        {
            self.walking_ = false;
            if (self.pendingSweep_ > 0)
                self.sweep();
        }
    } walk{*this};
    walking_ = true;

    const double dt = frameDt;
    // Records added by callbacks lie beyond `count`; none is erased before the sweep.
    const std::size_t count = walk_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimerRecord& timer = *walk_[i];
        if (!timer.removed)
            step(timer, dt);
    }
}

void TimerProxy::step(TimerRecord& timer, double dt)
{
    switch (timer._status) {
    case TimerStatus::INIT:
        if (timer.delay) {
            timer._status = TimerStatus::DELAY;
            timer._elapseDelay = *timer.delay;
        } else {
            timer._status = TimerStatus::RUNNING;
            timer._elapse = timer.interval;
        }
        step(timer, dt);
        return;
    case TimerStatus::DELAY:
        timer._elapseDelay -= dt;
        if (timer._elapseDelay > 0)
            return;
        // The rest of this frame does not count towards the interval.
        timer._status = TimerStatus::RUNNING;
        timer._elapse = timer.interval;
        return;
    case TimerStatus::RUNNING:
        timer._elapse -= dt;
        if (timer._elapse > 0)
            return;
        timer._elapse = timer.interval;
        ++timer._usedTimes;
        fire(timer);
        if (!timer.removed && timer.times && timer._usedTimes >= *timer.times) {
            timer._status = TimerStatus::FINISH;
            ++pendingSweep_;
        }
        return;
    case TimerStatus::FINISH:
        return;
    }
}

void TimerProxy::fire(TimerRecord& timer)
{
    firing_ = &timer;
    bool failed = true;
    try {
        rt::inFrame("timer", timer.tag, [&timer] { timer.callback(); });
        failed = false;
    } catch (const std::exception& error) {
        trackback(rt_, error);
    } catch (...) {
        trackback(rt_, "unknown error in a timer callback", rt::traceOf(std::current_exception()));
    }
    firing_ = nullptr;
    if (failed && !timer.times && !timer.removed) {
        rt_.engine().console().print("<TimerProxy | update - timer(" + timer.tag + ") removed after an error.");
        discard(timer);
    }
    // Removed while it ran: its callback goes now that it has returned.
    if (timer.removed) {
        Callback released = std::move(timer.callback);
    }
}

// Removes this very record: its tag may name a newer timer by now.
void TimerProxy::discard(TimerRecord& timer)
{
    auto it = _timers.find(timer.tag);
    if (it != _timers.end() && it->second == &timer)
        _timers.erase(it);
    timer.removed = true;
    ++pendingSweep_;
}

void TimerProxy::sweep()
{
    // The dead records leave walk_ before they are destroyed: a callback's
    // destructor may remove timers, and so come back here.
    std::vector<std::unique_ptr<TimerRecord>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < walk_.size(); ++i) {
        std::unique_ptr<TimerRecord>& timer = walk_[i];
        if (!timer->removed && timer->_status != TimerStatus::FINISH) {
            if (kept != i)
                walk_[kept] = std::move(timer);
            ++kept;
            continue;
        }
        auto it = _timers.find(timer->tag);
        if (it != _timers.end() && it->second == timer.get())
            _timers.erase(it);
        dead.push_back(std::move(timer));
    }
    walk_.resize(kept);
    pendingSweep_ = 0;
    dead.clear();
}

rt::Value loadTimerProxy(rt::Runtime& rt)
{
    auto status = rt::Table::make();
    for (auto [key, value] : {std::pair{"INIT", TimerStatus::INIT}, std::pair{"DELAY", TimerStatus::DELAY},
                              std::pair{"RUNNING", TimerStatus::RUNNING}, std::pair{"FINISH", TimerStatus::FINISH}})
        status->set(key, timerStatusText(value));
    rt.setGlobal("TIMER_STATUS", status);
    return defineComponent<TimerProxy, Proxy>("TimerProxy");
}

}  // namespace layer
