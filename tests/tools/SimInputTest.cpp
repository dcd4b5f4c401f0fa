#include "tools/SimInput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/EventListenerKeyboard.h"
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
        b->addClickEventListener([this, name](const std::shared_ptr<engine::Widget>&) { log.push_back(name); });
        panel->addChild(b);
        return b;
    }

    std::shared_ptr<engine::EditBox> editBox(engine::Node& parent, const std::string& name)
    {
        auto box = engine::EditBox::create(director, {300, 50}, kImage);
        box->setName(name);
        box->setEventHandler([this, name](std::string_view event, const std::shared_ptr<engine::EditBox>& sender) {
            log.push_back(name + " " + std::string(event) + " " + sender->getText());
        });
        parent.addChild(box);
        return box;
    }

    engine_test::ScratchDir dir;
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
    EXPECT_EQ(log, (std::vector<std::string>{"confirm", "front", "styled"}));
    EXPECT_EQ(hallsim::findTapTarget(*scene, "确  认"), confirm);

    front->setVisible(false);
    EXPECT_EQ(hallsim::findTapTarget(*scene, "提 交"), back);

    // A disabled button is still the target; it ignores the touch.
    confirm->setEnabled(false);
    log.clear();
    EXPECT_EQ(hallsim::tap(director, "确  认"), "");
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(hallsim::tap(director, "温馨提示"), "tap: no visible node with text \"温馨提示\"");
    EXPECT_EQ(hallsim::tap(director, "确 认"), "tap: no visible node with text \"确 认\"");
    confirm->setTouchEnabled(false);
    EXPECT_EQ(hallsim::findTapTarget(*scene, "确  认"), nullptr);
}

TEST_F(SimInputTest, TypeGoesToTheNthVisibleEditBoxInTreeOrder)
{
    auto first = editBox(*panel, "phone");
    auto hidden = editBox(*panel, "hidden");
    hidden->setVisible(false);
    auto group = engine::Node::create();
    panel->addChild(group);
    auto nested = editBox(*group, "name");

    EXPECT_EQ(hallsim::findTextInput(*scene, 1), first);
    std::istringstream words(" 2 张  三 ");
    EXPECT_EQ(hallsim::type(director, words), "");
    EXPECT_EQ(nested->getText(), "张  三 ");
    EXPECT_EQ(
        log,
        (std::vector<std::string>{"name began ", "name changed 张  三 ", "name ended 张  三 ", "name return 张  三 "}));

    EXPECT_EQ(hallsim::type(director, 3, "x"), "type: no visible edit box number 3");
    EXPECT_EQ(hallsim::type(director, 0, "x"), "type: no visible edit box number 0");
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

    EXPECT_EQ(hallsim::findTextInput(*scene, 2), field);
    EXPECT_EQ(hallsim::findTextInput(*scene, 3), last);
    EXPECT_EQ(hallsim::type(director, 2, "你好啊朋友"), "");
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
        words >> command;
        EXPECT_EQ(hallsim::restOf(words), c.rest) << c.line;
    }
}

TEST(SimInput, SetsHostStringsBySectionAndKey)
{
    zz::Host host;
    EXPECT_EQ(hallsim::setZZString(host, "zzstring:ExchangeScene:TelAffirm", "请 核对"), "");
    EXPECT_EQ(hallsim::setZZString(host, "zzstring:S:a:b", "colon"), "");
    EXPECT_EQ(host.getZZString("TelAffirm", "ExchangeScene"), "请 核对");
    EXPECT_EQ(host.getZZString("a:b", "S"), "colon");
    for (const char* bad : {"zzstring:nosection", "zzstring::key", "zzstring:S:", "str:x"}) {
        EXPECT_EQ(hallsim::setZZString(host, bad, "t"), "usage: set zzstring:SECTION:KEY TEXT") << bad;
    }
}

}  // namespace
