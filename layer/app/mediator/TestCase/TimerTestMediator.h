#pragma once
// The timer test: six timers of the timer toolkit with every kind of setting,
// one of which removes itself at its fourth fire.

#include <string>

#include "app/mediator/TestCase/TestCaseMediator.h"

namespace layer {

class TimerTestMediator : public TestCaseMediator {
public:
    explicit TimerTestMediator(rt::Runtime& rt);
    std::string_view className() const override { return "TimerTestMediator"; }

    // "TimerTestMediator_" + name.
    static std::string timerTag(std::string_view name);

protected:
    // "once", "forever", "several", "remove", "removeReferTo" and "minimum".
    void onEntry() override;
};

// Module "app.mediator.TestCase.TimerTestMediator": the class definition.
rt::Value loadTimerTestMediator(rt::Runtime& rt);

}  // namespace layer
