/*
 * Types into a TextField and checks its text, the length limit and the events it reports.
 * insertText and deleteBackward work only between attachInputMethod and detachInputMethod, while
 * typeText does the attach, insert and detach itself. The fixture's listener logs an event's name
 * with the field's text at that moment, so one list shows both the order of events and their
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/TextField.h"

namespace {

using engine::TextField;

class TextFieldTest : public engine_test::WidgetTest {
protected:
    std::shared_ptr<TextField> addField()
    {
        auto field = TextField::create(director, "hint", "Arial", 32);
        field->setContentSize({200, 60});
        field->setPosition(640, 360);
        field->addEventListener([this](const std::shared_ptr<TextField>& sender, TextField::EventType type) {
            // Indexed by the value of EventType, so the names must stay in the order of the enum.
            static const char* const names[] = {"attach", "detach", "insert", "delete"};
            events.push_back(std::string(names[static_cast<int>(type)]) + ":" + sender->getString());
        });
        scene->addChild(field);
        return field;
    }

    std::vector<std::string> events;
};

TEST_F(TextFieldTest, InsertsAreCutToTheMaximumLengthInCodePointsWhileItIsEnabled)
{
    auto field = addField();
    // The limit counts code points, not bytes: 3 keeps "a奖b", which is 5 bytes. Bytes that aren't
    // valid UTF-8 count as one each. A limit of 0 and a disabled limit both let the whole text in.
    const struct {
        bool enabled;
        int maxLength;
        std::string typed;
        std::string kept;
    } cases[] = {
        {true, 6, "张三李四王五赵六", "张三李四王五"},
        {true, 11, "138001380001234", "13800138000"},
        {true, 3, "a奖b品", "a奖b"},
        {true, 2, "\xFF\xFE\xFD", "\xFF\xFE"},
        {true, 0, "abcdef", "abcdef"},
        {false, 2, "abcdef", "abcdef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setString("");
        field->setMaxLengthEnabled(c.enabled);
        field->setMaxLength(c.maxLength);
        EXPECT_TRUE(field->typeText(c.typed));
        EXPECT_EQ(field->getString(), c.kept);
    }
    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    // Text set directly is held to the limit too, not only typed text.
    field->setString("abcdef");
    EXPECT_EQ(field->getString(), "abcd");
}

TEST_F(TextFieldTest, AFullFieldRefusesTheNextInsertWithoutAnEvent)
{
    auto field = addField();
    field->setMaxLengthEnabled(true);
    field->setMaxLength(3);
    field->attachInputMethod();
    EXPECT_TRUE(field->insertText("ab"));
    // One place is left, so only the c goes in, yet the insert counts as a success. The next one
    // can add nothing, so it returns false and reports no event.
    EXPECT_TRUE(field->insertText("cd"));
    EXPECT_FALSE(field->insertText("e"));
    EXPECT_EQ(field->getString(), "abc");
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_TRUE(field->insertText("奖"));
    EXPECT_EQ(events, (std::vector<std::string>{"attach:", "insert:ab", "insert:abc", "delete:ab", "insert:ab奖"}));
}

TEST_F(TextFieldTest, KeysGoInOnlyWhileTheInputMethodIsAttached)
{
    auto field = addField();
    EXPECT_FALSE(field->insertText("x"));
    EXPECT_FALSE(field->deleteBackward());
    field->detachInputMethod();
    EXPECT_TRUE(events.empty());

    tapAt({900, 360});  // beside the field
    EXPECT_FALSE(field->isAttached());
    tapAt({640, 360});
    EXPECT_TRUE(field->isAttached());
    tapAt({640, 360});  // already attached: no second event
    EXPECT_TRUE(field->insertText("奖品"));
    // Removes the whole last character, three bytes in UTF-8, not one byte.
    EXPECT_TRUE(field->deleteBackward());
    field->detachInputMethod();
    EXPECT_EQ(events, (std::vector<std::string>{"attach:", "insert:奖品", "delete:奖", "detach:奖"}));

    events.clear();
    field->setEnabled(false);
    EXPECT_FALSE(field->typeText("y"));
    field->attachInputMethod();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(field->getString(), "奖");
}

TEST_F(TextFieldTest, TypingAttachesInsertsAndDetaches)
{
    auto field = addField();
    // This listener takes the place of the one set in addField, so the log below holds no named
    // entries.
    field->addEventListener([this](const std::shared_ptr<TextField>& sender, TextField::EventType type) {
        // A listener that empties the field when it attaches sees only what is typed after.
        if (type == TextField::EventType::AttachInputMethod)
            sender->setString("");
        events.push_back(sender->getString());
    });
    field->setString("old");
    EXPECT_TRUE(field->typeText("new"));
    EXPECT_EQ(field->getString(), "new");
    // The three entries are attach, insert and detach. The first is empty because the listener has
    // just cleared "old", and that clearing adds no event of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"", "new", "new"}));
    EXPECT_FALSE(field->isAttached());
}

TEST_F(TextFieldTest, DumpShowsTextOrPlaceholderTheLimitAndTheAttachedState)
{
    auto field = addField();
    EXPECT_NE(field->describe().find("placeholder=\"hint\""), std::string::npos);
    // The limit is left out of the dump until it is enabled.
    EXPECT_EQ(field->describe().find("maxLength"), std::string::npos);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(140);
    field->setString("hi");
    field->attachInputMethod();
    const std::string line = field->describe();
    EXPECT_NE(line.find("TextField"), std::string::npos);
    EXPECT_NE(line.find("text=\"hi\" maxLength=140 attached"), std::string::npos) << line;
}

}  // namespace
