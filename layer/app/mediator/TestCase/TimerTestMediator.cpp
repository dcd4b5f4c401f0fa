/*
 * Sets six timers when the entry event arrives and prints a line at their fires, so that the
 * console shows how the toolkit treats intervals, counts, delays and removal. The counters are
 * shared pointers held by the callbacks, so they outlive onEntry and start from zero at each run.
 */
#include "app/mediator/TestCase/TimerTestMediator.h"

#include <array>
#include <memory>

#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"

namespace layer {

TimerTestMediator::TimerTestMediator(rt::Runtime& rt)
    : TestCaseMediator(rt, "<TimerTestMediator | ", TesterEvents::TIMER_TEST_ENTRY)
{}

std::string TimerTestMediator::timerTag(std::string_view name) { return "TimerTestMediator_" + std::string(name); }

void TimerTestMediator::onEntry()
{
    say("start Timer TestCase.");
    TimerProxy& t = timers();
    t.addTimer(
        timerTag("once"), [this] { say("onceTimer - "); }, 3);

    auto foreverFires = std::make_shared<int>(0);
    t.addTimer(
        timerTag("forever"),
        [this, foreverFires] {
            // The first fire comes at 4 + 2 = 6 seconds, after "once" was due at 3, so this line
            // shows whether the toolkit still lists a timer that has finished.
            if (++*foreverFires == 1)
                say(std::string("check onceTimer :\t") + (timers().hasTimer(timerTag("once")) ? "true" : "false"));
            say("foreverTime - " + std::to_string(*foreverFires));
        },
        2, -1, 4);

    auto severalFires = std::make_shared<int>(0);
    // Five fires, at 4, 8, 12, 16 and 20 seconds.
    t.addTimer(
        timerTag("several"), [this, severalFires] { say("severalTimer - " + std::to_string(++*severalFires)); }, 4, 5);

    // One callback for both, told apart by 1 and 2, with a count for each.
    auto removeFires = std::make_shared<std::array<int, 2>>();
    auto removeTimer = [this, removeFires](int which) {
        // `which` must be 1 or 2, as it picks the array slot; both counts begin at 0.
        const int fires = ++(*removeFires)[static_cast<std::size_t>(which - 1)];
        const std::string head = "removeTimer(" + std::to_string(which) + ") - timer";
        // Reached at 4 x 3 = 12 seconds. "removeReferTo" has the same settings but is never
        // removed here, so it runs to 7 x 3 = 21 and serves as the comparison.
        if (which == 1 && fires == 4) {
            say(head + "(" + timerTag("remove") + ") removed.");
            timers().removeTimer(timerTag("remove"));
        }
        say(head + std::to_string(fires));
    };
    t.addTimer(
        timerTag("remove"), [removeTimer] { removeTimer(1); }, 3, 7);
    t.addTimer(
        timerTag("removeReferTo"), [removeTimer] { removeTimer(2); }, 3, 7);

    t.addTimer(timerTag("minimum"), [this] { say("minimumTimer - called."); });
}

rt::Value loadTimerTestMediator(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.TesterEvent");
    return defineComponent<TimerTestMediator, Mediator>("TimerTestMediator");
}

}  // namespace layer
