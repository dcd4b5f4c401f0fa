#include "app/proxy/Toolkits/SoundProxy.h"

#include <algorithm>
#include <cmath>

#include "app/event/SoundEvent.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

using AudioId = engine::AudioEngine::AudioId;

// What tells the background's play from the effect's.
struct SoundProxy::Kind {
    const char* operation;
    Cache SoundProxy::*cache;
    double (SoundProxy::*volume)() const;
    bool printsPath;
};

void SoundProxy::init()
{
    rt_.require("app.event.SoundEvent");
    _soundRegistry = rt_.require("app.proxy.Toolkits.SoundRegistry").as<SoundRegistry>();
    check(_soundRegistry != nullptr, "SoundProxy", "init", "the sound registry is missing");
}

void SoundProxy::play(const Kind& kind, const rt::Value& id, bool loop)
{
    engine::Console& console = rt_.engine().console();
    const std::string* path = _soundRegistry->find(id);
    if (!path) {
        console.print(std::string("<SoundProxy | ") + kind.operation + " - unsupported audio id("
                      + engine::escapeText(id.toString()) + ")");
        return;
    }
    if (kind.printsPath)
        console.print(*path);
    engine::AudioEngine& audio = rt_.engine().audio();
    const AudioId audioId = audio.play(*path, loop, static_cast<float>((this->*kind.volume)()));
    if (audioId == engine::AudioEngine::kInvalidAudioId) {
        console.print(std::string("<SoundProxy | ") + kind.operation + " with id(" + id.toString() + ") failure.");
        return;
    }
    std::weak_ptr<SoundProxy> self = std::static_pointer_cast<SoundProxy>(shared_from_this());
    audio.setFinishCallback(audioId, [self](AudioId finished, const std::string& file) {
        if (auto proxy = self.lock())
            proxy->audioFinishCallback(finished, file);
    });
    (this->*kind.cache)[*soundIdKey(id)].push_back({audioId, loop, *path});
}

void SoundProxy::each(Cache& cache, const rt::Value& id, void (engine::AudioEngine::*operation)(AudioId))
{
    const std::optional<std::int64_t> key = soundIdKey(id);
    if (!key)
        return;
    auto it = cache.find(*key);
    if (it == cache.end())
        return;
    engine::AudioEngine& audio = rt_.engine().audio();
    for (const SoundInstance& instance : it->second)
        if (instance.id != engine::AudioEngine::kInvalidAudioId)
            (audio.*operation)(instance.id);
}

void SoundProxy::playBackground(const rt::Value& id, bool loop)
{
    play({"playBackground", &SoundProxy::_backgroundCached, &SoundProxy::getRuntimeBackgroundVolume, true}, id, loop);
}

void SoundProxy::pauseBackground(const rt::Value& id) { each(_backgroundCached, id, &engine::AudioEngine::pause); }
void SoundProxy::resumeBackground(const rt::Value& id) { each(_backgroundCached, id, &engine::AudioEngine::resume); }

void SoundProxy::stopBackground(const rt::Value& id)
{
    each(_backgroundCached, id, &engine::AudioEngine::stop);
    if (auto key = soundIdKey(id))
        _backgroundCached.erase(*key);
}

void SoundProxy::playEffect(const rt::Value& id, bool loop)
{
    play({"playEffect", &SoundProxy::_effectCached, &SoundProxy::getRuntimeEffectVolume, false}, id, loop);
}

void SoundProxy::pauseEffect(const rt::Value& id) { each(_effectCached, id, &engine::AudioEngine::pause); }
void SoundProxy::resumeEffect(const rt::Value& id) { each(_effectCached, id, &engine::AudioEngine::resume); }

void SoundProxy::stopEffect(const rt::Value& id)
{
    each(_effectCached, id, &engine::AudioEngine::stop);
    if (auto key = soundIdKey(id))
        _effectCached.erase(*key);
}

void SoundProxy::setSilence(const rt::Value& enabled)
{
    const bool* flag = enabled.boolean();
    if (!flag)
        throw rt::AssertionError(diagnostic("SoundProxy", "setSilence", "enabled must be a boolean, got ")
                                 + std::string(enabled.typeName()));
    if (*flag == _silence)
        return;
    _silence = *flag;
    dispatchEvent(SoundEvents::SILENCE_CHANGED, {_silence});
}

double SoundProxy::clampVolume(const rt::Value& newvol, const char* operation) const
{
    if (!newvol.isNumber() || std::isnan(newvol.number()))
        throw rt::AssertionError(diagnostic("SoundProxy", operation, "newvol must be a number, got ")
                                 + (newvol.isNumber() ? "nan" : newvol.typeName()));
    return std::clamp(newvol.number(), 0.0, 1.0);
}

void SoundProxy::setBackgroundVolume(const rt::Value& newvol)
{
    const double volume = clampVolume(newvol, "setBackgroundVolume");
    if (volume == _backgroundVolume)
        return;
    _backgroundVolume = volume;
    dispatchEvent(SoundEvents::BACKGROUND_VOLUME_CHANGED, {volume});
}

void SoundProxy::setEffectVolume(const rt::Value& newvol)
{
    const double volume = clampVolume(newvol, "setEffectVolume");
    if (volume == _effectVolume)
        return;
    _effectVolume = volume;
    dispatchEvent(SoundEvents::EFFECT_VOLUME_CHANGED, {volume});
}

void SoundProxy::revolume(const Cache& cache, double volume)
{
    engine::AudioEngine& audio = rt_.engine().audio();
    for (const auto& [key, instances] : cache)
        for (const SoundInstance& instance : instances)
            if (instance.id != engine::AudioEngine::kInvalidAudioId)
                audio.setVolume(instance.id, static_cast<float>(volume));
}

void SoundProxy::backgroundVolumeChanged() { revolume(_backgroundCached, getRuntimeBackgroundVolume()); }
void SoundProxy::effectVolumeChanged() { revolume(_effectCached, getRuntimeEffectVolume()); }

void SoundProxy::audioFinishCallback(AudioId audioId, const std::string&)
{
    for (Cache* cache : {&_backgroundCached, &_effectCached}) {
        for (auto it = cache->begin(); it != cache->end();) {
            auto& list = it->second;
            auto found = std::find_if(list.begin(), list.end(),
                                      [audioId](const SoundInstance& s) { return s.id == audioId && !s.loop; });
            if (found != list.end())
                list.erase(found);
            it = list.empty() ? cache->erase(it) : std::next(it);
        }
    }
}

rt::Value loadSoundProxy(rt::Runtime&) { return defineComponent<SoundProxy, Proxy>("SoundProxy"); }

}  // namespace layer
