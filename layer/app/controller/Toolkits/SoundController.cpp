/*
 * Translates sound events into calls on SoundProxy. `init` builds the ten request listeners from
 * small lambdas: `play` and `take` each wrap a member function pointer and hand it to `require`,
 * which adds the argument check and the proxy lookup. The four other listeners need no argument
 * and are registered directly. An event that finds no proxy ends without a call.
 */
#include "app/controller/Toolkits/SoundController.h"

#include "app/event/SoundEvent.h"
#include "app/managers/ComponentClass.h"
#include "app/proxy/Toolkits/SoundProxy.h"
#include "engine/Engine.h"

namespace layer {
namespace {

// A position past the end of the userdata gives the shared nil, so callers need not check the
// count: with one argument sent, `arg(event, 1)` is nil. The reference may point into the event
// and must not outlive it.
const rt::Value& arg(const engine::EventCustom& event, std::size_t k)
{
    return k < event.userdata.size() ? event.userdata[k] : rt::kNil;
}

}  // namespace

std::shared_ptr<SoundProxy> SoundController::getSoundProxy() const
{
    const rt::TablePtr registry = getProxyRegistry();
    if (!registry)
        return nullptr;
    return std::dynamic_pointer_cast<SoundProxy>(getProxy(registry->get("SOUND")));
}

void SoundController::init()
{
    rt_.require("app.event.SoundEvent");
    using namespace SoundEvents;
    using Play = void (SoundProxy::*)(const rt::Value&, bool);
    using Take = void (SoundProxy::*)(const rt::Value&);

    // A request whose first argument is required: the line when it is absent.
    auto require = [this](const char* eventName, const char* line, auto handle) {
        // The listener runs after `init` has returned, so it copies `line` and `handle`; captured
        // by reference they would dangle. The pointer `line` stays valid because it points to a
        // string literal.
        registerEventListener(eventName, [this, line, handle](engine::EventCustom& event) {
            const rt::Value& first = arg(event, 0);
            // Only nil counts as absent; false or 0 is passed on to the proxy.
            if (first.isNil()) {
                rt_.engine().console().print(line);
                return;
            }
            if (auto proxy = getSoundProxy())
                handle(*proxy, event);
        });
    };
    // `require` is captured by reference, which holds because `play` is called only within `init`;
    // the member pointer that goes into the listener is copied.
    auto play = [&](const char* eventName, const char* line, Play operation) {
        require(eventName, line, [operation](SoundProxy& proxy, engine::EventCustom& event) {
            (proxy.*operation)(arg(event, 0), arg(event, 1).truthy());
        });
    };
    auto take = [&](const char* eventName, const char* line, Take operation) {
        require(eventName, line,
                [operation](SoundProxy& proxy, engine::EventCustom& event) { (proxy.*operation)(arg(event, 0)); });
    };

    play(PLAY_BACKGROUND, "<SoundController | onPlayBackgroundEvent - call without argument.",
         &SoundProxy::playBackground);
    take(PAUSE_BACKGROUND, "<SoundController | onPauseBackgroundEvent - call without argument.",
         &SoundProxy::pauseBackground);
    take(RESUME_BACKGROUND, "<SoundController | onResumeBackgroundEvent | call without argument.",
         &SoundProxy::resumeBackground);
    take(STOP_BACKGROUND, "<SoundController | onStopBackgroundEvent | call without argument.",
         &SoundProxy::stopBackground);
    play(PLAY_EFFECT, "<SoundController | onPlayEffectEvent | call without argument.", &SoundProxy::playEffect);
    take(PAUSE_EFFECT, "<SoundController | onPauseEffectEvent | call without argument", &SoundProxy::pauseEffect);
    take(RESUME_EFFECT, "<SoundController | onResumeEffectEvent | call without argument.", &SoundProxy::resumeEffect);
    take(STOP_EFFECT, "<SoundController | onStopEffectEvent | call without argument.", &SoundProxy::stopEffect);
    take(CHANGE_BACKGROUND_VOLUME,
         "<SoundController | onChangeBackgroundVolumeEvent - change background volume without argument.",
         &SoundProxy::setBackgroundVolume);
    take(CHANGE_EFFECT_VOLUME, "<SoundController | onChangeEffectVolumeEvent - change effect volume without argument.",
         &SoundProxy::setEffectVolume);

    // Without an argument the event means silence on; an explicit false reaches the proxy as it
    // is.
    registerEventListener(CHANGE_SILENCE, [this](engine::EventCustom& event) {
        const rt::Value& flag = arg(event, 0);
        if (auto proxy = getSoundProxy())
            proxy->setSilence(flag.isNil() ? rt::Value(true) : flag);
    });
    registerEventListener(BACKGROUND_VOLUME_CHANGED, [this](engine::EventCustom&) {
        if (auto proxy = getSoundProxy())
            proxy->backgroundVolumeChanged();
    });
    registerEventListener(EFFECT_VOLUME_CHANGED, [this](engine::EventCustom&) {
        if (auto proxy = getSoundProxy())
            proxy->effectVolumeChanged();
    });
    // A change of silence is handled as a change of both volumes, with one proxy lookup for the
    // two calls.
    registerEventListener(SILENCE_CHANGED, [this](engine::EventCustom&) {
        if (auto proxy = getSoundProxy()) {
            proxy->backgroundVolumeChanged();
            proxy->effectVolumeChanged();
        }
    });
}

rt::Value loadSoundController(rt::Runtime&) { return defineComponent<SoundController, Controller>("SoundController"); }

}  // namespace layer
