// The phone-credit path: the number form, the confirmation, the exchange
// request and its answer, played through touches and typing.

#include <filesystem>
#include <fstream>

#include "BuildInEx/mediator/Bean/BIEntitySuccess.h"
#include "BuildInEx/mediator/Bean/BITelAffirm.h"
#include "BuildInEx/mediator/Bean/BITelExchange.h"
#include "engine/LayerColor.h"
#include "host/ZZNetSprite.h"
#include "layer/BuildInEx/ExchangeScreens.h"

namespace {

using namespace buildinex_testing;
using layer::BIEntitySuccess;
using layer::BITelAffirm;
using layer::BITelExchange;

// Eleven digits, so it passes the length test, and on the wire it becomes 000b followed by
// 3133393132333435363738.
constexpr char kNumber[] = "13912345678";

// Each test starts with the phone form already open on one overlay. The helpers carry it forward
// to the confirmation, or on to the state where a request is out and unanswered. Tests that need a
// second round call enter again themselves.
class BuildInExPhoneTest : public ExchangeScreensTest {
protected:
    BuildInExPhoneTest()
    {
        // The texts have to be in place before enter, because the form it builds already shows
        // TelExchange. The other two appear later, on the confirmation and on the notice.
        host.strings().set("ExchangeScene", "TelExchange", "请填写需要充值的手机号码");
        host.strings().set("ExchangeScene", "TelAffirm", "充值成功后不能退回");
        host.strings().set("ExchangeScene", "EntitySuccess", "感谢参与");
        enter(kPhonePrize);
    }
    // From the form to the confirmation with `number`.
    std::shared_ptr<BITelAffirm> submit(std::string_view number = kNumber)
    {
        // Goes through the real box and button, so the form's own checks apply. The result is null
        // when no confirmation opened, for example when one of its images fails to load, so
        // callers that use it assert it first.
        type("phoneInput", number);
        tap("submit");
        return popup<BITelAffirm>();
    }
    // Stops with the exchange request sent and no answer given. The pointer is taken before the
    // press, which lets a test ask the same confirmation later whether it is still waiting.
    std::shared_ptr<BITelAffirm> confirmWaiting()
    {
        auto affirm = submit();
        // Cleared between the two presses, so that what the log holds afterwards was caused by the
        // confirm press or by what followed it.
        host.callLog().clear();
        tap("confirm");
        return affirm;
    }
};

TEST_F(BuildInExPhoneTest, FormShowsThePrizeTheNumberBoxAndItsButtons)
{
    auto form = popup<BITelExchange>();
    ASSERT_NE(form, nullptr);
    auto shadow = std::dynamic_pointer_cast<engine::LayerColor>(find(form, "m_pShadow"));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getColor4B(), (engine::Color4B{0, 0, 0, 128}));
    EXPECT_EQ(shadow->getContentSize(), (engine::Size{1280, 720}));
    auto panel = std::dynamic_pointer_cast<engine::Scale9Sprite>(find(form, "m_pSpriteBg"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getImageName(), "public/dialog_bg_style_6.png");
    EXPECT_EQ(panel->getCapInsets(), (engine::Rect{20, 98, 42, 10}));
    EXPECT_EQ(panel->getPreferredSize(), (engine::Size{980, 590}));
    EXPECT_EQ(panel->getPosition(), (engine::Vec2{640, 360}));

    EXPECT_THAT(texts(form),
                ElementsAre("奖品领取", "您的商品", "10元", "您要充值的手机号码：", "请填写需要充值的手机号码", "取 消",
                            "提 交"));
    EXPECT_EQ(labelWith(form, "10元")->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(find(form, "prizeStrip"))->getImageName(),
              "BuildInEx/TelInput1.png");
    auto strip = std::dynamic_pointer_cast<engine::Sprite>(find(form, "phoneStrip"));
    EXPECT_EQ(strip->getImageName(), "BuildInEx/TelInput2.png");

    auto box = form->getPhoneInput();
    // The box follows the size of the strip picture, 5 narrower and 0.6 of its height, so
    // replacing that image also resizes the input area.
    EXPECT_EQ(box->getContentSize(),
              (engine::Size{strip->getContentSize().width - 5, strip->getContentSize().height * 0.6f}));
    EXPECT_EQ(box->getBackground()->getImageName(), "BuildInEx/auction_sp_offer_edit2.png");
    EXPECT_EQ(box->getFontName(), "Arial");
    EXPECT_EQ(box->getFontSize(), 40);
    EXPECT_EQ(box->getPlaceHolder(), "请输入手机号码");
    // The limit counts characters, while the check on submit counts bytes. Both use 11, and they
    // differ as soon as the text is not plain ASCII.
    EXPECT_EQ(box->getMaxLength(), 11);
    EXPECT_EQ(box->getInputMode(), engine::EditBox::InputMode::PhoneNumber);
    EXPECT_EQ(box->getReturnType(), engine::EditBox::ReturnType::Done);

    struct Expected {
        const char* name;
        const char* image;
        int tag;
    };
    // Normal and pressed states share one image, so the only sign of a press is the tint tested
    // further down. Cancel and close also share tag 0, while submit has its own.
    for (const Expected& e :
         {Expected{"cancel", "BuildInEx/btn_small_blue.png", 0}, Expected{"submit", "BuildInEx/btn_redHint.png", 2},
          Expected{"m_pMenuItemClose", "BuildInEx/close_btn.png", 0}}) {
        SCOPED_TRACE(e.name);
        auto button = std::dynamic_pointer_cast<engine::Button>(find(form, e.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getNormalImage(), e.image);
        EXPECT_EQ(button->getPressedImage(), e.image);
        EXPECT_EQ(button->getTag(), e.tag);
    }
    // Pressed, a button shows its image tinted grey.
    auto close = find(form, "m_pMenuItemClose");
    // The point is given in the button's own space and converted, so the touch hits the button
    // wherever the panel places it.
    const engine::Vec2 at = close->convertToWorldSpace({30, 30});
    engine.director().injectTouch(engine::EventTouch::EventCode::Began, at);
    EXPECT_EQ(close->getColor(), (engine::Color3B{0xbe, 0xbe, 0xbe}));
    // Ends the press by cancelling it, to show that the tint is also taken back when the player
    // gives the press up.
    engine.director().injectTouch(engine::EventTouch::EventCode::Cancelled, at);
    EXPECT_EQ(close->getColor(), (engine::Color3B{0xff, 0xff, 0xff}));
}

TEST_F(BuildInExPhoneTest, NumberBoxShowsTheHostNumberOfElevenBytesAndTheLastSubmittedOneFirst)
{
    struct Case {
        const char* bound;
        std::optional<std::string> submitted;
        const char* shown;
    };
    // A submitted number wins over the host's and is shown whatever its length, as the last row
    // does with "1". Without one, the host's number is shown if it has exactly 11 bytes; the rows
    // with 4 and 12 digits leave the box empty.
    const Case cases[] = {
        {"13812345678", std::nullopt, "13812345678"},
        {"0000", std::nullopt, ""},
        {"138123456789", std::nullopt, ""},
        {"13812345678", "13900000000", "13900000000"},
        {"", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        host.dataBridge().phoneNum = c.bound;
        // Written in every round, also when it is nullopt, so a number from an earlier row cannot
        // hide the host's.
        store()->setInputPhoneNum(c.submitted);
        // Builds a separate form for each row, since the one opened by the fixture was filled
        // before these values were set.
        auto form = BITelExchange::create(rt, store()->getExchangeInfo());
        EXPECT_EQ(form->getPhoneInput()->getText(), c.shown);
        EXPECT_EQ(form->getPhoneNum(), c.shown);
    }
}

TEST_F(BuildInExPhoneTest, SubmitTestsOnlyTheByteLengthOfTheNumber)
{
    struct Case {
        const char* typed;
        const char* toast;  // null: passes with `passed`
        const char* passed;
    };
    // The rows that are refused come first, because they expect the store to hold no number yet
    // and a passing row leaves its own there. "+8613912345" and "139 1234 56" pass because each is
    // 11 bytes long; what the characters are is not looked at.
    const Case cases[] = {
        {"", "请输入手机号码", nullptr},          {"1391234567", "手机号码错误", nullptr},
        {"一二三四", "手机号码错误", nullptr},  // 4 characters, 12 bytes
        {"+8613912345", nullptr, "+8613912345"},  {"139 1234 56", nullptr, "139 1234 56"},
        {"139123456789", nullptr, "13912345678"},  // the box keeps 11 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.callLog().clear();
        // Fetched anew in each round: after a passing row the form on screen is a different
        // object, made by the change button.
        auto form = popup<BITelExchange>();
        ASSERT_NE(form, nullptr);
        // Typing replaces what the box holds. A form reached through the change button starts with
        // the previous row's number, and that must not mix with this one.
        type("phoneInput", c.typed);
        tap("submit");
        if (c.toast) {
            EXPECT_THAT(toasts(), ElementsAre(std::string("showToast 2 ") + c.toast));
            EXPECT_EQ(popup<BITelExchange>(), form) << "the form stays";
            EXPECT_EQ(store()->getInputPhoneNum(), std::nullopt) << "nothing saved";
            continue;
        }
        EXPECT_THAT(toasts(), IsEmpty());
        auto affirm = popup<BITelAffirm>();
        ASSERT_NE(affirm, nullptr) << "the form is gone, the confirmation alone on the overlay";
        EXPECT_EQ(affirm->getPhoneNum(), c.passed);
        // The number is saved at submit, before anything is confirmed or sent, which is what lets
        // a later form show it again.
        EXPECT_EQ(store()->getInputPhoneNum(), c.passed);
        EXPECT_THAT(sends(), IsEmpty());
        // Returns to a form, so the next row has a number box to type into.
        tap("change");
    }
}

TEST_F(BuildInExPhoneTest, ConfirmationShowsTheAmountTheNumberAndThePrizePicture)
{
    // These host values go into the picture address, as its beginning, sp=3 and hid=9. They must
    // be set before submit, because the address is put together when the confirmation is created.
    host.dataBridge().strValues["res_dl_url"] = "http://pic.example";
    host.dataBridge().sp = 3;
    host.dataBridge().gameHallId = 9;
    auto affirm = submit();
    ASSERT_NE(affirm, nullptr);
    EXPECT_EQ(affirm->getPanel()->getPreferredSize(), (engine::Size{800, 500}));
    // The panel is 800 by 500 and the button sits 10 inside its right and top edges, which gives
    // 790 and 490.
    EXPECT_EQ(affirm->getCloseButton()->getPosition(), (engine::Vec2{790, 490})) << "in the resized panel's corner";
    // The amount line shows the plain number 5, while the prize's name, 10元, does not appear on
    // this screen at all.
    EXPECT_THAT(texts(affirm),
                ElementsAre("确认充值信息", "话费充值金额：", "5", "充值号码：", kNumber, "充值成功后不能退回", "修 改",
                            "确  认"));
    EXPECT_EQ(labelWith(affirm, kNumber)->getColor(), (engine::Color3B{0x8b, 0, 0}));
    EXPECT_EQ(find(affirm, "change")->getTag(), 3);
    EXPECT_EQ(find(affirm, "confirm")->getTag(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(find(affirm, "warning"))->getDimensions(),
              (engine::Size{694, 100}));

    auto frame = std::dynamic_pointer_cast<engine::Sprite>(find(affirm, "pictureFrame"));
    EXPECT_EQ(frame->getImageName(), "BuildInEx/RechargeTelBg.png");
    auto picture = std::dynamic_pointer_cast<zz::ZZNetSprite>(find(affirm, "picture"));
    ASSERT_NE(picture, nullptr);
    const std::string url = "http://pic.example?vt=1&st=10007001&uid=1179201&sp=3&gid=7&hid=9&mst=2&picid=42";
    EXPECT_EQ(picture->getUrl(), url);
    // The net sprite carries the placeholder image until a picture replaces it, and the same name
    // is passed to the host along with the address.
    EXPECT_EQ(picture->getImageName(), "BuildInEx/RewardDefault.png");
    EXPECT_EQ(picture->getScale(), 0.6f);
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{120, 120})) << "centred in the frame";
    EXPECT_THAT(hostCalls("netSprite"), ElementsAre("netSprite " + url + " BuildInEx/RewardDefault.png"));

    // Without a picture id the confirmation still opens, on the placeholder alone.
    auto noPicture = std::make_shared<layer::BuildInExPrize>(*store()->getExchangeInfo());
    // Changes a copy, so the prize in the store, which the open confirmation belongs to, keeps its
    // id.
    noPicture->EquipID.reset();
    EXPECT_EQ(BITelAffirm::getUrl(rt, *noPicture), std::nullopt);
    auto plain = BITelAffirm::create(rt, noPicture, kNumber);
    auto placeholder = std::dynamic_pointer_cast<engine::Sprite>(find(plain, "picture"));
    ASSERT_NE(placeholder, nullptr);
    // Compares the exact type name to show that a plain sprite was made here and not a net sprite.
    EXPECT_STREQ(placeholder->typeName(), "Sprite");
    EXPECT_EQ(placeholder->getImageName(), "BuildInEx/RewardDefault.png");
    // The one call left in the log comes from the first confirmation; the one without a picture id
    // asked the host for nothing.
    EXPECT_EQ(hostCalls("netSprite").size(), 1u);
}

TEST_F(BuildInExPhoneTest, ConfirmSendsOneExchangeRequestAndItsSuccessOpensTheNotice)
{
    auto affirm = confirmWaiting();
    ASSERT_NE(affirm, nullptr);
    // 17, 9, 5, type 99, int ExchID 1001, int 0, int Coupon 5, RealName "",
    // Phone, Address "", Name "10元".
    const std::string body = std::string("110905") + "63" + "000003e9" + "00000000" + "00000005" + "0000"
        + "000b3133393132333435363738" + "0000" + "00053130e58583";
    // The order matters: the reply id is registered before the request leaves, so an answer cannot
    // arrive while nobody is registered for it.
    EXPECT_THAT(hostCalls(""), ElementsAre("showCppLoadingAnim", "registerRootMsgId 110905", "send 110905 " + body));
    EXPECT_TRUE(affirm->isWaiting());
    EXPECT_EQ(popup<BITelAffirm>(), affirm) << "the confirmation stays until the answer";

    // The button can still be pressed; the waiting state is what stops a second request, and it
    // also keeps a second loading animation from being counted.
    tap("confirm");
    EXPECT_EQ(sends().size(), 1u) << "a second press while waiting sends nothing";
    EXPECT_EQ(loadingCount(), 1);

    // The first argument is kReasonType and the second kResult. The nonzero kResult is there to
    // show that it has no say in the outcome.
    answer(0, 3);
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
    EXPECT_EQ(loadingCount(), 0);
    auto notice = popup<BIEntitySuccess>();
    ASSERT_NE(notice, nullptr) << "kReasonType 0 is success whatever kResult";
    EXPECT_EQ(notice->getKind(), layer::BuildInExConstant::typeTeleEx);
    EXPECT_EQ(notice->getPanel()->getPreferredSize(), (engine::Size{800, 500}));
    EXPECT_THAT(texts(notice),
                ElementsAre("温馨提示", "知道了", "恭喜您成功领取了", "10元", "话费，并充值到手机号码：", kNumber,
                            "系统将会在稍后为您自动处理，如发现未到账或物品充值出错等问题，请您联系客服人员，我们将"
                            "竭诚为您服务。",
                            "感谢参与"));
    const engine::Color3B highlight{0x93, 0x43, 0x02};
    const engine::Color3B text{0x2f, 0x42, 0x64};
    EXPECT_EQ(labelWith(notice, "10元")->getColor(), highlight);
    EXPECT_EQ(labelWith(notice, kNumber)->getColor(), highlight);
    EXPECT_EQ(labelWith(notice, "恭喜您成功领取了")->getColor(), text);
    EXPECT_EQ(labelWith(notice, "感谢参与")->getColor(), highlight);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(find(notice, "content"))->getDimensions(),
              (engine::Size{700, 120}));
    EXPECT_EQ(labelWith(notice, "温馨提示")->getFontSize(), 42);
    EXPECT_EQ(labelWith(notice, "知道了")->getFontSize(), 35);
    auto ok = std::dynamic_pointer_cast<engine::Button>(find(notice, "m_pMenuItemOk"));
    EXPECT_EQ(ok->getDisabledImage(), "BuildInEx/btn_redgray.png");
    EXPECT_EQ(ok->getPosition(), (engine::Vec2{400, 60})) << "bottom centre of the resized panel";
    // Success alone neither closes anything nor tells the host. The reward event is held back
    // until the player dismisses the notice.
    EXPECT_EQ(closeCount, 0);
    EXPECT_THAT(rewardEvents(), IsEmpty());
}

TEST_F(BuildInExPhoneTest, DismissingTheNoticeByEitherButtonTellsTheHostAndLeavesTheOverlay)
{
    for (const char* button : {"m_pMenuItemOk", "m_pMenuItemClose"}) {
        SCOPED_TRACE(button);
        confirmWaiting();
        answer(0);
        ASSERT_NE(popup<BIEntitySuccess>(), nullptr);
        // Taken just before the press, because the earlier presses in this round may have played
        // sounds too; only the difference counts.
        const std::size_t sounds = engine.audio().instanceCount();
        host.callLog().clear();
        tap(button);
        EXPECT_THAT(hostCalls(""), ElementsAre("globalEvent BuildInEx_Event_GetRewardSuccess"));
        EXPECT_EQ(engine.audio().instanceCount(), sounds + 1) << "the click sound";
        ASSERT_EQ(overlays().size(), 1u);
        EXPECT_THAT(overlays()[0]->getChildren(), IsEmpty());
        EXPECT_EQ(closeCount, 0) << "no framework event";
        // The overlay outlives its notice, so it is taken away by hand. Left in place, it would
        // make the next round find two overlays where one is expected.
        overlays()[0]->removeFromParent();
        enter(kPhonePrize);
    }
}

TEST_F(BuildInExPhoneTest, FailedExchangeToastsByReasonTypeAndClosesTheOverlay)
{
    struct Case {
        int reasonType;
        int result;
        const char* reason;
        std::vector<std::string> toasts;
    };
    // kReasonType picks the message. Both negative rows give the general failure text and 1 the
    // out-of-stock text, even when the server sent a reason of its own; 2 shows the server's
    // reason. kResult changes between the rows without any effect.
    const Case cases[] = {
        {-3, 0, "x", {"showToast 2 兑换失败"}},
        {-1, 1, "", {"showToast 2 兑换失败"}},
        {1, 0, "x", {"showToast 2 库存不足，兑换失败！"}},
        {2, 0, "今日兑换已达上限", {"showToast 2 今日兑换已达上限"}},
        {7, 2, "", {}},  // an empty reason shows no toast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reasonType);
        // Reset for each row, so the check below counts the closing of this round alone.
        closeCount = 0;
        confirmWaiting();
        answer(c.reasonType, c.result, c.reason);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
        // Closing does not depend on a toast: the row with the empty reason shows none and still
        // loses its overlay.
        EXPECT_THAT(overlays(), IsEmpty()) << "the confirmation is gone with its overlay";
        EXPECT_EQ(closeCount, 1);
        // A failure takes the whole overlay away, so the next row needs a fresh entry with its own
        // form.
        enter(kPhonePrize);
    }
}

TEST_F(BuildInExPhoneTest, AfterAReloadTheNextEntryClaimsItsOwnPrize)
{
    // Removes the form opened by the fixture, so that the new entry is the only one on screen
    // after the reload.
    overlays()[0]->removeFromParent();
    rt.global("resetup").call();
    enter(R"({"ExchID":7,"Name":"5元","ObjectType":4,"Count":5})");
    confirmWaiting();
    ASSERT_EQ(sends().size(), 1u);
    // After the ids and type 63 comes 00000007, the ExchID of the new entry, where the fixture's
    // prize would give 000003e9.
    EXPECT_THAT(sends()[0], ::testing::StartsWith("send 110905 11090563000000070000000000000005"));
    answer(0);
    EXPECT_NE(popup<BIEntitySuccess>(), nullptr);
}

TEST_F(BuildInExPhoneTest, APopupOnScreenAcrossAReloadGoesOnToTheEnd)
{
    // Here the form stays on screen while the scripts are set up again, so the steps that follow
    // start from an object made before the reload.
    rt.global("resetup").call();
    lines.clear();
    auto affirm = submit();
    ASSERT_NE(affirm, nullptr) << "the confirmation opens in the overlay the form was on";
    host.callLog().clear();
    tap("confirm");
    ASSERT_EQ(sends().size(), 1u);
    // 000003e9 is 1001, the prize the form was opened with before the reload.
    EXPECT_THAT(sends()[0], ::testing::StartsWith("send 110905 11090563000003e9")) << "the prize on screen";
    answer(0);
    ASSERT_NE(popup<BIEntitySuccess>(), nullptr);
    tap("m_pMenuItemOk");
    EXPECT_EQ(rewardEvents().size(), 1u);
}

// A missing image is a missing resource: its line on the console and no
// popup; the screen the player is on stays.
TEST_F(BuildInExPhoneTest, APopupWhoseImageIsMissingIsNotMadeAndSaysWhichImage)
{
    // Undecodable copies ahead of the resources hide the real images.
    const auto hidden = dir.path() / "hidden";
    std::filesystem::create_directories(hidden / "BuildInEx");
    // The first image belongs to the confirmation and the second to the goods form, so one set-up
    // covers both a popup that follows another and one that starts an entry.
    for (const char* image : {"BuildInEx/RechargeTelBg.png", "BuildInEx/TelInput3.png"})
        std::ofstream(hidden / image) << "not a picture";
    engine.fileUtils().addSearchPath(hidden.string());

    submit();
    EXPECT_EQ(popup<BITelAffirm>(), nullptr);
    EXPECT_NE(popup<BITelExchange>(), nullptr) << "the form stays";
    EXPECT_TRUE(printed("<BuildInEx | image - cannot load \"BuildInEx/RechargeTelBg.png\""));

    enter(kGoodsPrize);
    // The one overlay counted is still that of the phone form. The goods entry must not leave an
    // empty one behind, which would cover the screen with nothing to press.
    EXPECT_EQ(overlays().size(), 1u) << "no overlay without its form";
    EXPECT_TRUE(printed("<BuildInEx | image - cannot load \"BuildInEx/TelInput3.png\""));
    EXPECT_FALSE(printed(std::string(46, '*'))) << "no error reached the entry's handler";
}

TEST_F(BuildInExPhoneTest, ChangeLeadsBackToANewFormWithTheSubmittedNumber)
{
    submit("13700000000");
    const std::size_t sounds = engine.audio().instanceCount();
    tap("change");
    EXPECT_EQ(engine.audio().instanceCount(), sounds + 1) << "the click sound";
    auto form = popup<BITelExchange>();
    ASSERT_NE(form, nullptr) << "the new form alone: the old form and the confirmation are gone";
    // The number comes from the store, where submit saved it, since the form it was typed into no
    // longer exists.
    EXPECT_EQ(form->getPhoneInput()->getText(), "13700000000");
    EXPECT_THAT(sends(), IsEmpty());
}

TEST_F(BuildInExPhoneTest, CancelRemovesTheFormAndClosesTheOldestOverlay)
{
    tap("cancel");
    // With a single overlay, the form's own and the oldest are the same, so both effects of cancel
    // fall together. The second half pulls them apart.
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(closeCount, 1);

    enter(kGoodsPrize);  // an older overlay, still there
    enter(kPhonePrize);
    auto all = overlays();
    // The goods entry comes first and is the older one, all[0]; the phone form sits on all[1].
    ASSERT_EQ(all.size(), 2u);
    tap("cancel");  // the phone form is in front
    // Cancel takes the phone form off all[1], but the overlay that closes is all[0], and the goods
    // form goes with it.
    EXPECT_THAT(overlays(), ElementsAre(all[1]));
    EXPECT_THAT(all[1]->getChildren(), IsEmpty()) << "the form's own overlay stays, empty";
    EXPECT_THAT(sends(), IsEmpty());
}

struct Unsendable {
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture; all they need they get
    // from the runtime.
    void (*breakIt)(rt::Runtime& rt);
    const char* line;
};

// Inherits the opened phone form, so each parameter starts from the same state as the plain tests.
class BuildInExPhoneUnsendableTest : public BuildInExPhoneTest, public ::testing::WithParamInterface<Unsendable> {};

TEST_P(BuildInExPhoneUnsendableTest, RequestThatCannotBeSentIsReportedAndNotWaitedOn)
{
    auto affirm = submit();
    ASSERT_NE(affirm, nullptr);
    // Done after the confirmation is open, so that getting there works normally and the failure
    // happens at the confirm press.
    GetParam().breakIt(rt);
    host.callLog().clear();
    lines.clear();
    tap("confirm");
    EXPECT_THAT(sends(), IsEmpty());
    // The animation starts before the request is tried, so a refused request has to take it down
    // itself; no answer will come to do it.
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
    EXPECT_FALSE(host.isLoadingAnimShown());
    EXPECT_THAT(toasts(), ElementsAre("showToast 2 兑换失败"));
    EXPECT_TRUE(printed(GetParam().line));
    EXPECT_FALSE(affirm->isWaiting());
    // Unlike a failed answer or a time-out, a request that was never sent leaves the overlay open.
    EXPECT_EQ(popup<BITelAffirm>(), affirm) << "the player may change or close";
}

// The first case installs a bridge that knows none of the writers the proxy registered on the old
// one. The second takes away a field the request cannot do without. The names must be plain
// alphanumeric, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildInExPhoneUnsendableTest,
    ::testing::Values(
        Unsendable{"bridgeReplaced",
                   [](rt::Runtime& r) { r.setGlobal("NetWorkBridge", std::make_shared<layer::NetWorkBridge>(r)); },
                   "<BuildInExProxy | requestBuildInExOper - not sent: no writer of 110905 is registered for this "
                   "proxy"},
        Unsendable{"prizeWithoutExchID",
                   [](rt::Runtime& r) {
                       // Works on a copy and puts that into the store. The confirmation is already
                       // open by then, so the press must read the prize from the store for the
                       // missing id to be noticed.
                       auto broken
                           = std::make_shared<layer::BuildInExPrize>(*layer::buildInExData(r)->getExchangeInfo());
                       broken->ExchID.reset();
                       layer::buildInExData(r)->setExchangeInfo(broken);
                   },
                   "<BuildInExProxy | requestBuildInExOper - not sent: missing prize ExchID"}),
    [](const ::testing::TestParamInfo<Unsendable>& p) { return std::string(p.param.name); });

