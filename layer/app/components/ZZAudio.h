#pragma once
// The audio component "zzaudio": the requests of SOUND_EVENTS as operations of
// the object it is bound to. Requests go straight to the facade; the setters
// and getters read SoundProxy.

#include <memory>
#include <string_view>
#include <utility>

#include "app/managers/ZZFacade.h"
#include "app/proxy/Toolkits/SoundProxy.h"
#include "engine/Component.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace engine {
class Engine;
}

namespace layer {

class ZZAudio : public engine::Component {
public:
    static constexpr std::string_view kName = "zzaudio";

    // The bound object first, the value before the change second.
    template <class T>
    using Changed = std::pair<engine::HostObject, T>;

    explicit ZZAudio(rt::Runtime& rt) : rt_(rt) {}

    // The component bound to `object` under "zzaudio", or null.
    static std::shared_ptr<ZZAudio> of(engine::Engine& engine, const engine::HostObject& object);

    void bind(const engine::HostObject& object) override { _target = object; }
    void unbind(const engine::HostObject&) override { _target = {}; }

    // Each raises its request with its arguments as they came and returns the
    // bound object. Without a facade: "FATAL: init ZZFacade failure.";
    // unbound, or bound to an object that is gone: an assertion.
    engine::HostObject playBackgroundMusic(const rt::Value& audioId, const rt::Value& loop = {});
    engine::HostObject pauseBackgroundMusic(const rt::Value& audioId);
    engine::HostObject resumeBackgroundMusic(const rt::Value& audioId);
    engine::HostObject stopBackgroundMusic(const rt::Value& audioId);
    engine::HostObject playEffect(const rt::Value& audioId, const rt::Value& loop = {});
    engine::HostObject pauseEffect(const rt::Value& audioId);
    engine::HostObject resumeEffect(const rt::Value& audioId);
    engine::HostObject stopEffect(const rt::Value& audioId);

    // Each reads the value through the proxy, raises its change request and
    // returns the bound object and the value read. Without a sound proxy:
    // "FATAL: init SoundProxy failure.".
    Changed<double> setBackgroundVolume(const rt::Value& newvol);
    Changed<double> setEffectVolume(const rt::Value& newvol);
    // An absent flag travels as absent; the controller makes it true.
    Changed<bool> setSilence(const rt::Value& enabled = {});

    // The proxy's value alone.
    double getBackgroundVolume();
    double getEffectVolume();
    bool isSilence();

private:
    engine::HostObject target(std::string_view operation) const;
    std::shared_ptr<ZZFacade> facade();
    std::shared_ptr<SoundProxy> soundProxy();
    engine::HostObject request(std::string_view operation, const char* eventName, rt::ValueList args);

    rt::Runtime& rt_;
    engine::WeakHostObject _target;
    std::weak_ptr<ZZFacade> _facade;
    std::weak_ptr<SoundProxy> _soundProxy;
};

}  // namespace layer
