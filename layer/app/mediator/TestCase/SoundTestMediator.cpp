/*
 * Runs the sound test as chains of timers: a step prints a line, raises a sound event and, where
 * another step follows, starts that step's timer. Playing, volume and silence are separate chains
 * begun at entry, beside a repeating timer for the effects. Delays within a chain add up, because
 * a timer starts only when the step before it runs.
 */
#include "app/mediator/TestCase/SoundTestMediator.h"

#include "app/event/SoundEvent.h"
#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"
#include "packages/framebase/LogUtils.h"

namespace layer {

namespace E = SoundEvents;

SoundTestMediator::SoundTestMediator(rt::Runtime& rt)
    : TestCaseMediator(rt, "<SoundTestMediator |", TesterEvents::SOUND_TEST_ENTRY)
{}

std::string SoundTestMediator::timerTag(std::string_view name) { return "sound_test_mediator_" + std::string(name); }

void SoundTestMediator::start(std::string_view name, std::optional<double> interval, TimerProxy::Callback callback,
                              std::optional<double> times, std::optional<double> delay)
{
    // An empty interval, count or delay is handed on empty, which leaves the choice to the
    // toolkit.
    timers().addTimer(timerTag(name), std::move(callback), interval, times, delay);
}

void SoundTestMediator::onEntry()
{
    say("start Sount TestCase.");
    start("playFunc", std::nullopt, [this] { playFunc(); });
    start("incBgVol", 3.0, [this] { incBgVol(); });
    start("silenceEnableFunc", 4.0, [this] { silenceEnableFunc(); });
    // Shared so that the count lasts from fire to fire; another entry event makes a new one and
    // numbers its effects from 1 again.
    auto fires = std::make_shared<int>(0);
    // The delay of 25 comes before the first interval, so the six fires fall at 26, 27 and on to
    // 31 seconds.
    start(
        "playEffect", 1.0, [this, fires] { playEffect(++*fires); }, kEffects, 25.0);
}

void SoundTestMediator::playFunc()
{
    say("playFunc - called.");
    dispatchEvent(E::PLAY_BACKGROUND, {kBackgroundId, false});
    // Counted from the start of the music: pause at 5, resume at 5 + 10 = 15, stop at 15 + 20 = 35
    // seconds.
    start("pauseFunc", 5.0, [this] { pauseFunc(); });
}

void SoundTestMediator::incBgVol()
{
    say("incBgVol - called.");
    dispatchEvent(E::CHANGE_BACKGROUND_VOLUME, {1.0});
    start("decBgVol", 20.0, [this] { decBgVol(); });
}

void SoundTestMediator::silenceEnableFunc()
{
    say("silenceEnableFunc - called.");
    dispatchEvent(E::CHANGE_SILENCE, {true});
    // Silence lasts from 4 to 4 + 14 = 18 seconds, so the pause and the resume both happen under
    // it.
    start("silenceDisableFunc", 14.0, [this] { silenceDisableFunc(); });
}

void SoundTestMediator::pauseFunc()
{
    say("pauseFunc - called.");
    dispatchEvent(E::PAUSE_BACKGROUND, {kBackgroundId});
    start("resumeFunc", 10.0, [this] { resumeFunc(); });
}

void SoundTestMediator::resumeFunc()
{
    say("resumeFunc - called.");
    dispatchEvent(E::RESUME_BACKGROUND, {kBackgroundId});
    start("stopFunc", 20.0, [this] { stopFunc(); });
}

void SoundTestMediator::silenceDisableFunc()
{
    say("silenceDisableFunc - called.");
    dispatchEvent(E::CHANGE_SILENCE, {false});
}

void SoundTestMediator::decBgVol()
{
    say("decBgVol - called.");
    dispatchEvent(E::CHANGE_BACKGROUND_VOLUME, {0.1});
}

// Fire n plays effect 20000 + n - 1, the second one looping, at a random volume.
void SoundTestMediator::playEffect(int fire)
{
    say(formatText("playEffect -- called(%dtimes)", fire));
    dispatchEvent(E::PLAY_EFFECT, {kFirstEffectId + fire - 1, fire == 2});
    dispatchEvent(E::CHANGE_EFFECT_VOLUME, {rt_.randomNumber()});
    // The looping effect needs a stop of its own. Fire 2 comes at 27 seconds, so the stop comes at
    // 47, as the last step.
    if (fire == 2)
        start("stopEffectByIndex", 20.0, [this] { stopEffectByIndex(); });
}

void SoundTestMediator::stopFunc()
{
    say("stopFunc - called");
    dispatchEvent(E::STOP_BACKGROUND, {kBackgroundId});
}

void SoundTestMediator::stopEffectByIndex()
{
    say(formatText("stopEffectByIndex - called(%d)", 1));
    // Must be the id that fire 2 played: 20000 + 2 - 1 = 20001.
    dispatchEvent(E::STOP_EFFECT, {kFirstEffectId + 1});
}

rt::Value loadSoundTestMediator(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.TesterEvent");
    rt.require("app.event.SoundEvent");
    return defineComponent<SoundTestMediator, Mediator>("SoundTestMediator");
}

}  // namespace layer
