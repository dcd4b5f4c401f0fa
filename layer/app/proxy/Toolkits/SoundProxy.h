#pragma once
// The sound toolkit's proxy: plays the registered sounds through the engine's
// audio engine, keeps every instance it started under its sound id, and holds
// the two volumes and the silence flag. A change of volume or silence is
// announced with the notice of SOUND_EVENTS; the controller hears it and has
// the proxy re-volume every kept instance.
//
// Every instance it starts reports its end to `audioFinishCallback`, so an
// instance that played out is forgotten and the caches do not grow with
// every effect that is never stopped.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/proxy/Proxy.h"
#include "app/proxy/Toolkits/SoundRegistry.h"
#include "engine/AudioEngine.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

struct SoundInstance {
    engine::AudioEngine::AudioId id;
    bool loop;
    std::string path;
};

class SoundProxy : public Proxy {
public:
    using Cache = std::map<std::int64_t, std::vector<SoundInstance>>;

    using Proxy::Proxy;
    std::string_view className() const override { return "SoundProxy"; }

    // Loads the sound registry.
    void init() override;

    // A sound id is looked up exactly: the text "10000" is not the id 10000.
    void playBackground(const rt::Value& id, bool loop = false);
    void pauseBackground(const rt::Value& id);
    void resumeBackground(const rt::Value& id);
    void stopBackground(const rt::Value& id);
    void playEffect(const rt::Value& id, bool loop = false);
    void pauseEffect(const rt::Value& id);
    void resumeEffect(const rt::Value& id);
    void stopEffect(const rt::Value& id);

    bool isSilence() const { return _silence; }
    // Anything but a boolean fails an assertion.
    void setSilence(const rt::Value& enabled);
    double getBackgroundVolume() const { return _backgroundVolume; }
    double getEffectVolume() const { return _effectVolume; }
    // Anything but a number (NaN included) fails an assertion; clamped to 0.0 to 1.0.
    void setBackgroundVolume(const rt::Value& newvol);
    void setEffectVolume(const rt::Value& newvol);

    // 0.0 while silent, else the volume.
    double getRuntimeBackgroundVolume() const { return _silence ? 0.0 : _backgroundVolume; }
    double getRuntimeEffectVolume() const { return _silence ? 0.0 : _effectVolume; }

    void backgroundVolumeChanged();
    void effectVolumeChanged();

    // Forgets, in every list of both caches, the first record of that engine
    // id that does not loop; a list left empty is dropped.
    void audioFinishCallback(engine::AudioEngine::AudioId audioId, const std::string& filePath);

    const Cache& backgroundCached() const { return _backgroundCached; }
    const Cache& effectCached() const { return _effectCached; }

private:
    struct Kind;
    void play(const Kind& kind, const rt::Value& id, bool loop);
    void each(Cache& cache, const rt::Value& id, void (engine::AudioEngine::*operation)(engine::AudioEngine::AudioId));
    void revolume(const Cache& cache, double volume);
    double clampVolume(const rt::Value& newvol, const char* operation) const;

    std::shared_ptr<const SoundRegistry> _soundRegistry;
    double _backgroundVolume = 0.5;
    double _effectVolume = 0.5;
    bool _silence = false;
    Cache _backgroundCached;
    Cache _effectCached;
};

// Module "app.proxy.Toolkits.SoundProxy": the class definition.
rt::Value loadSoundProxy(rt::Runtime& rt);

}  // namespace layer
