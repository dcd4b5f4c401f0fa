/*
 * Plays the player's side of an edit box with taps and typed text, and the program's side with its
 * setters. The fixture places a 400 x 60 box at (640, 360) and logs each event as its name and the
 * text at that moment, so that order and content are checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/EditBox.h"

namespace {

using engine::EditBox;

constexpr const char* kBackground = "BuildInEx/auction_sp_offer_edit2.png";

class EditBoxTest : public engine_test::WidgetTest {
protected:
    std::shared_ptr<EditBox> addBox()
    {
        auto box = EditBox::create(director, {400, 60}, kBackground);
        EXPECT_TRUE(box);
        box->setPosition(640, 360);
        box->setEventHandler([this](std::string_view name, const std::shared_ptr<EditBox>& sender) {
            events.push_back(std::string(name) + ":" + sender->getText());
        });
        scene->addChild(box);
        return box;
    }

    std::vector<std::string> events;
};

TEST_F(EditBoxTest, TypedTextIsCutToTheMaximumLengthInCodePoints)
{
    auto box = addBox();
    // The limit counts code points, not bytes: 4 keeps four characters of three bytes each. Bytes
    // that are not valid UTF-8 count one by one, so a limit of 2 keeps \xFF\xFE. Both -1 and 0
    // mean no limit, so "abc" survives a limit of 0.
    const struct {
        int maxLength;
        std::string typed;
        std::string kept;
    } cases[] = {
        {11, "138001380001234", "13800138000"},
        {11, "1380013800", "1380013800"},
        {4, "奖品领取提交", "奖品领取"},
        {3, "a奖b品", "a奖b"},
        {2, "\xFF\xFE\xFD", "\xFF\xFE"},
        {-1, "奖品领取提交", "奖品领取提交"},
        {0, "abc", "abc"},
    };
    for (const auto& c : cases) {
        box->setMaxLength(c.maxLength);
        // Typing replaces the text and does not append to it, which lets one box serve all the
        // cases.
        EXPECT_TRUE(box->typeText(c.typed));
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
    }
    // Text set in code is kept whole.
    box->setMaxLength(2);
    box->setText("abcd");
    EXPECT_EQ(box->getText(), "abcd");
}

TEST_F(EditBoxTest, TypingPlaysTheEventsInOrder)
{
    auto box = addBox();
    box->setText("old");
    box->typeText("13800138000");
    EXPECT_EQ(
        events,
        (std::vector<std::string>{"began:old", "changed:13800138000", "ended:13800138000", "return:13800138000"}));
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, ATapBeginsEditingOnce)
{
    auto box = addBox();
    tapAt({640, 360});
    EXPECT_TRUE(box->isEditing());
    tapAt({640, 360});
    // Editing was already begun by the tap, so typing sends no second began; it goes on with
    // changed, ended and return.
    box->typeText("x");
    EXPECT_EQ(events, (std::vector<std::string>{"began:", "changed:x", "ended:x", "return:x"}));

    events.clear();
    // The box spans 440 to 840 across, so 900 misses it.
    tapAt({900, 360});  // beside the box
    EXPECT_TRUE(events.empty());
    tapAt({641, 361});
    // Ending from code sends ended alone: nothing was changed, and no return was pressed.
    box->endEditing();
    EXPECT_EQ(events, (std::vector<std::string>{"began:x", "ended:x"}));
}

TEST_F(EditBoxTest, DisabledBoxIgnoresThePlayer)
{
    auto box = addBox();
    box->setEnabled(false);
    tapAt({640, 360});
    // Typing reports the refusal through its result and leaves both the text and the event log
    // untouched.
    EXPECT_FALSE(box->typeText("abc"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box->getText(), "");
}

TEST_F(EditBoxTest, SettingsAndDescription)
{
    EXPECT_EQ(EditBox::create(director, {400, 60}, "missing.png"), nullptr);
    EXPECT_EQ(EditBox::create(director, {-1, 60}, kBackground), nullptr);
    auto box = addBox();
    EXPECT_EQ(box->getContentSize(), (engine::Size{400, 60}));
    EXPECT_EQ(box->getBackground()->getPreferredSize(), (engine::Size{400, 60}));
    box->setPlaceHolder("请输入手机号码");
    box->setMaxLength(11);
    box->setInputMode(EditBox::InputMode::PhoneNumber);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setFont("Arial", 40);
    EXPECT_EQ(box->getFontSize(), 40);
    EXPECT_EQ(box->getReturnType(), EditBox::ReturnType::Done);
    EXPECT_THAT(box->describe(),
                testing::EndsWith(R"( placeholder="请输入手机号码" maxLength=11 inputMode=PHONE_NUMBER)"));
    box->setText("138");
    EXPECT_THAT(box->describe(), testing::HasSubstr(R"( text="138")"));
    box->setInputFlag(EditBox::InputFlag::Password);
    // The dump masks by character, not by byte: three characters in seven bytes give three
    // asterisks.
    box->setText("密码1");
    EXPECT_THAT(box->describe(), testing::HasSubstr(R"( text="***")"));
}

}  // namespace
