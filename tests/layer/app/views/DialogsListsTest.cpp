/*
 * Builds the dialog, drop-down list and help list on a 1280 x 720 scene and works them as a user
 * would, by touches at world positions. The fixture starts the scene, finds points on nodes and
 * taps them; the tests then read positions, texts, images and open or closed state from the
 * widgets. Touches are hit-tested by position, so a widget has to be in the scene, and the touched
 * part within view, before it is tapped. Row and choice numbers of the widgets count from 1, with
 * 0 for none, while the engine's own item lists count from 0. The help list tests extend the same
 * fixture with ways to make rows and press their buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/CommonDialog.h"
#include "app/views/DropDownList.h"
#include "app/views/HelpList.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "host/NewButton.h"
#include "support/LayerTest.h"

namespace {

using engine::Vec2;
using layer::CommonDialog;
using layer::DropDownList;
using layer::HelpList;

class DialogsListsTest : public testing_support::LayerTest {
protected:
    // The scene member is initialised before this body runs, although it is declared further down,
    // so it can be handed to the director here.
    DialogsListsTest()
    {
        rt.require("app.utilities.GenUiUtil");
        engine.director().runWithScene(scene);
    }

    // A click is a touch that begins and ends at the same point; a handler that closes its widget
    // has already run when this returns.
    void tap(Vec2 world)
    {
        engine.director().injectTouch(engine::EventTouch::EventCode::Began, world);
        engine.director().injectTouch(engine::EventTouch::EventCode::Ended, world);
    }
    static Vec2 centre(const engine::Node& node)
    {
        // The size is in the node's own coordinates, so the conversion takes in its position,
        // anchor and parents.
        const engine::Size s = node.getContentSize();
        return node.convertToWorldSpace({s.width / 2, s.height / 2});
    }
    static Vec2 topRight(const engine::Node& node)
    {
        const engine::Size s = node.getContentSize();
        return node.convertToWorldSpace({s.width, s.height});
    }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(DialogsListsTest, DialogPlacesItsElementsByTheBackgroundSize)
{
    // The expected points follow from a background centred at (640, 360). At 936 x 530 its right
    // edge is 640 + 468 = 1108 and its top 360 + 265 = 625, where the close button has its corner.
    // The close sprite ends 12 further in on both axes, and the centre of OK lies 126 above the
    // bottom edge: 95 + 126 = 221, or 160 + 126 = 286 for 600 x 400.
    const struct {
        std::optional<engine::Size> bgSize;
        engine::Size shown;
        Vec2 closeCorner, closeSprite, okCentre;
    } cases[] = {
        {std::nullopt, {936, 530}, {1108, 625}, {1096, 613}, {640, 221}},
        {engine::Size{600, 400}, {600, 400}, {940, 560}, {928, 548}, {640, 286}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.width);
        // Without a size the background takes 936 x 530, the first row of the table.
        auto dialog = CommonDialog::create(rt, {.bgSize = c.bgSize});
        scene->addChild(dialog);
        const layer::UiMap& uis = dialog->getUis();
        // The backdrop: black, alpha 128, over the whole screen.
        auto backdrop = std::dynamic_pointer_cast<engine::LayerColor>(uis.at("bgColor"));
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->getColor4B(), (engine::Color4B{0, 0, 0, 128}));
        EXPECT_EQ(backdrop->getContentSize(), (engine::Size{1280, 720}));

        const auto& bgChildren = uis.at("bgNode")->getChildren();
        ASSERT_EQ(bgChildren.size(), 1u);
        auto bg = std::dynamic_pointer_cast<engine::Scale9Sprite>(bgChildren[0]);
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->getImageName(), "Auction/auction_frame_bg_yellow.png");
        EXPECT_EQ(bg->getContentSize(), c.shown);
        EXPECT_EQ(centre(*bg), (Vec2{640, 360}));

        EXPECT_EQ(topRight(*uis.at("btnClose")), c.closeCorner);
        EXPECT_EQ(topRight(*uis.at("closeSp")), c.closeSprite);
        EXPECT_EQ(centre(*uis.at("btnOk")), c.okCentre);
        auto ok = std::dynamic_pointer_cast<zz::NewButton>(uis.at("btnOk"));
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->getNormalImage(), "Auction/auction_btn_red.png");
        EXPECT_TRUE(ok->getDisabledImage().empty());
        auto label = std::dynamic_pointer_cast<engine::Label>(uis.at("lbOk"));
        EXPECT_EQ(label->getString(), "确定");
        EXPECT_EQ(label->getSystemFontSize(), 28);
        // The label's anchor point, taken to world space, must land on the centre of the OK
        // button, so the text moves with the button when the size changes.
        EXPECT_EQ(label->convertToWorldSpace(label->getAnchorPointInPoints()), c.okCentre);
        EXPECT_EQ(uis.at("btnClose")->getParent(), uis.at("btnNode").get());
        // Closing takes the dialog out of its parent; the shared pointer held here keeps the
        // object alive for the check that follows.
        dialog->close();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(DialogsListsTest, DialogButtonsAndRecord)
{
    // Without a callback OK closes; the close button always closes.
    for (const char* button : {"btnOk", "btnClose"}) {
        auto dialog = CommonDialog::create(rt);
        scene->addChild(dialog);
        tap(centre(*dialog->getUis().at(button)));
        EXPECT_EQ(dialog->getParent(), nullptr) << button;
    }

    // With a callback OK runs it and the dialog stays; title, content and OK text go in.
    int pressed = 0;
    auto title = engine::Node::create();
    auto content = engine::Node::create();
    auto dialog = CommonDialog::create(rt,
                                       {.callBack = [&] { ++pressed; },
                                        .bgPath = "Auction/auction_frame_bg_rule.png",
                                        .titleNode = title,
                                        .contentNode = content,
                                        .okText = "好的"});
    scene->addChild(dialog);
    const auto& bgChildren = dialog->getUis().at("bgNode")->getChildren();
    // The order under bgNode is background, title, content. A dialog made without the two nodes
    // has the background alone, as the placement test shows.
    ASSERT_EQ(bgChildren.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(bgChildren[0])->getImageName(),
              "Auction/auction_frame_bg_rule.png");
    EXPECT_EQ(bgChildren[1], title);
    EXPECT_EQ(bgChildren[2], content);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(dialog->getUis().at("lbOk"))->getString(), "好的");
    tap(centre(*dialog->getUis().at("btnOk")));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dialog->getParent(), scene.get());

    // Touches elsewhere go through to what lies behind.
    scene->removeAllChildren();
    // The dialog of the previous step is still open at this point and would stay in the scene,
    // hence the clearing before this button is added.
    auto behind = engine::Button::create(engine.director(), "Auction/auction_btn_red.png");
    behind->setPosition(200, 100);
    int behindClicks = 0;
    behind->addClickEventListener([&](const auto&) { ++behindClicks; });
    scene->addChild(behind);
    scene->addChild(CommonDialog::create(rt));
    // The point lies under the full-screen backdrop and also just inside the default background,
    // whose lower left corner is (172, 95). The button behind gets the click, so neither of them
    // swallows touches.
    tap({200, 100});
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(DialogsListsTest, DropDownListChoosesByRowClick)
{
    // The texts are shared with the list, not handed over: DropDownListAddText below relies on
    // seeing its changes through the same pointer.
    auto texts = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"one", "two", "three"});
    auto list = DropDownList::create(rt, {.textTb = texts});
    EXPECT_TRUE(printed("DropDownList:ctor"));
    list->setPosition(100, 600);
    scene->addChild(list);
    auto label = std::dynamic_pointer_cast<engine::Label>(list->getUis().at("lbCurText"));
    EXPECT_EQ(label->getString(), "请选择");
    EXPECT_EQ(list->getCurSelectIdx(), 0);
    const auto& select = list->getUis().at("btnSelect");
    // With the anchor at the top left, the button starts where the 500 wide text box ends and
    // hangs down from the list's own y of 0.
    EXPECT_EQ(select->getPosition(), (Vec2{500, 0}));
    EXPECT_EQ(select->getAnchorPoint(), (Vec2{0, 1}));

    // The select button opens the list under the text box.
    tap(centre(*select));
    ASSERT_TRUE(list->isOpen());
    EXPECT_FALSE(label->isVisible());
    auto view = list->getListView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getContentSize(), (engine::Size{500, 104}));
    ASSERT_EQ(view->getItems().size(), 3u);
    // Items count from 0 here, so item 1 is the second row; choosing that row gives index 2 from
    // getCurSelectIdx.
    auto rowText = std::dynamic_pointer_cast<engine::Label>(view->getItem(1)->getChildren()[0]);
    EXPECT_EQ(rowText->getString(), "two");
    EXPECT_EQ(rowText->getTextColor(), (engine::Color4B{232, 104, 1, 255}));
    EXPECT_EQ(rowText->getSystemFontSize(), 24);

    // Clicking the second row chooses it and closes the list.
    tap({300, 600 - 26 - 13});
    EXPECT_FALSE(list->isOpen());
    // Choosing a row drops the list view instead of hiding it; the local pointer view still holds
    // the old one.
    EXPECT_EQ(list->getListView(), nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "two");
    EXPECT_EQ(list->getCurSelectIdx(), 2);

    // A default index past the list shows the prompt but is kept.
    auto far = DropDownList::create(rt, {.defaultIdx = 5, .textTb = texts});
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(far->getUis().at("lbCurText"))->getString(), "请选择");
    EXPECT_EQ(far->getCurSelectIdx(), 5);
    EXPECT_EQ(far->getCurTextByIdx(0), "请选择");
    EXPECT_EQ(far->getCurTextByIdx(3), "three");
}

TEST_F(DialogsListsTest, DropDownListAddText)
{
    auto texts = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    auto list = DropDownList::create(rt, {.defaultIdx = 1, .textTb = texts});
    // A position equal to the number of texts appends, so "d" at 3 lands after "c". Position 1
    // puts "z" in front of "a".
    list->addText("d", 3);
    EXPECT_EQ(*texts, (std::vector<std::string>{"a", "b", "c", "d"}));
    list->addText("z", 1);
    EXPECT_EQ(*texts, (std::vector<std::string>{"z", "a", "b", "c", "d"}));
    EXPECT_EQ(list->getCurSelectIdx(), 1) << "the chosen index is not adjusted";
    // The index stays 1 while the texts move, so the label changes from "a" to "z" without a new
    // choice.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(list->getUis().at("lbCurText"))->getString(), "z");
    // The rebuilt list keeps the closed state.
    ASSERT_TRUE(list->getListView());
    EXPECT_FALSE(list->getListView()->isVisible());
    EXPECT_EQ(list->getListView()->getItems().size(), 5u);
    // An absent text is ignored and the five entries stay.
    list->addText(std::nullopt);
    EXPECT_EQ(texts->size(), 5u);

    // With an empty or a null vector, adding does nothing: no entry, no list view, and the prompt
    // for whichever index is asked.
    for (auto empty : {std::make_shared<std::vector<std::string>>(), std::shared_ptr<std::vector<std::string>>()}) {
        auto none = DropDownList::create(rt, {.textTb = empty});
        none->addText("x", 1);
        none->addText("x");
        EXPECT_TRUE(!empty || empty->empty());
        EXPECT_EQ(none->getListView(), nullptr);
        EXPECT_EQ(none->getCurTextByIdx(1), "请选择");
    }
}

TEST(HelpListPercent, RowToTheTop)
{
    // A row takes its height plus a margin of 15, and the view is 590 high. Row 3 has two rows of
    // 85 above it, and 170 of the 260 that can scroll is about 65.4 percent; row 10 would need 765
    // of 260 and is capped. A total of exactly 590 leaves nothing to scroll and would divide by
    // zero, so it gives no value, like any smaller total.
    const struct {
        int index;
        float cellH, totalH;
        std::optional<float> percent;
    } cases[] = {
        {3, 70, 850, 2 * 85.0f / (850 - 590) * 100},  // about 65.4
        {10, 70, 850, 100},  // capped
        {1, 70, 850, 0},
        {2, 70, 425, std::nullopt},  // five rows fit
        {2, 70, 590, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = HelpList::calPercentOfIndex(c.index, c.cellH, c.totalH);
        ASSERT_EQ(got.has_value(), c.percent.has_value()) << c.index << " " << c.totalH;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.percent) << c.index << " " << c.totalH;
        }
    }
    EXPECT_NEAR(*HelpList::calPercentOfIndex(3, 70, 850), 65.4, 0.05);
}

class HelpListTest : public DialogsListsTest {
protected:
    static std::vector<layer::HelpRecord> rows(int n)
    {
        std::vector<layer::HelpRecord> out;
        for (int i = 1; i <= n; ++i) {
            // Only the question is filled in, so opening such a row shows no answer and its height
            // stays the same.
            out.push_back({"Question " + std::to_string(i)});
        }
        return out;
    }
    // The button of row `index` (from 1) of a list.
    static std::shared_ptr<zz::NewButton> buttonOf(const engine::ListView& list, int index)
    {
        const auto row = list.getItem(static_cast<std::size_t>(index - 1));
        // The button sits in the row's first child, the title background, and not in the row
        // itself.
        for (const auto& child : row->getChildren()[0]->getChildren()) {
            if (auto button = std::dynamic_pointer_cast<zz::NewButton>(child)) {
                return button;
            }
        }
        return nullptr;
    }
    // The tap goes to a world position, so the row must be scrolled into view first. The row must
    // also have a button, since the result of buttonOf is used unchecked.
    void press(const engine::ListView& list, int index) { tap(centre(*buttonOf(list, index))); }
};

TEST_F(HelpListTest, OpeningARowJumpsItToTheTop)
{
    auto help = HelpList::create(rt, rows(10));
    scene->addChild(help);
    auto closed = help->getCloseList();
    ASSERT_TRUE(closed);
    EXPECT_EQ(help->getOpenList(), nullptr);
    EXPECT_EQ(closed->getContentSize(), (engine::Size{1280, 590}));
    EXPECT_EQ(closed->getItemsMargin(), 15);
    EXPECT_EQ(closed->getClippingType(), engine::ListView::ClippingType::Scissor);
    EXPECT_EQ(closed->getItem(0)->getContentSize().height, 70);
    EXPECT_EQ(buttonOf(*closed, 1)->getNormalImage(), "setting/problem/+.png");

    press(*closed, 3);
    EXPECT_EQ(help->getOpenIdx(), 3);
    EXPECT_FALSE(closed->isVisible());
    auto open = help->getOpenList();
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->isVisible());
    // Ten rows of 70 + 15 make 850, the total that leads to the 170 / 260 = 65.38 percent below.
    EXPECT_EQ(help->getOpenListH(), 850);
    EXPECT_NEAR(open->getScrolledPercentVertical(), 65.38, 0.01);
    // No content: the close image on the button, no answer.
    EXPECT_EQ(buttonOf(*open, 3)->getNormalImage(), "setting/problem/x.png");
    EXPECT_EQ(buttonOf(*open, 4)->getNormalImage(), "setting/problem/+.png");
    EXPECT_EQ(open->getItem(2)->getContentSize().height, 70);
    EXPECT_EQ(open->getItem(2)->getChildren().size(), 1u);

    // The open row's button closes it: the closed list is back where it was.
    press(*open, 3);
    EXPECT_EQ(help->getOpenIdx(), 0);
    EXPECT_TRUE(closed->isVisible());
    EXPECT_FALSE(open->isVisible());

    // The last row: capped at 100 percent.
    closed->jumpToBottom();
    press(*closed, 10);
    EXPECT_EQ(help->getOpenIdx(), 10);
    EXPECT_FLOAT_EQ(help->getOpenList()->getScrolledPercentVertical(), 100);

    // Five rows fit: no jump.
    scene->removeAllChildren();
    auto few = HelpList::create(rt, rows(5));
    scene->addChild(few);
    press(*few->getCloseList(), 4);
    EXPECT_EQ(few->getOpenIdx(), 4);
    // 5 * 85 = 425 is less than 590, so there is nothing to scroll and the list stays at 0.
    EXPECT_EQ(few->getOpenListH(), 425);
    EXPECT_EQ(few->getOpenList()->getScrolledPercentVertical(), 0);
}

TEST_F(HelpListTest, RowsMeasureTheirTitlesAndAnswers)
{
    std::string wide;
    for (int i = 0; i < 100; ++i) {
        wide += "问";  // 24 wide each: 2400 on one line
    }
    auto help = HelpList::create(rt, {{"Short"}, {wide, "Answer line"}, {""}});
    scene->addChild(help);

    auto shortTitle = help->makeTitle({"Short"});
    // A short title is as wide as its text plus 80: five letters of 12 make 140. Wide titles stop
    // at 1040, which holds 43 characters of 24, so 100 of them break into lines of 43, 43 and 14.
    EXPECT_EQ(shortTitle->getDimensions().width, 5 * 12 + 80);
    EXPECT_EQ(shortTitle->getLines().size(), 1u);
    auto wideTitle = help->makeTitle({wide});
    EXPECT_EQ(wideTitle->getDimensions().width, 1040);
    EXPECT_EQ(wideTitle->getLines().size(), 3u);
    // A row is 30 per title line plus 40, so three lines give 130 and "Short" gives 70. An empty
    // title would fall below the minimum and gets 66.
    EXPECT_EQ(help->baseHeight({wide}), 3 * 30 + 40);
    EXPECT_EQ(help->baseHeight({""}), 66) << "never lower than 66";

    // Opening the row with content: the answer under the title.
    auto closed = help->getCloseList();
    press(*closed, 2);
    EXPECT_TRUE(printed("HelpList:updateOpenList open answer 2"));
    auto open = help->getOpenList();
    const auto row = open->getItem(1);
    const float t = 90;
    const float c = 30;  // one line of 24
    // Title part 90 + 40 = 130 and answer part 30 + 40 = 70 make 200. The title background is
    // placed at y = 200 and the answer background at y = 70, so together they fill the row without
    // a gap.
    const float H = (t + 40) + c + 40;
    EXPECT_EQ(row->getContentSize().height, H);
    ASSERT_EQ(row->getChildren().size(), 2u);
    auto titleBg = std::dynamic_pointer_cast<engine::Scale9Sprite>(row->getChildren()[0]);
    auto answerBg = std::dynamic_pointer_cast<engine::Scale9Sprite>(row->getChildren()[1]);
    EXPECT_EQ(titleBg->getContentSize(), (engine::Size{1120, t + 40}));
    EXPECT_EQ(titleBg->getPosition(), (Vec2{80, H}));
    EXPECT_EQ(answerBg->getContentSize(), (engine::Size{1120, c + 40}));
    EXPECT_EQ(answerBg->getPosition(), (Vec2{80, H - (t + 40)}));
    auto answer = std::dynamic_pointer_cast<engine::Label>(answerBg->getChildren()[0]);
    EXPECT_EQ(answer->getString(), "Answer line");
    EXPECT_EQ(answer->getPosition(), (Vec2{40, H - (t + 40) - 20}));
    EXPECT_EQ(buttonOf(*open, 2)->getPosition(), (Vec2{1080, t + 36}));
    // Each row adds its height and 15, the last one included: 85 + 215 + 81 = 381.
    EXPECT_EQ(help->getOpenListH(), 70 + 15 + H + 15 + 66 + 15);

    // Another row of the open list opens that one instead.
    press(*open, 1);
    EXPECT_EQ(help->getOpenIdx(), 1);
    // The open list is built anew for another row. The pointer open keeps the old one alive, so
    // the two addresses cannot be equal by chance.
    EXPECT_NE(help->getOpenList(), open);
    // Row 2 is back to its title alone, 130 high.
    EXPECT_EQ(help->getOpenList()->getItem(1)->getContentSize().height, t + 40);

    auto none = HelpList::create(rt);
    EXPECT_TRUE(none->getCloseList()->getItems().empty());
}

}  // namespace
