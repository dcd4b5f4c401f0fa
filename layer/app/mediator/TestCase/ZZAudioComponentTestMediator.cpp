/*
 * Binds a plain table to the audio component and calls the component directly, without sound
 * events. The entry event starts the music and sets all later steps at once as single timers, so
 * their times count from entry and not from the step before. The callbacks hold the component by
 * shared pointer, which keeps it alive until they have run.
 */
#include "app/mediator/TestCase/ZZAudioComponentTestMediator.h"

#include <memory>

#include "app/components/ZZAudio.h"
#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

const char* word(bool flag) { return flag ? "true" : "false"; }

}  // namespace

ZZAudioComponentTestMediator::ZZAudioComponentTestMediator(rt::Runtime& rt)
    : TestCaseMediator(rt, "<ZZAudioComponentTestMediator | ", TesterEvents::ZZAUDIO_COMPONENT_TEST_ENTRY)
{}

std::string ZZAudioComponentTestMediator::timerTag(std::string_view name)
{
    return "ZZAudioComponentTestMediator:" + std::string(name);
}

void ZZAudioComponentTestMediator::onEntry()
{
    auto object = rt::Table::make();
    // Keeps the table alive after this method returns. Another entry event adds a second table
    // beside the first.
    objects_.push_back(object);
    const auto audio = std::dynamic_pointer_cast<ZZAudio>(rt_.engine().components().bind(object, ZZAudio::kName));
    check(audio != nullptr, "ZZAudioComponentTestMediator", "onEntry", "the component zzaudio gave no audio component");
    audio->playBackgroundMusic(kBackgroundId, true);

    TimerProxy& t = timers();
    // Holding the toolkit by reference is enough, since this helper is used only within onEntry;
    // the callbacks it hands over must own what they use.
    const auto at = [&t](std::string_view name, double seconds, TimerProxy::Callback callback) {
        t.addTimer(timerTag(name), std::move(callback), seconds);
    };
    at("pauseBackground", 10, [audio] { audio->pauseBackgroundMusic(kBackgroundId); });
    at("resumeBackground", 20, [audio] { audio->resumeBackgroundMusic(kBackgroundId); });
    // The setter returns the old volume as the second part of its result. The new one is read back
    // from the component, so the line shows what it really holds and not just what was asked for.
    // The identifier only labels the lines.
    const auto volume = [this, audio](int identifier, double newvol) {
        const double old = audio->setBackgroundVolume(newvol).second;
        say(formatText("Identifier(%d) old Background Volume(%f)", identifier, old));
        say(formatText("Identifier(%d) new Background Volume(%f)", identifier, audio->getBackgroundVolume()));
    };
    at("setBackgroundVolume_1", 30, [volume] { volume(1, 1.0); });
    at("setBackgroundVolume-2", 50, [volume] { volume(2, 0.2); });
    const auto silence = [this, audio](int identifier, const rt::Value& enabled) {
        const bool old = audio->setSilence(enabled).second;
        say(formatText("Identifier(%d) old Silence is %s", identifier, word(old)));
        say(formatText("Identifier(%d) new Silence is %s", identifier, word(audio->isSilence())));
    };
    // Passes an empty value, not true, and the printed state shows how the component takes it; 5
    // seconds later the second call passes an explicit false.
    at("setSilence_1", 80, [silence] { silence(1, rt::Value()); });
    at("setSilence_2", 85, [silence] { silence(2, false); });
    at("stopBackground", 120, [audio] { audio->stopBackgroundMusic(kBackgroundId); });
}

rt::Value loadZZAudioComponentTestMediator(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.TesterEvent");
    return defineComponent<ZZAudioComponentTestMediator, Mediator>("ZZAudioComponentTestMediator");
}

}  // namespace layer
