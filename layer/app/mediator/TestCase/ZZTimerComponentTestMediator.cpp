/*
 * Binds two plain tables to timer components and gives each a single and an endless timer, plus a
 * counted one for the host. A later single timer removes each endless one by its id, through the
 * table it belongs to. The removals come at different times, which shows that the two sets of
 * timers are independent.
 */
#include "app/mediator/TestCase/ZZTimerComponentTestMediator.h"

#include <memory>
#include <string>

#include "app/components/ZZTimer.h"
#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// What a stop callback gets: the object's name, the id to remove and the object.
struct StopRecord {
    std::string name;
    // Only has meaning together with `object`, since the other object's component can use an equal
    // id.
    ZZTimer::Id id;
    // Weak because the record lives in a callback of this object's own timer; a shared pointer
    // there would let the timer keep its object alive.
    std::weak_ptr<rt::Table> object;
};

}  // namespace

ZZTimerComponentTestMediator::ZZTimerComponentTestMediator(rt::Runtime& rt)
    : TestCaseMediator(rt, "<ZZTimerComponentTestMediator | ", TesterEvents::ZZTIMER_COMPONENT_TEST_ENTRY)
{}

void ZZTimerComponentTestMediator::onEntry()
{
    const auto bound = [this] {
        auto object = rt::Table::make();
        objects_.push_back(object);
        auto timers = std::dynamic_pointer_cast<ZZTimer>(rt_.engine().components().bind(object, ZZTimer::kName));
        check(timers != nullptr, "ZZTimerComponentTestMediator", "onEntry",
              "the component zztimer gave no timer component");
        return std::make_pair(object, timers);
    };
    // The returned callback copies the name, because it runs long after the argument is gone.
    const auto once = [this](const std::string& name) {
        return [this, name] { say(formatText("timerOnce[%s] - called.", name)); };
    };
    const auto stop = [this](StopRecord record) {
        return [this, record] {
            say(formatText("stopForever[%s] - called(%d).", record.name, record.id));
            // The component is looked up again when the timer fires; if the object or its
            // component is gone, there is nothing to remove.
            if (const auto object = record.object.lock())
                if (const auto timers = ZZTimer::of(rt_.engine(), object))
                    timers->removeTimer(record.id);
        };
    };

    const auto [host, hostTimers] = bound();
    hostTimers->addTimerOnce(once("host"), 3.0);
    auto hostFires = std::make_shared<int>(0);
    // The id is the second part of the result and is needed for the stop timer below.
    const ZZTimer::Id hostForever
        = hostTimers
              ->addTimerForever(
                  [this, hostFires] { say(formatText("timerForever[%s] - called(%d).", "host", ++*hostFires)); }, 5.0)
              .second;
    // Fires at 5, 10 and on to 75 seconds, 15 in all, come before the stop; the one due at 80
    // falls together with it.
    hostTimers->addTimerOnce(stop({"host", hostForever, host}), 80);
    auto counted = std::make_shared<int>(0);
    // Ends by itself after ten fires, the last at 10 x 3 = 30 seconds, so it needs no stop.
    hostTimers->addTimer([this, counted] { say(formatText("timerCallback -- called(%d).", ++*counted)); }, 3.0, 10);

    const auto [ghost, ghostTimers] = bound();
    ghostTimers->addTimerOnce(once("ghostHost"), 10);
    auto ghostFires = std::make_shared<int>(0);
    const ZZTimer::Id ghostForever
        = ghostTimers
              ->addTimerForever(
                  [this, ghostFires] {
                      say(formatText("ghostTimerForever(%s) - called(%d).", "ghostHost", ++*ghostFires));
                  },
                  2, 20)
              .second;
    // Comes 40 seconds before the host's stop, so the host's endless timer must be seen to go on
    // after it.
    ghostTimers->addTimerOnce(stop({"ghostHost", ghostForever, ghost}), 40);
}

rt::Value loadZZTimerComponentTestMediator(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.TesterEvent");
    return defineComponent<ZZTimerComponentTestMediator, Mediator>("ZZTimerComponentTestMediator");
}

}  // namespace layer
