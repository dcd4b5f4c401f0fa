/*
 * Checks how the simulator's tap, touch, type and key commands choose a target in a scene and
 * deliver input to it. The fixture runs an engine with one scene and one panel, and its helpers
 * add buttons, edit boxes and touch pads that write to a shared log. A test calls a command,
 * compares the returned text, which is empty on success and a message otherwise, and reads the log
 * to see who got the input. The last two tests need no scene: they cover splitting a line and
 * setting host strings.
 */
#include "tools/SimInput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/ScratchDir.h"
#include "engine/TextField.h"
#include "host/Host.h"
#include "host/NewButton.h"

namespace {

using engine::Label;

constexpr const char* kImage = "BuildInEx/btn_redHint.png";  // 200 x 70

class SimInputTest : public ::testing::Test {
protected:
    SimInputTest()
    {
        director.runWithScene(scene);
        scene->addChild(panel);
        // Shifts what stands on the panel by 100 in both directions, so a child at (700, 400) is
        // at (800, 500) on the screen. The points expected in the log include this.
        panel->setPosition(100, 100);
    }

    std::shared_ptr<zz::NewButton> button(const std::string& name, const std::string& title, engine::Vec2 at)
    {
        auto b = zz::NewButton::create(director, kImage);
        b->setName(name);
        b->setPosition(at);
        if (!title.empty()) {
            b->setTitleText(title);
        }
        // Logs the name and not the title, so two buttons with the same title can be told apart.
        b->addClickEventListener([this, name](const std::shared_ptr<engine::Widget>&) { log.push_back(name); });
        panel->addChild(b);
        return b;
    }

    // The parent is a parameter so that a test can place a box deeper in the tree.
    std::shared_ptr<engine::EditBox> editBox(engine::Node& parent, const std::string& name)
    {
        auto box = engine::EditBox::create(director, {300, 50}, kImage);
        box->setName(name);
        box->setEventHandler([this, name](std::string_view event, const std::shared_ptr<engine::EditBox>& sender) {
            // The text is read at the moment of the event, so the log shows whether it had changed
            // by then.
            log.push_back(name + " " + std::string(event) + " " + sender->getText());
        });
        parent.addChild(box);
        return box;
    }

    // A sprite-like node with a listener of its own that claims touches on it
    // and logs where they end.
    std::shared_ptr<engine::Node> touchPad(const std::string& name, engine::Vec2 at, engine::Size size)
    {
        auto pad = engine::Node::create();
        pad->setName(name);
        pad->setContentSize(size);
        pad->setPosition(at);
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // A shared pointer in the callback would make the listener keep the pad alive.
        engine::Node* raw = pad.get();
        listener->onTouchBegan
            = [raw](engine::Touch& touch, engine::Event&) { return raw->hitTest(touch.getLocation()); };
        listener->onTouchEnded = [this, name](engine::Touch& touch, engine::Event&) {
            const engine::Vec2 end = touch.getLocation();
            // The casts cut off fractions: an end at x 0.5 is logged as 0.
            log.push_back(name + " " + std::to_string(static_cast<int>(end.x)) + ","
                          + std::to_string(static_cast<int>(end.y)));
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, pad);
        panel->addChild(pad);
        return pad;
    }

