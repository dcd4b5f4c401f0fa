/*
 * Shows the amount and number of a phone top-up and, once confirmed, sends the exchange request.
 * The factory stores prize and number, then lays out the panel and routes both foot buttons to one
 * click handler. From there control goes either to the request, which starts a wait and sends, or
 * back to a new BITelExchange form. The answer is acted on only while that wait runs, and ends in
 * a success notice or in a toast with the overlay closed.
 */
#include "BuildInEx/mediator/Bean/BITelAffirm.h"

#include <string>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/Bean/BIEntitySuccess.h"
#include "BuildInEx/mediator/Bean/BITelExchange.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "host/ZZNetSprite.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr char kModule[] = "BuildInEx.mediator.Bean.BITelAffirm";
constexpr char kFailed[] = "兑换失败";
constexpr char kSuccessContent[]
    = "系统将会在稍后为您自动处理，如发现未到账或物品充值出错等问题，请您联系客服人员，我们将竭诚为您服务。";
constexpr char kPlaceholder[] = "BuildInEx/RewardDefault.png";
constexpr float kTextSize = 30;

}  // namespace

BITelAffirm::BITelAffirm(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data, std::string phoneNum)
    : BIExConfirmBase(rt, {kModule, "BITelAffirm | onTelClick", kFailed}),
      m_Data(std::move(data)),
      m_PhoneNum(std::move(phoneNum))
{}

// A null prize is replaced by an empty one, so m_Data is never null here and build can dereference
// it. The layout is made after construction, when a shared_ptr already owns the popup.
std::shared_ptr<BITelAffirm> BITelAffirm::create(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data,
                                                 std::string phoneNum)
{
    auto popup = std::make_shared<BITelAffirm>(rt, data ? std::move(data) : std::make_shared<BuildInExPrize>(),
                                               std::move(phoneNum));
    popup->build();
    return popup;
}

// Only a missing EquipID gives no address; an id of 0 still gives one, ending in picid=0. The
// arguments must keep the order of the placeholders in the format.
std::optional<std::string> BITelAffirm::getUrl(rt::Runtime& rt, const BuildInExPrize& data)
{
    if (!data.EquipID)
        return std::nullopt;
    const zz::LuaDataBridge& bridge = rt.host().dataBridge();
    return formatText("%s?vt=%d&st=%d&uid=%d&sp=%d&gid=%d&hid=%d&mst=%d&picid=%d",
                      bridge.getStrValueByKey("res_dl_url"), 1, 10007001, 1179201, bridge.getSp(), bridge.getGameId(),
                      bridge.getGameHallId(), 2, *data.EquipID);
}

void BITelAffirm::build()
{
    createBasic();
    setPreferredSize(kPanelSize);
    engine::Node& panel = *m_pSpriteBg;
    addTitle("确认充值信息", 455);

    auto frame = biex::sprite(rt_, "BuildInEx/RechargeTelBg.png");
    frame->setName("pictureFrame");
    frame->setPosition(170, 302);
    panel.addChild(frame);
    std::shared_ptr<engine::Sprite> picture;
    auto& textures = rt_.engine().director().getTextureCache();
    if (auto url = getUrl(rt_, *m_Data))
        picture = zz::ZZNetSprite::createWithUrl(rt_.host().callLog(), textures, *url, kPlaceholder);
    else
        picture = biex::sprite(rt_, kPlaceholder);  // no picture id: the placeholder alone
    picture->setName("picture");
    picture->setScale(0.6f);
    picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(picture);

    // A prize without a Count leaves this text empty instead of showing 0.
    const std::string count = m_Data->Count ? std::to_string(*m_Data->Count) : std::string();
    biex::row(panel, {320, 340}, kTextSize, {{"话费充值金额：", biex::kWhite}, {count, biex::kDarkRed}});
    biex::row(panel, {320, 270}, kTextSize, {{"充值号码：", biex::kWhite}, {m_PhoneNum, biex::kDarkRed}});

    auto warning
        = biex::label(biex::hostText(rt_, "TelAffirm"), 24, biex::kWhite, {0, 1}, {kPanelSize.width - 106, 100});
    warning->setName("warning");
    warning->setPosition(53, 178);
    panel.addChild(warning);

    addFootButtons(42, {"change", "修 改", BuildInExRuleDescTag::Change},
                   {"confirm", "确  认", BuildInExRuleDescTag::OK}, clickTo(&BITelAffirm::onTelClick));
}

void BITelAffirm::onTelClick(const std::shared_ptr<engine::Button>& button)
{
    biex::playClickSound(rt_);
    if (button->getTag() == BuildInExRuleDescTag::OK) {
        confirm();
        return;
    }
    // The form is added before this popup leaves, because addPopup finds the overlay by climbing
    // from this node's parent. When it returns false the confirmation stays on screen.
    if (BuildInExScene::addPopup(
            rt_, *this, [this] { return BITelExchange::create(rt_, m_Data); }, "BITelAffirm | onTelClick"))
        removeFromParent();
}

void BITelAffirm::confirm()
{
    // One request at a time: a second press while waiting sends nothing.
    if (wait_.waiting())
        return;
    // The request takes the prize from the store, not from m_Data, which serves the display and
    // the way back to the form.
    const auto prize = buildInExData(rt_)->getExchangeInfo();
    BuildInExPlayerInfo info;
    info.Coupon = prize->Count;
    info.RealName = "";
    info.Phone = m_PhoneNum;
    info.Address = "";
    // The wait begins before sending, because onBuildInExOperResponse drops an answer that arrives
    // outside a wait.
    beginWait();
    sendRequest(*prize, info);
}

void BITelAffirm::onBuildInExOperResponse(engine::EventCustom&)
{
    // Only the answer to this popup's own request.
    if (!wait_.waiting())
        return;
    // Ended before the result is looked at, so none of the paths below leaves the wait running.
    wait_.end(rt_);
    const auto result = buildInExData(rt_)->getBuildInExResult();
    if (!result) {
        fail(kFailed);
        return;
    }
    if (result->kReasonType == 0) {
        const auto notice
            = [this] { return BIEntitySuccess::create(rt_, BuildInExConstant::typeTeleEx, kSuccessContent); };
        BuildInExScene::addPopup(rt_, *this, notice, "BITelAffirm | onBuildInExOperResponse");
        removeFromParent();
        return;
    }
    // Zero was handled above, so -1 gives the general failure text, 1 the out-of-stock text, and 2
    // or more the reason carried by the result.
    if (result->kReasonType < 0)
        fail(kFailed);
    else if (result->kReasonType == 1)
        fail("库存不足，兑换失败！");
    else
        fail(result->kReason);
}

void BITelAffirm::fail(std::string_view toast)
{
    biex::showToast(rt_, toast);
    removeFromParent();
    biex::closeOverlay(rt_);
}

rt::Value loadBITelAffirm(rt::Runtime& rt) { return loadConfirmClass(rt, std::make_shared<BITelAffirmClass>()); }

}  // namespace layer
