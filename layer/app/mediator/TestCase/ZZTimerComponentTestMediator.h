#pragma once
// The timer component test: two plain objects, host and ghostHost, bound to
// "zztimer", each with timers of its own under equal ids; each removes only
// its own endless timer.

#include <vector>

#include "app/mediator/TestCase/TestCaseMediator.h"
#include "runtime/Value.h"

namespace layer {

class ZZTimerComponentTestMediator : public TestCaseMediator {
public:
    explicit ZZTimerComponentTestMediator(rt::Runtime& rt);
    std::string_view className() const override { return "ZZTimerComponentTestMediator"; }

protected:
    void onEntry() override;

private:
    // The objects bound so far; they stay bound.
    std::vector<rt::TablePtr> objects_;
};

// Module "app.mediator.TestCase.ZZTimerComponentTestMediator": the class definition.
rt::Value loadZZTimerComponentTestMediator(rt::Runtime& rt);

}  // namespace layer
