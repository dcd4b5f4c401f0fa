#pragma once
// The sound test: background music 10000 played, re-volumed, silenced,
// paused, resumed and stopped, and six effects from 20000 on, over the 47
// seconds after the entry event, all through SOUND_EVENTS.

#include <memory>
#include <optional>
#include <string>

#include "app/mediator/TestCase/TestCaseMediator.h"

namespace layer {

class SoundTestMediator : public TestCaseMediator {
public:
    static constexpr int kBackgroundId = 10000;
    static constexpr int kFirstEffectId = 20000;
    static constexpr int kEffects = 6;

    explicit SoundTestMediator(rt::Runtime& rt);
    std::string_view className() const override { return "SoundTestMediator"; }

    // "sound_test_mediator_" + name.
    static std::string timerTag(std::string_view name);

protected:
    // Starts "playFunc", "incBgVol", "silenceEnableFunc" and "playEffect";
    // the others start from their callbacks.
    void onEntry() override;

private:
    void start(std::string_view name, std::optional<double> interval, TimerProxy::Callback callback,
               std::optional<double> times = {}, std::optional<double> delay = {});
    void playFunc();
    void incBgVol();
    void silenceEnableFunc();
    void pauseFunc();
    void resumeFunc();
    void silenceDisableFunc();
    void decBgVol();
    void playEffect(int fire);
    void stopFunc();
    void stopEffectByIndex();
};

// Module "app.mediator.TestCase.SoundTestMediator": the class definition.
rt::Value loadSoundTestMediator(rt::Runtime& rt);

}  // namespace layer
