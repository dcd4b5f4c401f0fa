#pragma once
// What the test mediators share: one listener for their entry event, lines
// under their tag, and the timer toolkit.

#include <memory>
#include <string>
#include <string_view>

#include "app/mediator/Mediator.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "runtime/Runtime.h"

namespace layer {

class TestCaseMediator : public Mediator {
public:
    // `tag` starts every line the test prints; `entryEvent` starts its script.
    TestCaseMediator(rt::Runtime& rt, std::string_view tag, std::string_view entryEvent)
        : Mediator(rt), tag_(tag), entryEvent_(entryEvent)
    {}

    // Hears the entry event, which runs `onEntry`.
    void init() override;

    // The timer toolkit under the proxy registry key TIMER, or null.
    std::shared_ptr<TimerProxy> getTimerProxy() const;

protected:
    // Plays the test's script; every raise of the entry event plays it again.
    virtual void onEntry() = 0;
    // Prints the tag followed by `text`.
    void say(std::string_view text) const;
    // The timer toolkit; its absence fails an assertion.
    TimerProxy& timers() const;

private:
    std::string_view tag_;
    std::string_view entryEvent_;
};

}  // namespace layer
