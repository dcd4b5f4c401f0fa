/*
 * Lets the player enter the phone number for a top-up and hands it to the confirmation popup.
 * Building the form fills the number box from the host's bound number or from the one saved in the
 * exchange data store. Submitting checks the number, saves it in that store and opens BITelAffirm
 * in place of the form. The saved number is what links the two popups when the player goes back
 * and forth.
 */
#include "BuildInEx/mediator/Bean/BITelExchange.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/Bean/BITelAffirm.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "host/Host.h"

namespace layer {
namespace {

constexpr float kTextSize = 30;

}  // namespace

std::shared_ptr<BITelExchange> BITelExchange::create(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data)
{
    // A null prize becomes an empty one, so build can read m_Data without a check; a missing Name
    // then shows as empty text.
    auto form = std::make_shared<BITelExchange>(rt, data ? std::move(data) : std::make_shared<BuildInExPrize>());
    form->build();
    return form;
}

void BITelExchange::build()
{
    createBasic();
    engine::Node& panel = *m_pSpriteBg;
    const float centre = kPanelSize.width / 2;
    addTitle("奖品领取", 530);

    auto prizeStrip = addStrip("BuildInEx/TelInput1.png", "prizeStrip", 440);
    biex::row(*prizeStrip, {30, prizeStrip->getContentSize().height / 2}, kTextSize,
              {{"您的商品", biex::kWhite}, {m_Data->Name.value_or(""), biex::kRed}}, 15);

    auto phoneStrip = addStrip("BuildInEx/TelInput2.png", "phoneStrip", 315);
    auto ask = biex::label("您要充值的手机号码：", kTextSize, biex::kWhite, {0, 1});
    ask->setPosition(30, phoneStrip->getContentSize().height - 8);
    phoneStrip->addChild(ask);
    createPhoneInput(*phoneStrip);

    auto hint = biex::label(biex::hostText(rt_, "TelExchange"), 24, biex::kWhite, {0.5f, 1}, {800, 0});
    hint->setName("hint");
    hint->setPosition(centre, 225);
    panel.addChild(hint);

    addFootButtons(75, {"cancel", "取 消", BuildInExRuleDescTag::Close}, {"submit", "提 交", BuildInExRuleDescTag::OK},
                   clickTo(&BITelExchange::onTelClick));
}

void BITelExchange::createPhoneInput(engine::Node& strip)
{
    const engine::Size size = strip.getContentSize();
    m_pPhoneInput = biex::inputBox(rt_, {size.width - 5, size.height * 0.6f},
                                   {"phoneInput", 40, "请输入手机号码", static_cast<int>(biex::kPhoneBytes),
                                    engine::EditBox::InputMode::PhoneNumber},
                                   "BITelExchange | createPhoneInput");
    m_pPhoneInput->setAnchorPoint({0.5f, 0});
    m_pPhoneInput->setPosition(size.width / 2, 6);
    keepText(*m_pPhoneInput, &BITelExchange::m_strPhoneNum);
    strip.addChild(m_pPhoneInput);

    // The bound number is used only when it is exactly kPhoneBytes long, and a number saved in the
    // store replaces it because it is applied last. Box and member are set together, since submit
    // reads m_strPhoneNum and not the box.
    m_strPhoneNum.clear();
    const std::string& bound = rt_.host().dataBridge().getPhoneNumStr();
    if (bound.size() == biex::kPhoneBytes) {
        m_pPhoneInput->setText(bound);
        m_strPhoneNum = bound;
    }
    if (auto typed = buildInExData(rt_)->getInputPhoneNum()) {
        m_pPhoneInput->setText(*typed);
        m_strPhoneNum = *typed;
    }
}

void BITelExchange::onTelClick(const std::shared_ptr<engine::Button>& button)
{
    biex::playClickSound(rt_);
    if (button->getTag() == BuildInExRuleDescTag::Close) {
        removeFromParent();
        biex::closeOverlay(rt_);
        return;
    }
    submit();
}

void BITelExchange::submit()
{
    // A null result means the number is acceptable; otherwise the message is shown and the form
    // stays open with nothing saved.
    if (const char* problem = biex::phoneProblem(m_strPhoneNum, "请输入手机号码")) {
        biex::showToast(rt_, problem);
        return;
    }
    // Saved before the confirmation opens, so that a form reopened from there starts with this
    // number.
    buildInExData(rt_)->setInputPhoneNum(m_strPhoneNum);
    // The form leaves only once the confirmation is on the overlay; on failure it stays with its
    // text.
    if (BuildInExScene::addPopup(
            rt_, *this, [this] { return BITelAffirm::create(rt_, m_Data, m_strPhoneNum); },
            "BITelExchange | onTelClick"))
        removeFromParent();
}

}  // namespace layer
