/*
 * Builds the success notice in one of two wordings and announces the reward once the player
 * dismisses it. The prize's name and count and the phone number are copied from the data store
 * into labels while building, so the store must be filled before create() is called, and later
 * changes there do not show.
 */
#include "BuildInEx/mediator/Bean/BIEntitySuccess.h"

#include <string>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "app/managers/ZZFacade.h"

namespace layer {
namespace {

constexpr float kFontSize = 26;
constexpr float kMargin = 50;  // the body is 100 narrower than the panel

}  // namespace

std::shared_ptr<BIEntitySuccess> BIEntitySuccess::create(rt::Runtime& rt, int kind, std::string_view content)
{
    auto notice = std::make_shared<BIEntitySuccess>(rt, kind);
    notice->build(content);
    return notice;
}

void BIEntitySuccess::build(std::string_view content)
{
    createBasic();
    setPreferredSize(kPanelSize);
    setBtnTitle("知道了");

    const auto store = buildInExData(rt_);
    const auto prize = store->getExchangeInfo();
    const std::string name = prize->Name.value_or("");
    const float width = kPanelSize.width - 2 * kMargin;
    engine::Node& panel = *m_pSpriteBg;

    const engine::Vec2 line{kMargin, kPanelSize.height - 110};
    // Only typeEntityEx gives the goods wording; any other kind is worded as phone credit.
    if (m_kind == BuildInExConstant::typeEntityEx) {
        // A Count of 3 reads "*3"; an absent one leaves just "*".
        const std::string count = "*" + (prize->Count ? std::to_string(*prize->Count) : std::string());
        biex::row(panel, line, kFontSize,
                  {{"恭喜您成功领取了", biex::kTextColor}, {name, biex::kHighlightColor}, {count, biex::kTextColor}});
    } else {
        const std::string phone = store->getInputPhoneNum().value_or("");
        biex::row(panel, line, kFontSize,
                  {{"恭喜您成功领取了", biex::kTextColor},
                   {name, biex::kHighlightColor},
                   {"话费，并充值到手机号码：", biex::kTextColor},
                   {phone, biex::kHighlightColor}});
    }

    auto body = biex::label(content, kFontSize, biex::kTextColor, {0, 1}, {width, 120});
    body->setName("content");
    body->setPosition(kMargin, line.y - 30);
    panel.addChild(body);

    auto hint = biex::label(biex::hostText(rt_, "EntitySuccess"), kFontSize, biex::kHighlightColor, {0, 1}, {width, 0});
    hint->setName("hostHint");
    // The body hangs from its top edge in a box 120 high, so the hint starts 10 below that box, at
    // line.y - 160, however short the text is.
    hint->setPosition(kMargin, body->getPositionY() - 120 - 10);
    panel.addChild(hint);
}

void BIEntitySuccess::onClick(const std::shared_ptr<engine::Button>&)
{
    biex::playClickSound(rt_);
    removeFromParent();
    // Sent on the button press, not when the notice appears, so listeners learn of the reward only
    // after it is dismissed.
    facade(rt_)->dispatchGlobalCustomEvent(std::string(BuildInEx_Events::GetRewardSuccess));
}

}  // namespace layer
