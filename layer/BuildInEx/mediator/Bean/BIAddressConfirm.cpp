/*
 * Shows the entered recipient, phone and address for a last check and carries the exchange through
 * to its answer. OK leads to confirm(), which sends the request; the answer arrives as an event,
 * and its details are read from the data store. Success brings up a notice and anything else a
 * toast, and the popup is removed in both cases. The change button and the back key swap it for a
 * new address form instead.
 */
#include "BuildInEx/mediator/Bean/BIAddressConfirm.h"

#include <string>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/Bean/BIEntityAddrAdd.h"
#include "BuildInEx/mediator/Bean/BIEntitySuccess.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr char kModule[] = "BuildInEx.mediator.Bean.BIAddressConfirm";
constexpr char kFailed[] = "操作失败";
constexpr char kSuccessContent[] = "客服人员会在稍后与您取得联系并核对收货地址等相关信息，请保存电话通畅。";
constexpr float kTextSize = 28;
constexpr float kMargin = 65;  // the note is 130 narrower than the panel

}  // namespace

BIAddressConfirm::BIAddressConfirm(rt::Runtime& rt, std::shared_ptr<BuildInExAddrInput> data)
    : BIExConfirmBase(rt, {kModule, "BIAddressConfirm | onAddrConfirm", kFailed}), m_Data(std::move(data))
{}

std::shared_ptr<BIAddressConfirm> BIAddressConfirm::create(rt::Runtime& rt, std::shared_ptr<BuildInExAddrInput> data)
{
    // A null input becomes an empty one, because build() and confirm() read m_Data without a
    // check.
    auto popup
        = std::make_shared<BIAddressConfirm>(rt, data ? std::move(data) : std::make_shared<BuildInExAddrInput>());
    // Kept out of the constructor: build() needs shared_from_this(), which works only once a
    // shared_ptr owns the popup.
    popup->build();
    return popup;
}

void BIAddressConfirm::build()
{
    createBasic();
    setPreferredSize(kPanelSize);
    engine::Node& panel = *m_pSpriteBg;
    addTitle("确认收货信息", 455);

    biex::row(panel, {kMargin, 380}, kTextSize, {{"收  件  人：", biex::kWhite}, {m_Data->RealName, biex::kWhite}});
    biex::row(panel, {kMargin, 330}, kTextSize, {{"联系电话：", biex::kWhite}, {m_Data->Phone, biex::kWhite}});
    const float top = 298;
    auto caption = biex::label("收货地址：", kTextSize, biex::kWhite, {0, 1});
    caption->setPosition(kMargin, top);
    panel.addChild(caption);
    const float noteWidth = kPanelSize.width - 2 * kMargin;
    // The address gets the width the caption leaves, so its right edge keeps the panel's margin. A
    // caption 140 wide would put the address at x = 205 and make it 140 narrower than the note.
    const float captionWidth = caption->getContentSize().width;
    auto address = biex::label(m_Data->Address, kTextSize, biex::kWhite, {0, 1}, {noteWidth - captionWidth, 100});
    address->setName("address");
    address->setPosition(kMargin + captionWidth, top);
    panel.addChild(address);

    auto note = biex::label(biex::hostText(rt_, "AddressConfirm"), 24, biex::kWhite, {0, 1}, {noteWidth, 100});
    note->setName("note");
    note->setPosition(kMargin, 185);
    panel.addChild(note);

    addFootButtons(45, {"change", "修 改", BuildInExRuleDescTag::Close}, {"confirm", "确 认", BuildInExRuleDescTag::OK},
                   clickTo(&BIAddressConfirm::onAddrConfirm));

    addPhysicsBack();
}

void BIAddressConfirm::addPhysicsBack()
{
    // Weak, because the listener stores this callback: a shared pointer in it would let the
    // listener keep the popup alive.
    const std::weak_ptr<BIAddressConfirm> self = weakThis<BIAddressConfirm>();
    listenForBackKey(rt_, shared_from_this(), [self] {
        if (auto popup = self.lock())
            popup->change();
    });
}

void BIAddressConfirm::onAddrConfirm(const std::shared_ptr<engine::Button>& button)
{
    biex::playClickSound(rt_);
    if (button->getTag() == BuildInExRuleDescTag::OK)
        confirm();
    else
        change();
}

void BIAddressConfirm::change()
{
    // The popup leaves only once the new form has been added; if that fails, it stays and the
    // player can still act on it.
    if (BuildInExScene::addPopup(
            rt_, *this, [this] { return BIEntityAddrAdd::create(rt_); }, "BIAddressConfirm | onAddrConfirm"))
        removeFromParent();
}

void BIAddressConfirm::confirm()
{
    // One request at a time: a second press while waiting sends nothing.
    if (wait_.waiting())
        return;
    // Must come before the request is sent, since the answer handler drops every answer that
    // arrives while nothing is waiting.
    beginWait();
    // Read when the player confirms, not when the popup is built. The getter never gives null, so
    // the record can be dereferenced; an absent Count leaves Coupon absent.
    const auto prize = buildInExData(rt_)->getExchangeInfo();
    BuildInExPlayerInfo info;
    info.Coupon = prize->Count;
    info.RealName = m_Data->RealName;
    info.Phone = m_Data->Phone;
    info.Address = m_Data->Address;
    sendRequest(*prize, info);
}

void BIAddressConfirm::onBuildInExOperResponse(engine::EventCustom&)
{
    // Only the answer to this popup's own request.
    if (!wait_.waiting())
        return;
    const auto result = buildInExData(rt_)->getBuildInExResult();
    if (result)
        cclog(rt_, "<BIAddressConfirm | onBuildInExOperResponse - kReasonType: %d", result->kReasonType);
    // Ended ahead of all the outcomes, so a repeated answer event finds nothing waiting and is
    // ignored.
    wait_.end(rt_);
    if (!result) {
        fail(kFailed);
        return;
    }
    if (result->kReasonType == 0) {
        // The notice first, while this popup still shows which overlay it is on.
        const auto notice
            = [this] { return BIEntitySuccess::create(rt_, BuildInExConstant::typeEntityEx, kSuccessContent); };
        // Unlike in change(), the outcome of addPopup is not consulted: the exchange is done, so
        // the confirmation leaves either way.
        BuildInExScene::addPopup(rt_, *this, notice, "BIAddressConfirm | onBuildInExOperResponse");
        removeFromParent();
        return;
    }
    // kReasonType alone decides between success and failure; kResult only picks the wording. A
    // kReasonType of 3 with a kResult of 2 shows "参数错误".
    fail(result->kResult == 1 ? "重复地址" : result->kResult == 2 ? "参数错误" : kFailed);
}

void BIAddressConfirm::fail(std::string_view toast)
{
    removeFromParent();
    biex::showToast(rt_, toast);
}

rt::Value loadBIAddressConfirm(rt::Runtime& rt)
{
    return loadConfirmClass(rt, std::make_shared<BIAddressConfirmClass>());
}

}  // namespace layer
