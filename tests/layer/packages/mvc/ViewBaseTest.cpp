#include "packages/mvc/ViewBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Touch.h"
#include "packages/mvc/AppBase.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kTree = R"({"name": "root", "children": [
    {"name": "okButton", "x": 10, "y": 10, "width": 100, "height": 50},
    {"name": "title"}]})";

class CountingView : public layer::ViewBase {
public:
    explicit CountingView(rt::Runtime& rt) : ViewBase(rt)
    {
        defineTouchOperation("onOk", [this](const layer::ViewTouchEvent& e) { touches.push_back(e.name); });
    }
    int created = 0;
    bool hadResourceAtCreate = false;
    std::vector<std::string> touches;

protected:
    void onCreate() override
    {
        ++created;
        hadResourceAtCreate = getResourceNode() != nullptr;
    }
};

class DerivedView : public CountingView {
public:
    using CountingView::CountingView;
};

class ViewBaseTest : public testing_support::LayerTest {
protected:
    ViewBaseTest() { engine.fileUtils().writeStringToFile(kTree, "view.json"); }

    layer::ResourceBinding okBinding(const std::string& method = "onOk")
    {
        return {{"okButton", layer::BindingRecord{"okButton_", {{"touch", method}}}}};
    }
};

TEST_F(ViewBaseTest, PlainCreationHasNoAppNoNameAndStillCallsOnCreate)
{
    auto view = layer::ViewBase::create<CountingView>(rt);
    EXPECT_EQ(view->getApp(), nullptr);
    EXPECT_FALSE(view->getName().has_value());
    EXPECT_EQ(view->getResourceNode(), nullptr);
    EXPECT_EQ(view->created, 1);

    auto named = layer::ViewBase::create<CountingView>(rt, nullptr, "Main");
    EXPECT_EQ(named->getName(), "Main");
    EXPECT_EQ(static_cast<engine::Node&>(*named).getName(), "Main");
}

TEST_F(ViewBaseTest, OwnResourceFileLoadsBeforeOnCreateAnInheritedOneDoesNot)
{
    auto base = layer::defineView<CountingView>("CountingView", {.RESOURCE_FILENAME = "view.json"});
    auto derived = layer::defineView<DerivedView>("DerivedView");

    auto withFile = std::static_pointer_cast<CountingView>(base->create(rt));
    ASSERT_NE(withFile->getResourceNode(), nullptr);
    EXPECT_EQ(withFile->getResourceNode()->getName(), "root");
    EXPECT_EQ(withFile->getResourceNode()->getParent(), withFile.get());
    EXPECT_TRUE(withFile->hadResourceAtCreate);

    auto without = std::static_pointer_cast<CountingView>(derived->create(rt));
    EXPECT_EQ(without->getResourceNode(), nullptr);
    EXPECT_EQ(without->created, 1);
}

TEST_F(ViewBaseTest, AResourceFileThatDoesNotLoadFailsTheCreation)
{
    engine.fileUtils().writeStringToFile("{broken", "broken.json");
    for (const char* file : {"missing.json", "broken.json"}) {
        auto cls = layer::defineView<CountingView>("V", {.RESOURCE_FILENAME = file});
        try {
            cls->create(rt);
            ADD_FAILURE() << file;
        } catch (const rt::AssertionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("ViewBase:createResoueceNode() - load resouce node from file \"") + file
                          + "\" failed");
        }
    }
}

