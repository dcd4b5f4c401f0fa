#pragma once
// The audio component test: a plain object bound to "zzaudio" plays music
// 10000 and, over two minutes, pauses, resumes, re-volumes, silences and
// stops it through its own operations.

#include <vector>

#include "app/mediator/TestCase/TestCaseMediator.h"
#include "runtime/Value.h"

namespace layer {

class ZZAudioComponentTestMediator : public TestCaseMediator {
public:
    static constexpr int kBackgroundId = 10000;

    explicit ZZAudioComponentTestMediator(rt::Runtime& rt);
    std::string_view className() const override { return "ZZAudioComponentTestMediator"; }

    // "ZZAudioComponentTestMediator:" + name.
    static std::string timerTag(std::string_view name);

protected:
    void onEntry() override;

private:
    // The objects bound so far; they stay bound.
    std::vector<rt::TablePtr> objects_;
};

// Module "app.mediator.TestCase.ZZAudioComponentTestMediator": the class definition.
rt::Value loadZZAudioComponentTestMediator(rt::Runtime& rt);

}  // namespace layer
