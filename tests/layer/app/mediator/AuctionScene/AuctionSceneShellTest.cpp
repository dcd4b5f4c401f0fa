// Opening the auction (scene type 4), the data source as the screens meet it,
// the title bar and the action button.

#include "AuctionFixture.h"
#include "app/managers/MediatorManager.h"
#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionScene.h"
#include "app/mediator/AuctionScene/AuctionSceneMediator.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"
#include "app/mediator/Toolkits/SceneMediator.h"
#include "app/proxy/AuctionScene/AuctionSceneProxy.h"
#include "engine/Label.h"
#include "support/OutsideText.h"

namespace {

using namespace auction_testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The mediators are looked up by their registered names on each call, so a test gets the one
// registered at that moment. The casts give null when the name is unknown or belongs to another
// type.
class AuctionSceneShellTest : public AuctionTest {
protected:
    std::shared_ptr<layer::AuctionSceneMediator> mediator()
    {
        return std::dynamic_pointer_cast<layer::AuctionSceneMediator>(
            layer::mediatorMgr(rt)->retrieveMediator("app.mediator.AuctionScene.AuctionSceneMediator"));
    }
    std::shared_ptr<layer::SceneMediator> sceneMediator()
    {
        return std::dynamic_pointer_cast<layer::SceneMediator>(
            layer::mediatorMgr(rt)->retrieveMediator("app.mediator.Toolkits.SceneMediator"));
    }
    // Which of the bar's four tabs shows its highlight, and which its button.
    static std::string look(const layer::AuctionTitleBar& bar)
    {
        // Builds one character per tab: H when just the highlight shows, - when just the button
        // shows, and ? when both or neither do. A bar on tab 3 reads --H-, and a half-switched tab
        // stands out as a ?.
        std::string out;
        for (int tab = 1; tab <= 4; ++tab) {
            const bool lit = bar.ui("tabSel" + std::to_string(tab))->isVisible();
            const bool button = bar.ui("tab" + std::to_string(tab))->isVisible();
            out += lit && !button ? 'H' : !lit && button ? '-' : '?';
        }
        return out;
    }
};

TEST_F(AuctionSceneShellTest, SceneType4OpensOneSceneWithTheAuctionView)
{
    run(4);
    EXPECT_EQ(hostCallCount("openScene Scene"), 1u);
    // One line in the whole log means that opening the auction asks nothing of the host beyond the
    // scene itself.
    EXPECT_EQ(host.callLog().lines().size(), 1u);
    const auto scene = engine.director().getRunningScene();
    ASSERT_NE(scene, hall);
    ASSERT_EQ(scene->getChildren().size(), 1u);
    EXPECT_STREQ(scene->getChildren()[0]->typeName(), "AuctionScene");
    EXPECT_EQ(lines[0], "<AuctionSceneMediator | showView - ");
    EXPECT_EQ(sceneMediator()->getStackSceneCount(), 1u);
}

TEST_F(AuctionSceneShellTest, ShowViewTwiceReplacesTheSceneInTheStack)
{
    // Holding the first scene keeps it alive, so comparing the pointers is meaningful and its
    // running state can still be read once it has been replaced.
    const auto first = mediator()->showView();
    const auto second = mediator()->showView();
    EXPECT_NE(first, second);
    EXPECT_EQ(engine.director().getRunningScene(), second);
    EXPECT_EQ(sceneMediator()->getCurrentRootScene(), second);
    EXPECT_EQ(sceneMediator()->getStackSceneCount(), 1u);
    EXPECT_FALSE(first->isRunning());
}

TEST_F(AuctionSceneShellTest, TheMediatorFindsTheDataSource)
{
    EXPECT_EQ(mediator()->getAuctionSceneProxy(), layer::retrieveAuctionSceneProxy(rt));
    // Needed beside the comparison above, which would also succeed if both sides were null.
    EXPECT_NE(mediator()->getAuctionSceneProxy(), nullptr);
}

TEST_F(AuctionSceneShellTest, ABadOrMissingDocumentIsReportedOnceAndTheAuctionStillOpens)
{
    host.auctionDataPath = (dir.path() / "absent.json").string();
    run(4);
    // The text is put together now because auctionDataPath changes further down, and the report
    // must name the path that failed.
    const std::string missing = "<AuctionSceneProxy | load - " + host.auctionDataPath + ": cannot read the file";
    auto proxy = layer::retrieveAuctionSceneProxy(rt);
    // Opening the scene and these two reads all meet the same missing file. The failed load is
    // remembered for its path, so the lists come back empty without a second report.
    EXPECT_THAT(proxy->getInfoList().looptabInfo, IsEmpty());
    EXPECT_THAT(proxy->getChatList().looptabChat, IsEmpty());
    EXPECT_EQ(printedCount(missing), 1u) << "reported once, however often the lists are read";
    EXPECT_NE(engine.director().getRunningScene(), hall);

    // The first lot's name is a number, so that lot is dropped and reported while the second is
    // kept. The report counts from 1, so [1] in the message is the element at index 0 of the
    // document. The proxy is the same object as before; the changed path is what makes it load
    // again.
    useDocument(R"({"getInfoList": {"looptabInfo": [{"Name": 5}, {"Name": "ok"}]}})");
    ASSERT_EQ(proxy->getInfoList().looptabInfo.size(), 1u) << "a new path is read anew";
    EXPECT_EQ(proxy->getInfoList().looptabInfo[0]->Name, "ok");
    EXPECT_EQ(printedCount("<AuctionSceneProxy | load - " + host.auctionDataPath
                           + ": getInfoList.looptabInfo[1].Name: expected a text"),
              1u);
}

TEST_F(AuctionSceneShellTest, ADocumentWithManyBadElementsReportsTenLinesAndTheCountOfTheRest)
{
    std::string list;
    // Each element is the number 1 where an object is expected, which makes 100,000 problems. Ten
    // are printed one by one, and the remaining 99,990 share the last line, written with a
    // thousands separator.
    for (int i = 0; i < 100'000; ++i)
        list += i ? ",1" : "1";
    useDocument(R"({"getInfoList": {"looptabInfo": [)" + list + "]}}");
    EXPECT_THAT(layer::retrieveAuctionSceneProxy(rt)->getInfoList().looptabInfo, IsEmpty());
    const std::string prefix = "<AuctionSceneProxy | load - ";
    std::vector<std::string> expected;
    for (int k = 1; k <= 10; ++k)
        expected.push_back(prefix + host.auctionDataPath + ": getInfoList.looptabInfo[" + std::to_string(k)
                           + "]: expected an object");
    expected.push_back(prefix + "… and 99,990 more problems in " + host.auctionDataPath);
    // Comparing the whole output also proves that nothing else was printed: ten reports and one
    // summary.
    EXPECT_EQ(lines, expected);
}

TEST_F(AuctionSceneShellTest, TheDataPathIsPrintedEscaped)
{
    const std::string name = std::string(testing_support::kHostileText) + ".json";
    const std::string escaped = std::string(testing_support::kHostileEscaped) + ".json";
    const std::string prefix = "<AuctionSceneProxy | load - ";
    host.auctionDataPath = "Auction/" + name;
    EXPECT_THAT(layer::retrieveAuctionSceneProxy(rt)->getInfoList().looptabInfo, IsEmpty());
    // A relative path that cannot be read is reported together with the resource root. The
    // absolute path in the previous missing-file test is reported without it.
    const std::string root = rt.engine().fileUtils().getResourceRoot().string();
    EXPECT_THAT(lines,
                ElementsAre(prefix + "Auction/" + escaped + ": cannot read the file (resource root " + root + ")"));

    // The line of the problems past the tenth names the file too.
    std::ofstream(dir.path() / name) << R"({"getInfoList": {"looptabInfo": [1,1,1,1,1,1,1,1,1,1,1]}})";
    host.auctionDataPath = (dir.path() / name).string();
    // Drops the report of the relative path, so the indices below count from the second load.
    lines.clear();
    layer::retrieveAuctionSceneProxy(rt)->getInfoList();
    const std::string path = (dir.path() / escaped).string();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], prefix + path + ": getInfoList.looptabInfo[1]: expected an object");
    EXPECT_EQ(lines[10], prefix + "… and 1 more problem in " + path);
}

