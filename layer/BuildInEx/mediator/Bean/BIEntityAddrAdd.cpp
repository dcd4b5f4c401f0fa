/*
 * Builds the form that collects phone, recipient and address for a goods prize, and supplies the
 * back-key helper that the confirmation popup shares. Each input box mirrors its text into a
 * member string, and submit() checks those strings, not the boxes. Valid input is saved in the
 * data store and handed to a BIAddressConfirm that takes the form's place. Going back from there
 * creates a new form, which refills itself from the saved input.
 */
#include "BuildInEx/mediator/Bean/BIEntityAddrAdd.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/Bean/BIAddressConfirm.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"

namespace layer {
namespace {

constexpr float kMarkSize = 26;
constexpr char kStripImage[] = "BuildInEx/Input3.png";

}  // namespace

void listenForBackKey(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, std::function<void()> onBack)
{
    // Checked at registration, because an empty std::function would otherwise throw only later,
    // when the key is released.
    check(static_cast<bool>(onBack), "BIEntityAddrAdd", "listenForBackKey", "onBack is empty");
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [onBack = std::move(onBack)](engine::KeyCode key, engine::Event& event) {
        if (key != engine::KeyCode::Back)
            return;
        // Stopped before the callback runs, so that one key release does not also act on listeners
        // further along.
        event.stopPropagation();
        onBack();
    };
    rt.engine().director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

std::shared_ptr<engine::Node> BIEntityAddrAdd::createColorNode(std::string_view text, engine::Color3B color)
{
    auto node = engine::Node::create();
    auto star = biex::label("* ", kMarkSize, biex::kRed, {0, 0.5f});
    star->setPosition(0, kMarkSize / 2);
    node->addChild(star);
    auto caption = biex::label(text, kMarkSize, color, {0, 0.5f});
    caption->setPosition(star->getContentSize().width, kMarkSize / 2);
    node->addChild(caption);
    // The size is set by hand from both labels because callers lay out by it: inputStrip() starts
    // its box where this width ends. A star 12 wide and a caption 104 wide give 116.
    node->setContentSize({star->getContentSize().width + caption->getContentSize().width, kMarkSize});
    node->setAnchorPoint({0, 0.5f});
    return node;
}

std::shared_ptr<BIEntityAddrAdd> BIEntityAddrAdd::create(rt::Runtime& rt)
{
    auto form = std::make_shared<BIEntityAddrAdd>(rt);
    form->build();
    return form;
}

std::shared_ptr<engine::EditBox> BIEntityAddrAdd::inputStrip(float y, std::string_view name, std::string_view caption,
                                                             std::string_view placeholder, int maxLength,
                                                             engine::EditBox::InputMode mode,
                                                             std::string BIEntityAddrAdd::*value)
{
    auto strip = addStrip(kStripImage, std::string(name) + "Strip", y);
    const engine::Size size = strip->getContentSize();

    auto mark = createColorNode(caption, biex::kWhite);
    mark->setPosition(20, size.height / 2);
    strip->addChild(mark);

    // The box fills the rest of the strip with a gap of 10 on either side. On a strip 600 wide, a
    // mark 130 wide puts the box at 160 with a width of 430.
    const float left = 20 + mark->getContentSize().width + 10;
    const std::string boxName = std::string(name) + "Input";
    auto box = biex::inputBox(rt_, {size.width - left - 10, size.height - 10},
                              {boxName, kMarkSize, placeholder, maxLength, mode}, "BIEntityAddrAdd | create");
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(left, size.height / 2);
    // The member pointer names the string this box feeds, which lets one helper serve all three
    // fields.
    keepText(*box, value);
    strip->addChild(box);
    return box;
}

void BIEntityAddrAdd::build()
{
    // Never null, but its fields may be absent, hence the empty fallback for the name below.
    m_Data = buildInExData(rt_)->getExchangeInfo();
    createBasic();
    engine::Node& panel = *m_pSpriteBg;
    addTitle("奖品领取", 530);

    auto prizeStrip = addStrip("BuildInEx/TelInput3.png", "prizeStrip", 450);
    auto mark = createColorNode("您的商品", biex::kWhite);
    mark->setPosition(20, prizeStrip->getContentSize().height / 2);
    prizeStrip->addChild(mark);
    auto name = biex::label(m_Data->Name.value_or(""), kMarkSize, biex::kRed);
    name->setPosition(20 + mark->getContentSize().width + 15, prizeStrip->getContentSize().height / 2);
    prizeStrip->addChild(name);

    using Mode = engine::EditBox::InputMode;
    m_pPhoneInput = inputStrip(370, "phone", "联系电话", "请输入手机号码", 11, Mode::PhoneNumber,
                               &BIEntityAddrAdd::m_strPhoneNum);
    m_pNameInput = inputStrip(290, "name", "收 件 人", "请输入收件人姓名", 16, Mode::Any, &BIEntityAddrAdd::m_strName);
    m_pAddressInput
        = inputStrip(210, "address", "收货地址", "请输入收件人详细地址", 50, Mode::Any, &BIEntityAddrAdd::m_strAddress);

    // Has to follow the inputStrip() calls, which create the boxes. The strings are set along with
    // the boxes so that submit() sees the saved values even if the player edits nothing.
    if (const auto saved = buildInExData(rt_)->getAddrInput()) {
        m_strPhoneNum = saved->Phone;
        m_strName = saved->RealName;
        m_strAddress = saved->Address;
        m_pPhoneInput->setText(m_strPhoneNum);
        m_pNameInput->setText(m_strName);
        m_pAddressInput->setText(m_strAddress);
    }

    auto footer = createColorNode(biex::hostText(rt_, "AddressAdd"), biex::kBlue);
    footer->setName("footer");
    footer->setPosition(90, 140);
    panel.addChild(footer);

    addFootButtons(70, {"cancel", "取 消", BuildInExRuleDescTag::Close}, {"submit", "提 交", BuildInExRuleDescTag::OK},
                   clickTo(&BIEntityAddrAdd::onTelClick));

    addPhysicsBack();
}

void BIEntityAddrAdd::addPhysicsBack()
{
    rt::Runtime* rt = &rt_;
    // The callback captures the runtime's address and a weak pointer, not `this`. It does nothing
    // once the form is gone, and it does not keep the form alive.
    const std::weak_ptr<BIEntityAddrAdd> self = weakThis<BIEntityAddrAdd>();
    listenForBackKey(rt_, shared_from_this(), [rt, self] {
        if (self.lock())
            biex::closeOverlay(*rt);
    });
}

void BIEntityAddrAdd::onTelClick(const std::shared_ptr<engine::Button>& button)
{
    if (button->getTag() == BuildInExRuleDescTag::Close) {
        removeFromParent();
        biex::closeOverlay(rt_);
        return;
    }
    submit();
}

void BIEntityAddrAdd::submit()
{
    // A null pointer means no problem so far, and each later check runs only in that case, so the
    // player sees the first problem in the order phone, name, address. A good phone with both
    // other fields empty shows "收件人不能为空".
    const char* problem = biex::phoneProblem(m_strPhoneNum, "电话号码不能为空");
    if (!problem && m_strName.empty())
        problem = "收件人不能为空";
    if (!problem && m_strAddress.empty())
        problem = "地址不能为空";
    if (problem) {
        // The form stays open with its text, ready to be corrected.
        biex::showToast(rt_, problem);
        return;
    }
    // A new object for each submit, shared by the store and the confirmation: a change made
    // through one would show in the other.
    auto input = std::make_shared<BuildInExAddrInput>(BuildInExAddrInput{m_strPhoneNum, m_strName, m_strAddress});
    // Saved before the switch, so that the form created by the confirmation's change button finds
    // it.
    buildInExData(rt_)->setAddrInput(input);
    // If the confirmation cannot be added, the form stays in place with its input.
    if (BuildInExScene::addPopup(
            rt_, *this, [&] { return BIAddressConfirm::create(rt_, input); }, "BIEntityAddrAdd | onTelClick"))
        removeFromParent();
}

}  // namespace layer