TEST_F(BuildInExPhoneTest, UnansweredRequestEndsAtItsTimeOutAndALateAnswerFindsNoOne)
{
    auto affirm = confirmWaiting();
    // Together the two steps bracket the limit: at 29 the wait is still on, at 31 it is over.
    advance(29);
    EXPECT_TRUE(affirm->isWaiting());
    EXPECT_TRUE(host.isLoadingAnimShown());
    advance(2);
    EXPECT_FALSE(host.isLoadingAnimShown());
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
    EXPECT_THAT(toasts(), ElementsAre("showToast 2 兑换失败"));
    // A time-out ends like a failed answer, with the general toast, the overlay gone and one
    // close.
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(closeCount, 1);

    // Cleared so that the checks below see only what the late answer causes, which must be
    // nothing, although it reports success.
    host.callLog().clear();
    answer(0);
    EXPECT_THAT(hall->getChildren(), IsEmpty());
    EXPECT_THAT(hostCalls("showToast"), IsEmpty());
    EXPECT_THAT(loading(), IsEmpty());
}

TEST_F(BuildInExPhoneTest, ClosingTheWaitingConfirmationTakesTheAnimationDownWithIt)
{
    confirmWaiting();
    // The popup owns the wait, so closing it has to end the animation too; otherwise it would stay
    // up with no screen left to hide it.
    tap("m_pMenuItemClose");
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_THAT(overlays()[0]->getChildren(), IsEmpty()) << "only the popup goes";
    answer(0);
    EXPECT_THAT(overlays()[0]->getChildren(), IsEmpty()) << "the answer reaches no screen";
    EXPECT_EQ(loadingCount(), 0);
    // 31 is past the limit, so a timer still running after the close would show its failure toast
    // here.
    advance(31);
    EXPECT_THAT(toasts(), IsEmpty()) << "no time-out once the wait is over";
}

}  // namespace