    engine_test::ScratchDir dir;
    // Members are built in the order they are declared: the engine needs the folder above it, and
    // the director below refers into the engine.
    engine::Engine eng{{dir.path() / "writable", LAYER_RES_DIR, {1280, 720}}};
    engine::Director& director = eng.director();
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    std::shared_ptr<engine::Node> panel = engine::Node::create();
    std::vector<std::string> log;
};

TEST_F(SimInputTest, TapFindsTheFrontMostWidgetByTitleOrLabel)
{
    button("cancel", "取 消", {200, 100});
    auto confirm = button("confirm", "确  认", {500, 100});
    auto back = button("back", "提 交", {200, 300});
    auto front = button("front", "提 交", {500, 300});  // later: in front
    auto content = Label::createWithSystemFont("领取", "Arial", 26);  // a content label, not the title
    auto styled = button("styled", "", {800, 300});
    styled->addChild(content);
    panel->addChild(Label::createWithSystemFont("温馨提示", "Arial", 42));  // no touchable ancestor

    EXPECT_EQ(hallsim::tap(director, "确  认"), "");
    EXPECT_EQ(hallsim::tap(director, "提 交"), "");
    EXPECT_EQ(hallsim::tap(director, "领取"), "");
    // Of the two buttons with the same title, the one added later got the touch. The text of a
    // label inside a button led to that button.
    EXPECT_EQ(log, (std::vector<std::string>{"confirm", "front", "styled"}));
    EXPECT_EQ(hallsim::findTapTarget(*scene, "确  认"), confirm);

    // A hidden button no longer counts, so the one behind it becomes the target.
    front->setVisible(false);
    EXPECT_EQ(hallsim::findTapTarget(*scene, "提 交"), back);

    // A disabled button is still the target; it ignores the touch.
    confirm->setEnabled(false);
    log.clear();
    EXPECT_EQ(hallsim::tap(director, "确  认"), "");
    EXPECT_TRUE(log.empty());

    // One blank where the title has two: the text must match exactly.
    EXPECT_EQ(hallsim::tap(director, "确 认"), "tap: no visible node with text \"确 认\"");
    EXPECT_EQ(hallsim::tap(director, ""), "usage: tap TEXT");
    // Unlike a disabled button, one that takes no touches is no target at all.
    confirm->setTouchEnabled(false);
    EXPECT_EQ(hallsim::findTapTarget(*scene, "确  认"), nullptr);
}

TEST_F(SimInputTest, TapFallsBackToTheCentreOfTheFrontMostLabel)
{
    // A tab: an image that listens for touches, its caption a label beside it.
    touchPad("tabMine", {400, 300}, {300, 60});
    auto caption = Label::createWithSystemFont("我的叫价", "Arial", 24);  // 96 x 30
    caption->setPosition(520, 315);
    panel->addChild(caption);
    auto behind = Label::createWithSystemFont("我的叫价", "Arial", 24);
    behind->setPosition(0, 0);
    panel->addChild(behind, -1);  // drawn first: not the one touched

    EXPECT_EQ(hallsim::findLabel(*scene, "我的叫价"), caption);
    EXPECT_EQ(hallsim::tap(director, "我的叫价"), "");
    // The panel's (100, 100) plus the caption's (520, 315) gives 620,415. The pad covers x 500 to
    // 800 and y 400 to 460 on the screen, so it takes the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"tabMine 620,415"}));  // the caption's centre on the screen

    caption->setVisible(false);
    // With the front label hidden, the search falls to the one drawn before it.
    EXPECT_EQ(hallsim::findLabel(*scene, "我的叫价"), behind);
    behind->setVisible(false);
    EXPECT_EQ(hallsim::tap(director, "我的叫价"), "tap: no visible node with text \"我的叫价\"");

    // A widget titled so comes first.
    caption->setVisible(true);
    button("titled", "我的叫价", {200, 100});
    log.clear();
    EXPECT_EQ(hallsim::tap(director, "我的叫价"), "");
    EXPECT_EQ(log, (std::vector<std::string>{"titled"}));
}

TEST_F(SimInputTest, TapByNameTouchesTheCentreOfTheFrontMostVisibleNode)
{
    button("btnClose", "", {200, 100});  // an image button, no title
    auto front = button("btnClose", "", {600, 100});
    touchPad("strip", {700, 400}, {100, 40});

    EXPECT_EQ(hallsim::findNamed(*scene, "btnClose"), front);
    EXPECT_EQ(hallsim::tap(director, "#btnClose"), "");
    // Both buttons log the same name, so hiding the front one is what sends the second tap to the
    // other.
    front->setVisible(false);
    EXPECT_EQ(hallsim::tap(director, "#btnClose"), "");
    EXPECT_EQ(hallsim::tap(director, "#strip"), "");
    // The pad's centre on the screen is 100 + 700 + 100 / 2 = 850 across and 100 + 400 + 40 / 2 =
    // 520 up.
    EXPECT_EQ(log, (std::vector<std::string>{"btnClose", "btnClose", "strip 850,520"}));

    EXPECT_EQ(hallsim::tap(director, "#nothing"), "tap: no visible node named \"nothing\"");
    // Escaped once, as the dump would show the name.
    EXPECT_EQ(hallsim::tap(director, "#a\x1b\"b"), "tap: no visible node named \"a\\x1b\\\"b\"");
    EXPECT_EQ(hallsim::tap(director, "#"), "usage: tap #NAME");
}

TEST_F(SimInputTest, TouchGoesToWhateverListenerTakesThePoint)
{
    // The panel stands at (100, 100): these cover the screen's corners.
    touchPad("left", {-100, -100}, {100, 100});
    // Covers x 1180 to 1280 and y 620 to 720 on the screen, the far edge included.
    touchPad("right", {1080, 520}, {100, 100});
    const struct {
        const char* words;
        const char* error;
    } cases[] = {
        {" 50 50", ""},
        {" 1280 720", ""},  // the screen's far corner
        {" 0.5 0", ""},
        {" 640 360", ""},  // nobody there
        {" 1280.5 5", "touch: not an x from 0 to 1280: 1280.5"},
        {" -1 5", "touch: not an x from 0 to 1280: -1"},
        {" 5 721", "touch: not a y from 0 to 720: 721"},
        {" 5 nan", "touch: not a y from 0 to 720: nan"},
        {" 0x10 5", "touch: not an x from 0 to 1280: 0x10"},
        {" 5", "usage: touch X Y"},
        {"", "usage: touch X Y"},
    };
    for (const auto& c : cases) {
        std::istringstream words(c.words);
        EXPECT_EQ(hallsim::touch(director, words), c.error) << c.words;
    }
    // Four points are accepted but only three are logged, since no pad lies at (640, 360). The
    // refused ones send no touch.
    EXPECT_EQ(log, (std::vector<std::string>{"left 50,50", "right 1280,720", "left 0,0"}));
}

TEST_F(SimInputTest, TypeGoesToTheNthVisibleEditBoxInTreeOrder)
{
    auto first = editBox(*panel, "phone");
    auto hidden = editBox(*panel, "hidden");
    hidden->setVisible(false);
    auto group = engine::Node::create();
    panel->addChild(group);
    auto nested = editBox(*group, "name");

    // Numbers start at 1 and pass over hidden boxes: phone is 1 and name is 2, though a hidden box
    // stands between them.
    EXPECT_EQ(hallsim::findTextInput(*scene, 1), first);
    // One blank after the number separates it from the text; the two inner blanks and the last one
    // belong to the text.
    std::istringstream words(" 2 张  三 ");
    EXPECT_EQ(hallsim::type(director, words), "");
    EXPECT_EQ(nested->getText(), "张  三 ");
    // The box is still empty at "began", so that entry ends in a blank.
    EXPECT_EQ(
        log,
        (std::vector<std::string>{"name began ", "name changed 张  三 ", "name ended 张  三 ", "name return 张  三 "}));

    EXPECT_EQ(hallsim::type(director, 3, "x"), "type: no visible edit box number 3");
    EXPECT_EQ(hallsim::type(director, 0, "x"), "type: no visible edit box number 0");
    // A disabled box keeps its number, so the command names it as disabled and does not go on to
    // the next.
    first->setEnabled(false);
    EXPECT_EQ(hallsim::type(director, 1, "x"), "type: edit box number 1 is disabled");
    std::istringstream noNumber(" two x");
    EXPECT_EQ(hallsim::type(director, noNumber), "type: not an edit box number: two");
    std::istringstream nothing(" ");
    EXPECT_EQ(hallsim::type(director, nothing), "usage: type N TEXT");
}

TEST_F(SimInputTest, TextFieldsCountAmongTheEditBoxes)
{
    editBox(*panel, "phone");
    auto field = engine::TextField::create(director, "140个文字");
    field->setContentSize({200, 60});
    field->setMaxLengthEnabled(true);
    field->setMaxLength(3);
    panel->addChild(field);
    auto last = editBox(*panel, "name");

    // The field stands between two edit boxes and takes number 2, which moves the last box to 3.
    EXPECT_EQ(hallsim::findTextInput(*scene, 2), field);
    EXPECT_EQ(hallsim::findTextInput(*scene, 3), last);
    EXPECT_EQ(hallsim::type(director, 2, "你好啊朋友"), "");
    // The limit of 3 counts characters, not bytes: five are typed and the first three stay, though
    // each takes three bytes in UTF-8.
    EXPECT_EQ(field->getString(), "你好啊");
    EXPECT_FALSE(field->isAttached());
    field->setEnabled(false);
    EXPECT_EQ(hallsim::type(director, 2, "x"), "type: edit box number 2 is disabled");
}

TEST_F(SimInputTest, KeyPressesAndReleases)
{
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [this](engine::KeyCode k, engine::Event&) {
        log.push_back(std::string("pressed ") + engine::keyCodeName(k));
    };
    listener->onKeyReleased = [this](engine::KeyCode k, engine::Event&) {
        log.push_back(std::string("released ") + engine::keyCodeName(k));
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, panel);
    EXPECT_EQ(hallsim::key(director, "back"), "");
    EXPECT_EQ(hallsim::key(director, "MENU"), "");
    // Each command gives a press and then a release, and key names match in either case.
    EXPECT_EQ(log, (std::vector<std::string>{"pressed Back", "released Back", "pressed Menu", "released Menu"}));
    EXPECT_EQ(hallsim::key(director, "f13"), "key: unknown key: f13");
}

TEST(SimInput, RestOfLineKeepsAllButTheSeparatorBlank)
{
    const struct {
        std::string line;
        std::string rest;
    } cases[] = {
        {"tap 确  认", "确  认"},
        {"tap  two", " two"},
        {"tap", ""},
        {"tap x ", "x "},
    };
    for (const auto& c : cases) {
        std::istringstream words(c.line);
        std::string command;
        // Leaves the stream just before the separator. restOf drops that one blank only, so "tap
        // two" gives " two", and a bare "tap" gives an empty text.
        words >> command;
        EXPECT_EQ(hallsim::restOf(words), c.rest) << c.line;
    }
}

TEST(SimInput, SetsHostStringsBySectionAndKey)
{
    zz::Host host;
    EXPECT_EQ(hallsim::setZZString(host, "zzstring:ExchangeScene:TelAffirm", "请 核对"), "");
    // Only the first colon after the prefix's own splits section from key: the section is S and
    // the key is "a:b".
    EXPECT_EQ(hallsim::setZZString(host, "zzstring:S:a:b", "colon"), "");
    // The host takes the key first and the section second, the reverse of the command's order.
    EXPECT_EQ(host.getZZString("TelAffirm", "ExchangeScene"), "请 核对");
    EXPECT_EQ(host.getZZString("a:b", "S"), "colon");
    // In turn: no key part, an empty section, an empty key, and another prefix.
    for (const char* bad : {"zzstring:nosection", "zzstring::key", "zzstring:S:", "str:x"}) {
        EXPECT_EQ(hallsim::setZZString(host, bad, "t"), "usage: set zzstring:SECTION:KEY TEXT") << bad;
    }
}

}  // namespace
