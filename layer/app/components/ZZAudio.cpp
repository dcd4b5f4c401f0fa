/*
 * Turns calls on a bound object into sound events raised on the facade. Play, pause, resume and
 * stop go through request(), while the volume and silence setters first read the old value from
 * SoundProxy. Both paths call target() before anything else, so an unbound component raises no
 * event. The facade and the proxy are looked up at first need and need not exist when the
 * component is bound.
 */
#include "app/components/ZZAudio.h"

#include <string>

#include "app/event/SoundEvent.h"
#include "app/managers/ProxyManager.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {

std::shared_ptr<ZZAudio> ZZAudio::of(engine::Engine& engine, const engine::HostObject& object)
{
    return engine.components().get<ZZAudio>(object, kName);
}

// Returns a strong reference, so the object stays alive through the dispatch that follows, even if
// a listener lets go of it.
engine::HostObject ZZAudio::target(std::string_view operation) const
{
    engine::HostObject object = _target.lock();
    if (!object)
        throw rt::AssertionError("<ZZAudio | " + std::string(operation) + " - not bound to an object.");
    return object;
}

// Only a weak reference is cached, so the component does not prolong the facade's life. Once it
// has expired, the global is looked up again; a failed lookup caches nothing, so a later call can
// still succeed.
std::shared_ptr<ZZFacade> ZZAudio::facade()
{
    std::shared_ptr<ZZFacade> found = _facade.lock();
    if (!found) {
        found = rt_.globalObject<ZZFacade>("ZZFacade");
        if (!found)
            throw rt::AssertionError("FATAL: init ZZFacade failure.");
        _facade = found;
    }
    return found;
}

// Cached in the same way as the facade, with the proxy registered under "SOUND".
std::shared_ptr<SoundProxy> ZZAudio::soundProxy()
{
    std::shared_ptr<SoundProxy> found = _soundProxy.lock();
    if (!found) {
        found = registeredProxy<SoundProxy>(rt_, "SOUND");
        if (!found)
            throw rt::AssertionError("FATAL: init SoundProxy failure.");
        _soundProxy = found;
    }
    return found;
}

// `operation` serves only the assertion text of target().
engine::HostObject ZZAudio::request(std::string_view operation, const char* eventName, rt::ValueList args)
{
    engine::HostObject object = target(operation);
    facade()->dispatchCustomEvent(eventName, std::move(args));
    return object;
}

engine::HostObject ZZAudio::playBackgroundMusic(const rt::Value& audioId, const rt::Value& loop)
{
    // An omitted loop still travels, as an empty second argument.
    return request("playBackgroundMusic", SoundEvents::PLAY_BACKGROUND, {audioId, loop});
}

engine::HostObject ZZAudio::pauseBackgroundMusic(const rt::Value& audioId)
{
    return request("pauseBackgroundMusic", SoundEvents::PAUSE_BACKGROUND, {audioId});
}

engine::HostObject ZZAudio::resumeBackgroundMusic(const rt::Value& audioId)
{
    return request("resumeBackgroundMusic", SoundEvents::RESUME_BACKGROUND, {audioId});
}

engine::HostObject ZZAudio::stopBackgroundMusic(const rt::Value& audioId)
{
    return request("stopBackgroundMusic", SoundEvents::STOP_BACKGROUND, {audioId});
}

engine::HostObject ZZAudio::playEffect(const rt::Value& audioId, const rt::Value& loop)
{
    return request("playEffect", SoundEvents::PLAY_EFFECT, {audioId, loop});
}

engine::HostObject ZZAudio::pauseEffect(const rt::Value& audioId)
{
    return request("pauseEffect", SoundEvents::PAUSE_EFFECT, {audioId});
}

engine::HostObject ZZAudio::resumeEffect(const rt::Value& audioId)
{
    return request("resumeEffect", SoundEvents::RESUME_EFFECT, {audioId});
}

engine::HostObject ZZAudio::stopEffect(const rt::Value& audioId)
{
    return request("stopEffect", SoundEvents::STOP_EFFECT, {audioId});
}

ZZAudio::Changed<double> ZZAudio::setBackgroundVolume(const rt::Value& newvol)
{
    engine::HostObject object = target("setBackgroundVolume");
    // Read before the dispatch, as a listener may change the volume during it: going from 0.5 to
    // 0.8, the caller gets 0.5 back.
    const double before = soundProxy()->getBackgroundVolume();
    facade()->dispatchCustomEvent(SoundEvents::CHANGE_BACKGROUND_VOLUME, {newvol});
    return {std::move(object), before};
}

ZZAudio::Changed<double> ZZAudio::setEffectVolume(const rt::Value& newvol)
{
    engine::HostObject object = target("setEffectVolume");
    const double before = soundProxy()->getEffectVolume();
    facade()->dispatchCustomEvent(SoundEvents::CHANGE_EFFECT_VOLUME, {newvol});
    return {std::move(object), before};
}

ZZAudio::Changed<bool> ZZAudio::setSilence(const rt::Value& enabled)
{
    engine::HostObject object = target("setSilence");
    const bool before = soundProxy()->isSilence();
    facade()->dispatchCustomEvent(SoundEvents::CHANGE_SILENCE, {enabled});
    return {std::move(object), before};
}

// The getters do not call target(), so they work on an unbound component too.
double ZZAudio::getBackgroundVolume() { return soundProxy()->getBackgroundVolume(); }
double ZZAudio::getEffectVolume() { return soundProxy()->getEffectVolume(); }
bool ZZAudio::isSilence() { return soundProxy()->isSilence(); }

}  // namespace layer
