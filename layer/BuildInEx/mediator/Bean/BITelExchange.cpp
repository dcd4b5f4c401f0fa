#include "BuildInEx/mediator/Bean/BITelExchange.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/Bean/BITelAffirm.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "app/managers/ZZFacade.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::size_t kPhoneBytes = 11;
constexpr float kTextSize = 30;
constexpr float kButtonTitleSize = 32;

}  // namespace

std::shared_ptr<BITelExchange> BITelExchange::create(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data)
{
    auto form = std::make_shared<BITelExchange>(rt, data ? std::move(data) : std::make_shared<BuildInExPrize>());
    form->build();
    return form;
}

void BITelExchange::build()
{
    createBasic();
    engine::Node& panel = *m_pSpriteBg;
    const float centre = kPanelSize.width / 2;

    auto title = biex::label("奖品领取", 40, biex::kWhite, {0.5f, 0.5f});
    title->setName("title");
    title->setPosition(centre, 530);
    panel.addChild(title);

    auto prizeStrip = biex::sprite(rt_, "BuildInEx/TelInput1.png");
    prizeStrip->setName("prizeStrip");
    prizeStrip->setPosition(centre, 440);
    panel.addChild(prizeStrip);
    biex::row(*prizeStrip, {30, prizeStrip->getContentSize().height / 2}, kTextSize,
              {{"您的商品", biex::kWhite}, {m_Data->Name.value_or(""), biex::kRed}}, 15);

    auto phoneStrip = biex::sprite(rt_, "BuildInEx/TelInput2.png");
    phoneStrip->setName("phoneStrip");
    phoneStrip->setPosition(centre, 315);
    panel.addChild(phoneStrip);
    auto ask = biex::label("您要充值的手机号码：", kTextSize, biex::kWhite, {0, 1});
    ask->setPosition(30, phoneStrip->getContentSize().height - 8);
    phoneStrip->addChild(ask);
    createPhoneInput(*phoneStrip);

    auto hint = biex::label(biex::hostText(rt_, "TelExchange"), 24, biex::kWhite, {0.5f, 1}, {800, 0});
    hint->setName("hint");
    hint->setPosition(centre, 225);
    panel.addChild(hint);

    const std::weak_ptr<BITelExchange> self = weakThis<BITelExchange>();
    const auto click = [self](const std::shared_ptr<engine::Button>& button) {
        if (auto form = self.lock())
            form->onTelClick(button);
    };
    auto cancel = biex::titledButton(rt_, "BuildInEx/btn_small_blue.png", "取 消", kButtonTitleSize,
                                     BuildInExRuleDescTag::Close, click);
    cancel->setName("cancel");
    cancel->setPosition(centre - 200, 75);
    panel.addChild(cancel, 0, cancel->getTag());
    auto submitButton = biex::titledButton(rt_, "BuildInEx/btn_redHint.png", "提 交", kButtonTitleSize,
                                           BuildInExRuleDescTag::OK, click);
    submitButton->setName("submit");
    submitButton->setPosition(centre + 200, 75);
    panel.addChild(submitButton, 0, submitButton->getTag());
}

void BITelExchange::createPhoneInput(engine::Node& strip)
{
    const engine::Size size = strip.getContentSize();
    m_pPhoneInput = engine::EditBox::create(rt_.engine().director(), {size.width - 5, size.height * 0.6f},
                                            "BuildInEx/auction_sp_offer_edit2.png");
    rt::check(m_pPhoneInput != nullptr, "<BITelExchange | createPhoneInput - cannot load \"BuildInEx/auction_sp_offer_edit2.png\"");
    m_pPhoneInput->setName("phoneInput");
    m_pPhoneInput->setFont(biex::kFont, 40);
    m_pPhoneInput->setPlaceHolder("请输入手机号码");
    m_pPhoneInput->setMaxLength(static_cast<int>(kPhoneBytes));
    m_pPhoneInput->setReturnType(engine::EditBox::ReturnType::Done);
    m_pPhoneInput->setInputMode(engine::EditBox::InputMode::PhoneNumber);
    m_pPhoneInput->setAnchorPoint({0.5f, 0});
    m_pPhoneInput->setPosition(size.width / 2, 6);
    const std::weak_ptr<BITelExchange> self = weakThis<BITelExchange>();
    m_pPhoneInput->setEventHandler([self](std::string_view, const std::shared_ptr<engine::EditBox>& box) {
        if (auto form = self.lock())
            form->m_strPhoneNum = box->getText();
    });
    strip.addChild(m_pPhoneInput);

    m_strPhoneNum.clear();
    const std::string& bound = rt_.host().dataBridge().getPhoneNumStr();
    if (bound.size() == kPhoneBytes) {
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
        facade(rt_)->dispatchCustomEvent(std::string(BuildInEx_Events::CloseBuildInEx));
        return;
    }
    submit();
}

void BITelExchange::submit()
{
    if (m_strPhoneNum.empty()) {
        biex::showToast(rt_, "请输入手机号码");
        return;
    }
    if (m_strPhoneNum.size() != kPhoneBytes) {
        biex::showToast(rt_, "手机号码错误");
        return;
    }
    buildInExData(rt_)->setInputPhoneNum(m_strPhoneNum);
    if (BuildInExScene::addPopup(rt_, BITelAffirm::create(rt_, m_Data, m_strPhoneNum), "BITelExchange | onTelClick"))
        removeFromParent();
}

}  // namespace layer
