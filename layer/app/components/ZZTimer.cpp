/*
 * Gives a bound object timers that run in TimerProxy and keeps track of which ones are its own.
 * add() makes a tag for each timer, registers it with the proxy and maps the id returned to the
 * caller to that tag; the lookups and removals by id go through this map. bind() must come before
 * add(), and unbinding or destruction removes the timers still listed.
 */
#include "app/components/ZZTimer.h"

#include "app/managers/ProxyManager.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {

ZZTimer::~ZZTimer() { removeAll(); }

std::shared_ptr<ZZTimer> ZZTimer::of(engine::Engine& engine, const engine::HostObject& object)
{
    return engine.components().get<ZZTimer>(object, kName);
}

void ZZTimer::bind(const engine::HostObject& object)
{
    // The support has counted this bind already.
    _majorIndex = rt_.engine().components().bindCount(kName);
    _indexTag = 1;
    _timerMap.clear();
    _target = object;
}

void ZZTimer::unbind(const engine::HostObject&)
{
    removeAll();
    _target = {};
    _indexTag = 1;
}

void ZZTimer::removeAll()
{
    // No cached proxy means that no timer was added or that the proxy is gone, so there is nothing
    // to remove and no lookup is made.
    if (auto proxy = _timerProxy.lock())
        for (const auto& [id, tag] : _timerMap)
            proxy->removeTimer(tag);
    _timerMap.clear();
}

std::shared_ptr<TimerProxy> ZZTimer::timerProxy()
{
    std::shared_ptr<TimerProxy> proxy = _timerProxy.lock();
    if (!proxy) {
        proxy = registeredProxy<TimerProxy>(rt_, "TIMER");
        if (!proxy)
            throw rt::AssertionError("FATAL: init TimerProxy failure.");
        _timerProxy = proxy;
    }
    return proxy;
}

ZZTimer::Added ZZTimer::add(Callback callback, std::optional<double> interval, std::optional<double> times,
                            std::optional<double> delay)
{
    engine::HostObject target = _target.lock();
    rt::check(static_cast<bool>(target), "<ZZTimer | addTimer - not bound to an object.");
    const std::shared_ptr<TimerProxy> proxy = timerProxy();

    // Taken after both checks, so a failed one uses up no id. With a major index of 3, the first
    // timer's tag is kTagPrefix followed by "3_1".
    const Id id = _indexTag++;
    std::string tag(kTagPrefix);
    tag += std::to_string(_majorIndex);
    tag += '_';
    tag += std::to_string(id);

    Callback fire;
    if (callback) {
        // The weak captures let a pending timer keep neither the object nor the proxy alive. Once
        // the object is gone, the callback is skipped and the timer is removed.
        fire = [object = _target, timers = _timerProxy, tag, callback = std::move(callback)] {
            if (!object.expired()) {
                callback();
            } else if (auto p = timers.lock()) {
                p->removeTimer(tag);
            }
        };
    }
    // An empty callback reaches TimerProxy, which refuses it. Only a timer
    // that was added gets an entry.
    if (proxy->addTimer(tag, std::move(fire), interval, times, delay) == std::optional<bool>(true))
        _timerMap.insert_or_assign(id, std::move(tag));
    // A refused timer gets an id too, for which hasTimer gives false.
    return {std::move(target), id};
}

ZZTimer::Added ZZTimer::addTimer(Callback callback, std::optional<double> interval, std::optional<double> times,
                                 std::optional<double> delay)
{
    return add(std::move(callback), interval, times, delay);
}

ZZTimer::Added ZZTimer::addTimerOnce(Callback callback, std::optional<double> delay)
{
    // The delay is passed as the interval: 2.0 here means an interval of 2.0 with no separate
    // delay.
    return add(std::move(callback), delay, std::nullopt, std::nullopt);
}

ZZTimer::Added ZZTimer::addTimerForever(Callback callback, std::optional<double> interval, std::optional<double> delay)
{
    return add(std::move(callback), interval, -1.0, delay);
}

bool ZZTimer::hasTimer(Id id) const
{
    auto it = _timerMap.find(id);
    if (it == _timerMap.end())
        return false;
    // The proxy decides, because a timer that ends there leaves its entry in the map.
    auto proxy = _timerProxy.lock();
    return proxy && proxy->hasTimer(it->second);
}

void ZZTimer::removeTimer(Id id)
{
    auto it = _timerMap.find(id);
    if (it == _timerMap.end())
        return;
    if (auto proxy = _timerProxy.lock())
        proxy->removeTimer(it->second);
    _timerMap.erase(it);
}

const std::string* ZZTimer::tagOf(Id id) const
{
    auto it = _timerMap.find(id);
    // Points into the map, so it is valid only until the entry is removed or the map is cleared.
    return it == _timerMap.end() ? nullptr : &it->second;
}

}  // namespace layer
