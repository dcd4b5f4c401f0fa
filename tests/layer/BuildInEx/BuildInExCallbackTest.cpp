// The exchange center's helpers that keep a callback for later refuse an
// empty one when it is given, and keep nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuildInEx/mediator/Bean/BIEntityAddrAdd.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using engine::KeyCode;
using ClickCallback = std::function<void(const std::shared_ptr<engine::Button>&)>;

class BuildInExCallbackTest : public testing_support::LayerTest {};

TEST_F(BuildInExCallbackTest, AnEmptyCallbackIsRefusedAndNothingIsKept)
{
    auto& director = engine.director();
    auto scene = engine::Scene::create();
    director.runWithScene(scene);
    auto node = engine::Node::create();
    scene->addChild(node);
    // One wait serves all the cases, so a begin that was refused but had already started it would
    // show in waiting() below.
    layer::biex::AnswerWait wait;
    // The third case expects imageButton's line from titledButton, because the title button hands
    // its callback on to imageButton, where the check is made.
    const struct {
        const char* line;
        std::function<void()> giveEmpty;
    } cases[] = {
        {"<BIEntityAddrAdd | listenForBackKey - onBack is empty",
         [&] { layer::listenForBackKey(rt, node, std::function<void()>()); }},
        {"<BuildInEx | imageButton - onClick is empty",
         [&] { layer::biex::imageButton(rt, "BuildInEx/btn_redHint.png", 1, ClickCallback()); }},
        {"<BuildInEx | imageButton - onClick is empty",
         [&] { layer::biex::titledButton(rt, "BuildInEx/btn_redHint.png", "OK", 20, 1, ClickCallback()); }},
        {"<AnswerWait | begin - onTimeout is empty", [&] { wait.begin(rt, node, std::function<void()>()); }},
    };
    auto& dispatcher = director.getEventDispatcher();
    auto& scheduler = director.getScheduler();
    // Both counts are taken before the first case and compared after each one, so a listener or
    // timer left by one case would also fail those after it.
    const std::size_t keyListeners = dispatcher.listenerCount(engine::EventListenerKeyboard::kListenerId);
    const std::size_t entries = scheduler.entryCount();
    for (const auto& c : cases) {
        try {
            c.giveEmpty();
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const rt::AssertionError& error) {
            // The whole line is compared, so the text of the assertion is part of what callers can
            // rely on.
            EXPECT_EQ(std::string(error.what()), c.line);
        }
        EXPECT_EQ(dispatcher.listenerCount(engine::EventListenerKeyboard::kListenerId), keyListeners) << c.line;
        EXPECT_EQ(scheduler.entryCount(), entries) << c.line;
        EXPECT_FALSE(wait.waiting()) << c.line;

        // The back key still reaches the listeners behind the node's.
        int heard = 0;
        // An empty std::function throws std::bad_function_call when it is called. If the node had
        // kept one, the injected key would throw or would not get as far as this listener.
        auto after = engine::EventListenerKeyboard::create();
        after->onKeyReleased = [&heard](KeyCode, engine::Event&) { ++heard; };
        dispatcher.addEventListenerWithFixedPriority(after, 1);
        // False means the key is released, which is the event that the listener above waits for.
        EXPECT_NO_THROW(director.injectKey(KeyCode::Back, false)) << c.line;
        EXPECT_EQ(heard, 1) << c.line;
        // The listener must go before the loop turns: it refers to heard, which ends with this
        // pass, and it would raise the listener count that the next case compares.
        dispatcher.removeEventListener(after);
    }
}

}  // namespace