TEST_F(AuctionSceneShellTest, TheDemoDocumentReadsWithoutProblems)
{
    // The test sets no path of its own, so this reads the document the host names from the start.
    // A list left empty by a rejected element or a wrong key would show up here.
    auto proxy = layer::retrieveAuctionSceneProxy(rt);
    EXPECT_FALSE(proxy->getInfoList().looptabInfo.empty());
    EXPECT_FALSE(proxy->getMyItemList().looptabInfo.empty());
    EXPECT_FALSE(proxy->getOfferList().looptabOffer.empty());
    EXPECT_FALSE(proxy->getChatList().looptabChat.empty());
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(AuctionSceneShellTest, ATabClickMovesOnlyTheHighlightAndEveryBarStartsAtTab1)
{
    auto bar = show(layer::AuctionLayer::make<layer::AuctionTitleBar>(rt, layer::AuctionTitleBarParam{.idx = 1}));
    EXPECT_EQ(look(*bar), "H---");
    EXPECT_EQ(bar->uiAs<engine::Label>("beanCount")->getString(), "2000");
    // Taken with tab 1 lit. The later comparison can hold only once the bar is back on tab 1,
    // which is why the test taps tab 3 and then tab 1 before it compares.
    const std::string before = engine.director().getRunningScene()->dump();

    tap(bar->ui("tab3"));
    EXPECT_EQ(bar->getTabIdx(), 3);
    EXPECT_EQ(look(*bar), "--H-");
    tap(bar->ui("tab1"));
    EXPECT_EQ(look(*bar), "H---");
    EXPECT_EQ(engine.director().getRunningScene()->dump(), before) << "nothing else changed";
    EXPECT_THAT(host.callLog().lines(), IsEmpty());

    tap(bar->ui("btnBuy"));
    EXPECT_EQ(engine.director().getRunningScene()->dump(), before) << "the buy button changes nothing";

    // The first bar is left on tab 2 while a second one is made. The second starts at tab 1 and
    // the first stays where it was, so the chosen tab belongs to the bar and is not shared between
    // them.
    tap(bar->ui("tab2"));
    auto second = show(layer::AuctionLayer::make<layer::AuctionTitleBar>(rt));
    EXPECT_EQ(look(*second), "H---");
    EXPECT_EQ(look(*bar), "-H--");
}

TEST_F(AuctionSceneShellTest, TheActionButtonHandsItsClicksToTheCallback)
{
    auto action = show(layer::AuctionLayer::make<layer::AuctionButtonAction>(rt));
    std::vector<std::shared_ptr<engine::Widget>> clicked;
    action->setBtnCallBack([&](const std::shared_ptr<engine::Widget>& button) { clicked.push_back(button); });
    tap(action->ui("btn"));
    ASSERT_EQ(clicked.size(), 1u);
    // The callback is handed the button that was clicked, not the layer around it.
    EXPECT_EQ(clicked[0], action->ui("btn"));
    EXPECT_EQ(action->ui("btn")->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(action->ui("btn")->getPosition(), (engine::Vec2{0, 0}));

    // An empty callback is refused and the button keeps the one it has.
    EXPECT_THROW(action->setBtnCallBack({}), rt::AssertionError);
    tap(action->ui("btn"));
    // The count goes from 1 to 2, so the first callback is still connected after the refused call.
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(AuctionSceneShellTest, WithoutTheRegistryKeyTheScreensDoNotLoad)
{
    rt.global("ProxyRegistry").table()->fields.erase("AUCTION_SCENE");
    // The title bar's module has to be unloaded so that making a bar loads it afresh and looks the
    // key up again. Otherwise a copy that was already loaded could be used and the erased key
    // would go unnoticed.
    rt.unload("app.mediator.AuctionScene.AuctionTitleBar");
    EXPECT_THROW(layer::AuctionLayer::make<layer::AuctionTitleBar>(rt), rt::AssertionError);
}

}  // namespace
