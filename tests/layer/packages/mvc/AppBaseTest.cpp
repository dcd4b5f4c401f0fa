#include "packages/mvc/AppBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/mvc/ViewBase.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

// Views that say which folder they came from.
class FolderView : public layer::ViewBase {
public:
    using ViewBase::ViewBase;
    std::string folder;
};
class ViewOfA : public FolderView {
public:
    explicit ViewOfA(rt::Runtime& rt) : FolderView(rt) { folder = "viewsA"; }
};
class ViewOfB : public FolderView {
public:
    explicit ViewOfB(rt::Runtime& rt) : FolderView(rt) { folder = "viewsB"; }
};

class RecordingApp : public layer::AppBase {
public:
    using AppBase::AppBase;
    int created = 0;
    std::string sceneAtCreate;

protected:
    void onCreate() override
    {
        ++created;
        sceneAtCreate = *getConfigs()->get("defaultSceneName").text();
    }
};

class AppBaseTest : public testing_support::LayerTest {
protected:
    AppBaseTest()
    {
        rt.setGlobal("DEBUG", 1);
        addModule("viewsA.Main", [](rt::Runtime&) -> rt::Value { return layer::defineView<ViewOfA>("Main"); });
        addModule("viewsB.Main", [](rt::Runtime&) -> rt::Value { return layer::defineView<ViewOfB>("Main"); });
        addModule("viewsB.Other", [](rt::Runtime&) -> rt::Value { return layer::defineView<ViewOfB>("Other"); });
        addModule("viewsA.MainScene",
                  [](rt::Runtime&) -> rt::Value { return layer::defineView<ViewOfA>("MainScene"); });
        addModule("viewsA.Broken", [](rt::Runtime&) -> rt::Value { throw rt::AssertionError("boom"); });
        addModule("viewsA.Needy", [](rt::Runtime& r) -> rt::Value { return r.require("no.such.module"); });
        addModule("viewsB.Broken", [](rt::Runtime&) -> rt::Value { return layer::defineView<ViewOfB>("Broken"); });
        addModule("viewsA.NotAView", [](rt::Runtime&) -> rt::Value { return rt::Table::make(); });
    }
    void addModule(std::string name, std::function<rt::Value(rt::Runtime&)> load)
    {
        rt.catalogue().push_back({std::move(name), std::move(load)});
    }
    static rt::TablePtr configs(rt::Value viewsRoot)
    {
        auto table = rt::Table::make();
        table->set("viewsRoot", std::move(viewsRoot));
        return table;
    }
    static rt::TablePtr bothFolders() { return configs(rt::Table::makeList({"viewsA", "viewsB"})); }
    static std::string folderOf(const std::shared_ptr<layer::ViewBase>& view)
    {
        auto typed = std::dynamic_pointer_cast<FolderView>(view);
        return typed ? typed->folder : "?";
    }
};

TEST_F(AppBaseTest, DefaultsBecomeListsAndGivenKeysReplaceThem)
{
    auto app = layer::AppBase::create(rt);
    EXPECT_EQ(app->viewsRoot(), Texts{"app.mediator.TestCase.views"});
    EXPECT_EQ(app->modelsRoot(), Texts{"app.models"});
    EXPECT_EQ(app->getConfigs()->get("defaultSceneName"), rt::Value("MainScene"));

    auto given = configs("viewsB");
    given->set("defaultSceneName", "Other");
    given->set("extra", 7);
    auto custom = layer::AppBase::create<RecordingApp>(rt, given);
    EXPECT_EQ(custom->viewsRoot(), Texts{"viewsB"});
    EXPECT_EQ(custom->getConfigs()->get("extra"), rt::Value(7));
    EXPECT_EQ(custom->created, 1);
    EXPECT_EQ(custom->sceneAtCreate, "Other");
}

TEST_F(AppBaseTest, BadSettingsFailTheAssertion)
{
    auto badDefault = rt::Table::make();
    badDefault->set("defaultSceneName", 3);
    auto mixedList = configs(rt::Table::makeList({"viewsA", 5}));
    for (const auto& bad : {configs(5), mixedList, badDefault})
        EXPECT_THROW(layer::AppBase::create(rt, bad), rt::AssertionError);
    auto models = rt::Table::make();
    models->set("modelsRoot", true);
    EXPECT_THROW(layer::AppBase::create(rt, models), rt::AssertionError);
}

