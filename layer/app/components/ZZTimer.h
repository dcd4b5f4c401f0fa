#pragma once
// The timer component "zztimer": timers of its own for the object it is bound
// to, run by TimerProxy under tags that the component makes
// ("zztimer_component_<binding>_<id>"); the caller holds small ids instead.
//
// The binding number is the count of "zztimer" binds in the engine's component
// support, so tags of different bindings stay apart for the whole process,
// across reloads of the layer too.
//
// The timers hold the object weakly: once it is gone, its timers end at their
// next fire without calling back, and those left end when the component goes.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/proxy/Toolkits/TimerProxy.h"
#include "engine/Component.h"
#include "runtime/Runtime.h"

namespace engine {
class Engine;
}

namespace layer {

class ZZTimer : public engine::Component {
public:
    static constexpr std::string_view kName = "zztimer";
    static constexpr std::string_view kTagPrefix = "zztimer_component_";

    using Callback = TimerProxy::Callback;
    using Id = std::int64_t;
    // The bound object first, the new id second.
    using Added = std::pair<engine::HostObject, Id>;

    explicit ZZTimer(rt::Runtime& rt) : rt_(rt) {}
    ~ZZTimer() override;

    // The component bound to `object` under "zztimer", or null.
    static std::shared_ptr<ZZTimer> of(engine::Engine& engine, const engine::HostObject& object);

    void bind(const engine::HostObject& object) override;
    // Removes every timer of this binding.
    void unbind(const engine::HostObject& object) override;

    // The add operations use up an id even when TimerProxy refuses the timer.
    // Without a TimerProxy they fail with "FATAL: init TimerProxy failure.";
    // unbound, or bound to an object that is gone, with an assertion.
    Added addTimer(Callback callback, std::optional<double> interval = {}, std::optional<double> times = {},
                   std::optional<double> delay = {});
    // One fire, `delay` seconds from now.
    Added addTimerOnce(Callback callback, std::optional<double> delay = {});
    // Fires until removed.
    Added addTimerForever(Callback callback, std::optional<double> interval = {}, std::optional<double> delay = {});
    // False for an id that this binding did not hand out.
    bool hasTimer(Id id) const;
    // An id that this binding did not hand out, or removed already, does nothing.
    void removeTimer(Id id);

    std::uint64_t majorIndex() const { return _majorIndex; }
    // The tag of a handed-out id, or null.
    const std::string* tagOf(Id id) const;

private:
    std::shared_ptr<TimerProxy> timerProxy();
    Added add(Callback callback, std::optional<double> interval, std::optional<double> times,
              std::optional<double> delay);
    void removeAll();

    rt::Runtime& rt_;
    engine::WeakHostObject _target;
    std::uint64_t _majorIndex = 0;
    Id _indexTag = 1;
    std::map<Id, std::string> _timerMap;
    std::weak_ptr<TimerProxy> _timerProxy;
};

}  // namespace layer
