/*
 * Shows one toast as soon as the entry event arrives and leaves the other two to timers, whose
 * callbacks print a line and raise the toast event.
 */
#include "app/mediator/TestCase/SceneTestMediator.h"

#include "app/event/CommonEvent.h"
#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"

namespace layer {

SceneTestMediator::SceneTestMediator(rt::Runtime& rt)
    : TestCaseMediator(rt, "<SceneTestMediator | ", TesterEvents::SCENE_TEST_ENTRY)
{}

void SceneTestMediator::onEntry()
{
    say("start Scene TestCase.");
    dispatchEvent(CommonEvents::SHOW_TOAST, {"Hello World", 3.0});
    timers().addTimer(
        kDelayToastTag,
        [this] {
            say("delayToast - called.");
            dispatchEvent(CommonEvents::SHOW_TOAST, {"Delay_Toast"});
        },
        4.0);
    // One fire, at 2 + 4 = 6 seconds, because the delay comes before the interval. The toast shown
    // at 4 would stay until 9, so this one arrives while it is still up.
    timers().addTimer(
        kRaceToastTag,
        [this] {
            say("raceToast - called.");
            dispatchEvent(CommonEvents::SHOW_TOAST, {"Race_Toast"});
        },
        4.0, 1, 2.0);
}

rt::Value loadSceneTestMediator(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.TesterEvent");
    rt.require("app.event.CommonEvent");
    return defineComponent<SceneTestMediator, Mediator>("SceneTestMediator");
}

}  // namespace layer
