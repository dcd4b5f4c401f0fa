/*
 * Binds the timer and audio components to engine nodes and plain layer objects, and checks what
 * reaches the toolkit behind them. A timer call takes an id from its binding, builds a tag from
 * the binding number and that id, and hands the timer to the shared timer proxy, which calls back
 * as frames run. Audio requests travel through the facade to the sound proxy and the engine, while
 * volume and silence are read from and written to the sound proxy. The components module must be
 * loaded before anything can be bound, and the toolkit must exist before a bound component can do
 * its work. Unbinding, or the end of the object, must stop the binding's timers without touching
 * those of other bindings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/components/ZZAudio.h"
#include "app/components/ZZTimer.h"
#include "app/event/SoundEvent.h"
#include "engine/Node.h"
#include "layer/app/components/ToolkitFixture.h"
#include "layer/main.h"
#include "runtime/Error.h"

namespace {

using layer::ZZAudio;
using layer::ZZTimer;
using ::testing::ElementsAre;

// An object that is no engine node, used to show that a component can be bound to either kind.
struct LayerObject : rt::Object {};

// Booting is left to the tests, because some of them need a runtime in which only part of the
// toolkit is loaded.
class ComponentsTest : public testing_support::ToolkitTest {
protected:
    std::shared_ptr<ZZTimer> bindTimer(const engine::HostObject& object)
    {
        // The registry hands back a general component, and the cast gives null if another class is
        // registered under the name. A bind that fails with an error throws before the cast is
        // reached.
        return std::dynamic_pointer_cast<ZZTimer>(engine.components().bind(object, "zztimer"));
    }
    std::shared_ptr<ZZAudio> bindAudio(const engine::HostObject& object)
    {
        return std::dynamic_pointer_cast<ZZAudio>(engine.components().bind(object, "zzaudio"));
    }
    // Checks the full message, not just a part of it. Only rt::AssertionError is caught, so
    // another kind of exception leaves the helper and fails the test through gtest.
    template <class F>
    void expectError(F&& call, const std::string& message)
    {
        try {
            call();
            // Reached only when the call returned normally. Without it, a call that no longer
            // throws would pass unnoticed.
            ADD_FAILURE() << message << ": nothing thrown";
        } catch (const rt::AssertionError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
};

TEST_F(ComponentsTest, BootRegistersBothComponents)
{
    boot();
    EXPECT_TRUE(engine.components().isRegistered("zzaudio"));
    EXPECT_TRUE(engine.components().isRegistered("zztimer"));
    // Booting prints nothing, so a line found later in a test comes from the test's own actions.
    EXPECT_TRUE(lines.empty());
}

TEST_F(ComponentsTest, TheApplicationRegistersThemLastAndAReloadKeepsBindingsApart)
{
    // Watches the module's load: the managers must exist by then.
    bool managersFirst = false;
    // The wrapper has to be in place before the application starts. The capture copies the old
    // load function before the assignment replaces it, so the module still loads as usual. If the
    // module were never loaded, the flag would stay false and the check below would fail.
    for (rt::ModuleDef& def : rt.catalogue())
        if (def.name == "app.components.init")
            def.load = [&managersFirst, load = def.load](rt::Runtime& r) {
                managersFirst = r.hasGlobal("ProxyMgr") && r.hasGlobal("ControllerMgr");
                return load(r);
            };
    layer::loadFrameworkBase(rt);
    auto env = rt::Table::make();
    env->set("ZZENV_FIRSTRUNNING", 3);
    rt.setGlobal("zz_SysEnv", env);
    layer::main(rt);
    EXPECT_TRUE(managersFirst);
    ASSERT_TRUE(engine.components().isRegistered("zztimer"));

    auto before = engine::Node::create();
    int beforeFires = 0;
    // This binding is number 1 and its timer has id 1. It stays alive across the reload, so its
    // tag remains in use.
    bindTimer(before)->addTimerForever([&] { ++beforeFires; });
    layer::resetup(rt);  // loads the components module again
    auto after = engine::Node::create();
    auto timers = bindTimer(after);
    timers->addTimerForever([] {});
    // The binding number carries on at 2 after the reload. Had it started again at 1, the new
    // timer's tag would equal the one that the older binding still uses.
    EXPECT_EQ(*timers->tagOf(1), "zztimer_component_2_1");
    // Removes id 1 of the new binding only. The older binding also has an id 1, which must go on
    // firing in both frames.
    timers->removeTimer(1);
    frames(2);
    EXPECT_EQ(beforeFires, 2);
    EXPECT_TRUE(ZZTimer::of(engine, before)->hasTimer(1));
}

TEST_F(ComponentsTest, ClassesNeedTheirModule)
{
    rt.require("app.components.init");
    // After the unload the component names are still registered, but their classes are gone. The
    // bind therefore fails with the module's message.
    rt.unload("app.components.init");
    auto node = engine::Node::create();
    expectError([&] { bindTimer(node); }, "component 'zztimer': app.components.init is not loaded");
    // A failed bind must not leave a half-made binding behind.
    EXPECT_FALSE(engine.components().isBound(node, "zztimer"));
}

TEST_F(ComponentsTest, TwoBindingsGetTheirOwnIdsAndTags)
{
    boot();
    auto node = engine::Node::create();
    auto object = std::make_shared<LayerObject>();
    auto first = bindTimer(node);
    auto second = bindTimer(object);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ZZTimer::of(engine, node), first);

    int firstFires = 0, secondFires = 0;
    // An add returns the bound object together with the id. Ids count from 1 within a binding, so
    // both calls give 1, and only the binding number keeps the tags apart.
    const auto [firstObject, firstId] = first->addTimerForever([&] { ++firstFires; });
    const auto [secondObject, secondId] = second->addTimerForever([&] { ++secondFires; });
    EXPECT_EQ(firstObject.as<engine::Node>(), node);
    EXPECT_EQ(secondObject.as<LayerObject>(), object);
    EXPECT_EQ(firstId, 1);
    EXPECT_EQ(secondId, 1);
    EXPECT_EQ(*first->tagOf(1), "zztimer_component_1_1");
    EXPECT_EQ(*second->tagOf(1), "zztimer_component_2_1");
    EXPECT_TRUE(timerProxy()->hasTimer("zztimer_component_2_1"));

    // Removed before the first frame, so its callback must never run, while the second binding's
    // id 1 fires in both frames.
    first->removeTimer(1);
    frames(2);
    EXPECT_EQ(firstFires, 0);
    EXPECT_EQ(secondFires, 2);
    EXPECT_FALSE(first->hasTimer(1));
    EXPECT_TRUE(second->hasTimer(1));
}

TEST_F(ComponentsTest, AddOperationsPassTheirArgumentsAndUseUpIds)
{
    boot();
    auto node = engine::Node::create();
    auto timers = bindTimer(node);
    std::vector<std::string> fires;
    // The callbacks hold this variable by reference and so record the frame in which they fire,
    // not the one in which they were added. The loop below must count with this same variable.
    int frame = 0;
    auto note
        = [&](const char* what) { return [&fires, &frame, what] { fires.push_back(what + std::to_string(frame)); }; };

    EXPECT_EQ(timers->addTimer(note("twice@"), 0.5, 2.0).second, 1);
    EXPECT_EQ(timers->addTimerOnce(note("once@"), 0.75).second, 2);  // the delay is the interval
    EXPECT_EQ(timers->addTimerForever(note("ever@"), 1.0, 0.25).second, 3);
    // Refused by the toolkit: the id is used up all the same.
    EXPECT_EQ(timers->addTimer(note("never@"), 0.0, 0.0).second, 4);
    EXPECT_TRUE(printed("<TimerProxy | addTimer - times error with 0"));
    EXPECT_FALSE(timers->hasTimer(4));
    EXPECT_EQ(timers->addTimer(note("five@")).second, 5);

    // A frame is 0.25 s long. The interval of 0.5 s fires in frames 2 and 4, the single delay of
    // 0.75 s in frame 3, and the timer without further arguments in frame 1.
    for (frame = 1; frame <= 9; ++frame)
        frames(1);
    // ever: delay ends in frame 1, fires every 4 frames after.
    EXPECT_THAT(fires, ElementsAre("five@1", "twice@2", "once@3", "twice@4", "ever@5", "ever@9"));
    // The endless timer is still there after nine frames, while id 1 has used up its two fires and
    // is gone.
    EXPECT_TRUE(timers->hasTimer(3));
    EXPECT_FALSE(timers->hasTimer(1));
}

TEST_F(ComponentsTest, TimersTheToolkitRefusesLeaveNoTag)
{
    boot();
    auto node = engine::Node::create();
    auto timers = bindTimer(node);
    // A times value of 0 is refused without an exception: the caller still gets an id, but no tag
    // is stored for it.
    EXPECT_EQ(timers->addTimer([] {}, 0.0, 0.0).second, 1);
    EXPECT_EQ(timers->tagOf(1), nullptr);
    // NaN as the interval and, below, an empty callback are refused with an exception instead.
    // These calls use up ids 2 and 3 all the same, which is why the next good timer gets 4.
    expectError([&] { timers->addTimer([] {}, std::nan("")); }, "Timer argument error.");
    EXPECT_EQ(timers->tagOf(2), nullptr);
    expectError([&] { timers->addTimer({}); }, "Timer callback error.");
    EXPECT_EQ(timers->tagOf(3), nullptr);
    EXPECT_EQ(timers->addTimer([] {}).second, 4);
    EXPECT_EQ(*timers->tagOf(4), "zztimer_component_1_4");
}

TEST_F(ComponentsTest, HasAndRemoveOnlyKnowTheirOwnIds)
{
    boot();
    auto node = engine::Node::create();
    auto timers = bindTimer(node);
    EXPECT_FALSE(timers->hasTimer(1));  // never handed out
    // Removing an id that was never handed out does nothing and does not use the id up: the next
    // timer still gets 1.
    timers->removeTimer(1);
    timers->addTimerForever([] {});
    EXPECT_TRUE(timers->hasTimer(1));
    EXPECT_FALSE(timers->hasTimer(2));
    // Ids start at 1, so 0 can never name a timer.
    EXPECT_FALSE(timers->hasTimer(0));
    timers->removeTimer(1);
    EXPECT_FALSE(timers->hasTimer(1));
    timers->removeTimer(1);  // already removed
    EXPECT_EQ(timerProxy()->timerCount(), 0u);
}

TEST_F(ComponentsTest, UnbindStopsEveryTimerOfTheBinding)
{
    boot();
    auto node = engine::Node::create();
    auto timers = bindTimer(node);
    int fires = 0;
    timers->addTimerForever([&] { ++fires; });
    // Its first fire would come in frame 2, so the single frame before the unbind counts only the
    // endless timer. The four frames afterwards would let both fire.
    timers->addTimer([&] { ++fires; }, 0.5, 3.0);
    frames(1);
    EXPECT_EQ(fires, 1);
    engine.components().unbind(node, "zztimer");
    frames(4);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(timerProxy()->timerCount(), 0u);
    // The registry no longer finds the component, although the test still holds the instance.
    EXPECT_EQ(ZZTimer::of(engine, node), nullptr);
    // A held instance is no longer bound.
    expectError([&] { timers->addTimer([] {}); }, "<ZZTimer | addTimer - not bound to an object.");

    // A new binding of the same object counts as another binding.
    auto again = bindTimer(node);
    again->addTimer([] {});
    // The id starts again at 1, but the binding number moves on to 2 even for the same node, so a
    // tag of the ended binding is not used again.
    EXPECT_EQ(*again->tagOf(1), "zztimer_component_2_1");
}

TEST_F(ComponentsTest, TimersOfAGoneObjectEndWithoutCallingBack)
{
    boot();
    auto node = engine::Node::create();
    auto timers = bindTimer(node);
    int fires = 0;
    timers->addTimerForever([&] { ++fires; });
    frames(1);
    // Drops the test's only reference to the node. The test still holds the component, so this
    // also shows that a component does not keep its object alive.
    node.reset();
    frames(2);
    EXPECT_EQ(fires, 1);
    // The timer has to leave the proxy as well. Merely skipping its callback would leave a dead
    // entry behind.
    EXPECT_EQ(timerProxy()->timerCount(), 0u);
}

TEST_F(ComponentsTest, CallbackMayUnbindItsOwnComponent)
{
    boot();
    auto node = engine::Node::create();
    auto timers = bindTimer(node);
    int fires = 0;
    timers->addTimerForever([&] {
        ++fires;
        engine.components().unbind(node, "zztimer");
    });
    // Gives up the test's own reference, so that the unbind inside the callback may release the
    // component while one of its timers is still firing.
    timers.reset();
    frames(3);
    EXPECT_EQ(fires, 1);
}

TEST_F(ComponentsTest, MissingToolkitsAreFatal)
{
    // Components registered, but neither facade nor proxies exist.
    rt.require("app.components.init");
    auto node = engine::Node::create();
    // The bind itself succeeds, since it needs only the registration. The proxy is looked up when
    // the first timer is added.
    expectError([&] { bindTimer(node)->addTimer([] {}); }, "FATAL: init TimerProxy failure.");
    auto audio = bindAudio(node);
    expectError([&] { audio->playEffect(20000); }, "FATAL: init ZZFacade failure.");
    expectError([&] { audio->getEffectVolume(); }, "FATAL: init SoundProxy failure.");
    rt.require("app.managers.ZZFacade");
    // The facade alone is not enough here: reading or setting volume and silence goes to the sound
    // proxy directly, unlike the play and stop requests.
    expectError([&] { audio->setSilence(); }, "FATAL: init SoundProxy failure.");
    EXPECT_NO_THROW(audio->stopEffect(20000));  // requests need only the facade
}

TEST_F(ComponentsTest, AudioRequestsReturnTheObjectAndReachTheToolkit)
{
    boot();
    auto object = std::make_shared<LayerObject>();
    auto audio = bindAudio(object);
    EXPECT_EQ(ZZAudio::of(engine, object), audio);
    EXPECT_EQ(audio->playBackgroundMusic(10000, true).as<LayerObject>(), object);
    EXPECT_EQ(audio->playEffect(20000).as<LayerObject>(), object);
    auto proxy = soundProxy();
    // An ASSERT, because the lines below read element 0 of this list.
    ASSERT_EQ(proxy->backgroundCached().at(10000).size(), 1u);
    // The engine's id is kept in a copy, so the steps below can ask the engine itself about the
    // sound and do not depend on the proxy's cache.
    const auto music = proxy->backgroundCached().at(10000)[0].id;
    EXPECT_TRUE(proxy->backgroundCached().at(10000)[0].loop);
    EXPECT_FALSE(proxy->effectCached().at(20000)[0].loop);

    using State = engine::AudioEngine::AudioState;
    // The order of the steps matters: resuming shows an effect only after the pause, and the stop
    // comes last because it ends the sound. Each operation must also return the bound object.
    const struct {
        engine::HostObject (ZZAudio::*operation)(const rt::Value&);
        State state;
    } steps[] = {
        {&ZZAudio::pauseBackgroundMusic, State::Paused},
        {&ZZAudio::resumeBackgroundMusic, State::Playing},
        {&ZZAudio::stopBackgroundMusic, State::Stopped},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(((*audio).*step.operation)(10000), engine::HostObject(object));
        EXPECT_EQ(engine.audio().getState(music), step.state);
    }
    const auto effect = proxy->effectCached().at(20000)[0].id;
    audio->pauseEffect(20000);
    EXPECT_EQ(engine.audio().getState(effect), State::Paused);
    audio->resumeEffect(20000);
    audio->stopEffect(20000);
    EXPECT_EQ(engine.audio().getState(effect), State::Stopped);
}

TEST_F(ComponentsTest, AudioSettersReturnTheObjectAndTheOldValue)
{
    boot();
    auto node = engine::Node::create();
    auto audio = bindAudio(node);

    // The second value is the volume before the call, here the starting value of 0.5.
    const auto [object, before] = audio->setBackgroundVolume(1.0);
    EXPECT_EQ(object.as<engine::Node>(), node);
    EXPECT_DOUBLE_EQ(before, 0.5);
    EXPECT_DOUBLE_EQ(audio->getBackgroundVolume(), 1.0);

    EXPECT_DOUBLE_EQ(audio->setEffectVolume(0.25).second, 0.5);
    // 2.0 is above the range and is stored as 1.0, as the getter shows. The value returned is
    // still the previous 0.25.
    EXPECT_DOUBLE_EQ(audio->setEffectVolume(2.0).second, 0.25);
    EXPECT_DOUBLE_EQ(audio->getEffectVolume(), 1.0);

    // Without an argument setSilence turns the silence on, and the old state comes back as false.
    const auto [silenced, wasSilent] = audio->setSilence();
    EXPECT_EQ(silenced, engine::HostObject(node));
    EXPECT_FALSE(wasSilent);
    EXPECT_TRUE(audio->isSilence());
    EXPECT_TRUE(audio->setSilence(false).second);
    EXPECT_FALSE(audio->isSilence());

    // A request without its argument travels as it is: the controller's line.
    audio->playEffect(rt::Value());
    EXPECT_TRUE(printed("<SoundController | onPlayEffectEvent | call without argument."));
    // A setter checks its argument itself and throws on text, whereas the missing argument above
    // was passed on and only led to a printed line.
    EXPECT_THROW(audio->setBackgroundVolume("loud"), rt::AssertionError);

    engine.components().unbind(node, "zzaudio");
    // A request has to return the bound object, so it fails once the component is unbound. The
    // volume of 1.0 set earlier survives, because the sound proxy holds it and not the component.
    expectError([&] { audio->playEffect(20000); }, "<ZZAudio | playEffect - not bound to an object.");
    EXPECT_DOUBLE_EQ(audio->getBackgroundVolume(), 1.0);  // getters need no object
}

}  // namespace