TEST_F(ViewBaseTest, LoadingAgainReplacesTheResourceNode)
{
    auto view = layer::ViewBase::create<CountingView>(rt);
    view->createResoueceNode("view.json");
    auto first = view->getResourceNode();
    view->createResoueceNode("view.json");
    EXPECT_NE(view->getResourceNode(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(view->getChildren().size(), 1u);
}

TEST_F(ViewBaseTest, BindingNeedsAResourceNodeAndKnownOperations)
{
    auto view = layer::ViewBase::create<CountingView>(rt);
    try {
        view->createResoueceBinding(okBinding());
        ADD_FAILURE();
    } catch (const rt::AssertionError& e) {
        EXPECT_STREQ(e.what(), "ViewBase:createResoueceBinding() - not load resource node");
    }
    view->createResoueceNode("view.json");
    EXPECT_THROW(view->createResoueceBinding(okBinding("onMissing")), rt::AssertionError);
    EXPECT_THROW(view->createResoueceBinding({{"noSuchChild", layer::BindingRecord{{}, {{"touch", "onOk"}}}}}),
                 rt::AssertionError);
}

TEST_F(ViewBaseTest, BindingStoresChildrenAndRoutesTouchesOnThem)
{
    auto cls = layer::defineView<CountingView>(
        "CountingView",
        {.RESOURCE_FILENAME = "view.json",
         .RESOURCE_BINDING = layer::ResourceBinding{{"okButton", {"okButton_", {{"touch", "onOk"}, {"click", "onOk"}}}},
                                                    {"title", {"title_", {}}},
                                                    {"absent", {"absent_", {}}}}});
    auto view = std::static_pointer_cast<CountingView>(cls->create(rt));
    EXPECT_EQ(view->getBoundNode("okButton_"), view->getResourceNode()->getChildByName("okButton"));
    EXPECT_EQ(view->getBoundNode("title_"), view->getResourceNode()->getChildByName("title"));
    EXPECT_EQ(view->getBoundNode("absent_"), nullptr);

    view->showWithScene();
    using Code = engine::EventTouch::EventCode;
    engine.director().injectTouch(Code::Began, {200, 200});  // outside the button
    engine.director().injectTouch(Code::Ended, {200, 200});
    EXPECT_THAT(view->touches, IsEmpty());
    engine.director().injectTouch(Code::Began, {20, 20});
    engine.director().injectTouch(Code::Moved, {30, 20});
    engine.director().injectTouch(Code::Ended, {30, 20});
    EXPECT_THAT(view->touches, ElementsAre("began", "moved", "ended"));
}

TEST_F(ViewBaseTest, AnOperationThatDefinesItselfAnewRunsToItsEnd)
{
    // The first operation reads its capture after it has replaced itself.
    class OneShotView : public CountingView {
    public:
        explicit OneShotView(rt::Runtime& rt) : CountingView(rt)
        {
            defineTouchOperation("onOk", [this, first = std::string(64, 'a')](const layer::ViewTouchEvent& e) {
                defineTouchOperation("onOk",
                                     [this](const layer::ViewTouchEvent& next) { touches.push_back(next.name); });
                touches.push_back(first.substr(0, 1) + e.name);
            });
        }
    };
    auto cls = layer::defineView<OneShotView>("OneShotView",
                                              {.RESOURCE_FILENAME = "view.json", .RESOURCE_BINDING = okBinding()});
    auto view = std::static_pointer_cast<OneShotView>(cls->create(rt));
    view->showWithScene();
    using Code = engine::EventTouch::EventCode;
    engine.director().injectTouch(Code::Began, {20, 20});
    engine.director().injectTouch(Code::Ended, {20, 20});
    EXPECT_THAT(view->touches, ElementsAre("abegan", "ended"));
}

TEST_F(ViewBaseTest, ShowWithSceneStartsTheDirectorThenGoesThroughTheHost)
{
    auto first = layer::ViewBase::create<CountingView>(rt, nullptr, "First");
    first->setVisible(false);
    EXPECT_EQ(first->showWithScene(), first);
    auto running = engine.director().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getName(), "First");
    EXPECT_EQ(first->getParent(), running.get());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isRunning());
    EXPECT_THAT(host.callLog().lines(), IsEmpty());

    auto second = layer::ViewBase::create<CountingView>(rt, nullptr, "Second");
    second->showWithScene();
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "Second");
    EXPECT_FALSE(first->isRunning());
    EXPECT_THAT(host.callLog().lines(), ElementsAre("openScene Second"));
}

TEST_F(ViewBaseTest, TouchAfterTheViewIsGoneDoesNothing)
{
    auto cls = layer::defineView<CountingView>("CountingView",
                                               {.RESOURCE_FILENAME = "view.json", .RESOURCE_BINDING = okBinding()});
    auto view = std::static_pointer_cast<CountingView>(cls->create(rt));
    auto button = view->getBoundNode("okButton_");
    auto scene = engine::Scene::create();
    engine.director().runWithScene(scene);
    view->getResourceNode()->removeChild(button);
    scene->addChild(button);  // the button outlives its view
    view.reset();
    EXPECT_NO_THROW(engine.director().injectTouch(engine::EventTouch::EventCode::Began, {20, 20}));
}

}  // namespace
