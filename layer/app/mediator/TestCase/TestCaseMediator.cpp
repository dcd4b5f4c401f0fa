/*
 * Ties a test's script to its entry event and gives the script its tools: console lines under the
 * test's tag, and the timer toolkit, looked up in the proxy registry at each call.
 */
#include "app/mediator/TestCase/TestCaseMediator.h"

#include <string>

#include "app/managers/ComponentSupport.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

void TestCaseMediator::init()
{
    registerEventListener(entryEvent_, [this](engine::EventCustom&) { onEntry(); });
}

std::shared_ptr<TimerProxy> TestCaseMediator::getTimerProxy() const
{
    // A proxy of another class under the key also gives null.
    return std::dynamic_pointer_cast<TimerProxy>(getProxy(detail::registryValue(getProxyRegistry(), "TIMER")));
}

void TestCaseMediator::say(std::string_view text) const
{
    std::string line(tag_);
    line += text;
    rt_.engine().console().print(line);
}

TimerProxy& TestCaseMediator::timers() const
{
    const auto found = getTimerProxy();
    check(found != nullptr, "TestCaseMediator", "timers", "the timer toolkit is not registered");
    return *found;
}

}  // namespace layer