TEST_F(AppBaseTest, SettingsPrintedAboveDebugLevelOne)
{
    layer::AppBase::create(rt);
    EXPECT_FALSE(printed("- \"AppBase configs\" = {"));
    rt.setGlobal("DEBUG", 2);
    layer::AppBase::create(rt);
    EXPECT_TRUE(printed("- \"AppBase configs\" = {"));
    EXPECT_TRUE(printed("-     \"defaultSceneName\" = \"MainScene\""));
}

TEST_F(AppBaseTest, FrameStatisticsFollowTheConfiguration)
{
    layer::AppBase::create(rt);
    EXPECT_FALSE(engine.director().isDisplayStats());
    rt.setGlobal("CC_SHOW_FPS", true);
    layer::AppBase::create(rt);
    EXPECT_TRUE(engine.director().isDisplayStats());
}

TEST_F(AppBaseTest, FoldersAreSearchedInOrderAndTheFirstViewWins)
{
    auto app = layer::AppBase::create(rt, bothFolders());
    auto main = app->createView("Main");
    EXPECT_EQ(folderOf(main), "viewsA");
    EXPECT_EQ(main->getApp(), app);
    EXPECT_EQ(main->getName(), "Main");
    EXPECT_EQ(folderOf(app->createView("Other")), "viewsB");  // absent in viewsA: no line
    EXPECT_THROW(app->createView("NotAView"), rt::AssertionError);  // a module that yields no view class
}

TEST_F(AppBaseTest, ASingleFolderIsTheOnlyOneSearched)
{
    auto app = layer::AppBase::create(rt, configs("viewsB"));
    EXPECT_EQ(folderOf(app->createView("Main")), "viewsB");
}

TEST_F(AppBaseTest, AModuleThatFailsIsPrintedAndTheSearchGoesOn)
{
    auto app = layer::AppBase::create(rt, bothFolders());
    lines.clear();
    EXPECT_EQ(folderOf(app->createView("Broken")), "viewsB");
    EXPECT_THAT(lines, ElementsAre("load view error: \tboom"));
}

TEST_F(AppBaseTest, NoFolderProvidesTheView)
{
    auto app = layer::AppBase::create(rt, bothFolders());
    const std::pair<const char*, const char*> cases[] = {
        {"Nope", "AppBase:createView() - not found view \"Nope\" in search paths \"viewsA,viewsB\""},
        {"Needy", "AppBase:createView() - not found view \"Needy\" in search paths \"viewsA,viewsB\""},
    };
    for (const auto& [name, message] : cases) {
        lines.clear();
        try {
            app->createView(name);
            ADD_FAILURE() << name;
        } catch (const rt::AssertionError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // A view module whose own dependency is missing is reported.
    EXPECT_THAT(lines, ElementsAre("load view error: \tmodule 'no.such.module' not found"));
}

TEST_F(AppBaseTest, RunShowsTheDefaultSceneThenEnterSceneGoesThroughTheHost)
{
    auto app = layer::AppBase::create(rt, bothFolders());
    app->run();
    auto running = engine.director().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getName(), "MainScene");
    ASSERT_EQ(running->getChildren().size(), 1u);
    EXPECT_EQ(folderOf(std::dynamic_pointer_cast<layer::ViewBase>(running->getChildren()[0])), "viewsA");
    EXPECT_THAT(host.callLog().lines(), IsEmpty());

    auto other = app->enterScene("Other");
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "Other");
    EXPECT_EQ(other->getParent(), engine.director().getRunningScene().get());
    EXPECT_THAT(host.callLog().lines(), ElementsAre("openScene Other"));

    EXPECT_THROW(app->run("Nope"), rt::AssertionError);
}

TEST_F(AppBaseTest, ThePackageYieldsBothClasses)
{
    const rt::Table* mvc = rt.require("packages.mvc.init").table();
    ASSERT_NE(mvc, nullptr);
    auto app = mvc->get("AppBase").as<layer::AppClass>();
    auto view = mvc->get("ViewBase").as<layer::ViewClass>();
    ASSERT_TRUE(app && view);
    EXPECT_NE(app->create(rt, bothFolders()), nullptr);
    EXPECT_EQ(view->create(rt)->getResourceNode(), nullptr);
}

}  // namespace
