// The goods path: the address form, the delivery confirmation, the exchange
// request and its answer, the back key, played through touches and typing.

#include "BuildInEx/mediator/Bean/BIAddressConfirm.h"
#include "BuildInEx/mediator/Bean/BIEntityAddrAdd.h"
#include "BuildInEx/mediator/Bean/BIEntitySuccess.h"
#include "layer/BuildInEx/ExchangeScreens.h"

namespace {

using namespace buildinex_testing;
using layer::BIAddressConfirm;
using layer::BIEntityAddrAdd;
using layer::BIEntitySuccess;

class BuildInExGoodsTest : public ExchangeScreensTest {
protected:
    // The two host texts are set before the entry because the form reads them when it opens. Each
    // test of this class then starts with one overlay that holds the address form.
    BuildInExGoodsTest()
    {
        host.strings().set("ExchangeScene", "AddressAdd", "请填写真实的收货信息");
        host.strings().set("ExchangeScene", "AddressConfirm", "提交后不可修改");
        enter(kGoodsPrize);
    }
    // Typing replaces what a box held, which lets one open form go through several rows without a
    // reset.
    void fill(std::string_view phone, std::string_view name, std::string_view address)
    {
        type("phoneInput", phone);
        type("nameInput", name);
        type("addressInput", address);
    }
    // Needs the address form on screen. The three values pass its tests, so the result is the
    // confirmation, or null if none opened.
    std::shared_ptr<BIAddressConfirm> submit()
    {
        fill("13912345678", "李雷", "北京市海淀区1号");
        tap("submit");
        return popup<BIAddressConfirm>();
    }
};

TEST_F(BuildInExGoodsTest, FormShowsThePrizeThreeMarkedInputsAndTheHostFooter)
{
    auto form = popup<BIEntityAddrAdd>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getPanel()->getPreferredSize(), (engine::Size{980, 590}));
    // The mark appears five times: at the prize, at each of the three inputs and at the footer.
    // Placeholders are not among the texts.
    EXPECT_THAT(texts(form),
                ElementsAre("奖品领取", "* ", "您的商品", "保温杯", "* ", "联系电话", "* ", "收 件 人", "* ",
                            "收货地址", "* ", "请填写真实的收货信息", "取 消", "提 交"));
    EXPECT_EQ(labelWith(form, "保温杯")->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(labelWith(form, "* ")->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(labelWith(form, "请填写真实的收货信息")->getColor(), (engine::Color3B{0, 0, 255}));

    // The marked label: as wide as its two labels, 26 high, both Arial 26.
    auto footer = find(form, "footer");
    ASSERT_NE(footer, nullptr);
    // The mark is two narrow characters of 13 each and the host text ten wide ones of 26, so the
    // width is 26 + 260 = 286. A change to the host text set in the constructor changes this sum.
    EXPECT_EQ(footer->getContentSize(), (engine::Size{13 + 13 + 10 * 26, 26}));
    for (const auto& child : footer->getChildren()) {
        auto label = std::dynamic_pointer_cast<engine::Label>(child);
        EXPECT_EQ(label->getSystemFontName(), "Arial");
        EXPECT_EQ(label->getFontSize(), 26);
    }

    struct Box {
        const char* name;
        const char* placeholder;
        int maxLength;
        engine::EditBox::InputMode mode;
    };
    for (const Box& b : {Box{"phoneInput", "请输入手机号码", 11, engine::EditBox::InputMode::PhoneNumber},
                         Box{"nameInput", "请输入收件人姓名", 16, engine::EditBox::InputMode::Any},
                         Box{"addressInput", "请输入收件人详细地址", 50, engine::EditBox::InputMode::Any}}) {
        SCOPED_TRACE(b.name);
        auto box = std::dynamic_pointer_cast<engine::EditBox>(find(form, b.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPlaceHolder(), b.placeholder);
        EXPECT_EQ(box->getMaxLength(), b.maxLength);
        EXPECT_EQ(box->getInputMode(), b.mode);
        EXPECT_EQ(box->getFontName(), "Arial");
        EXPECT_EQ(box->getFontSize(), 26);
        EXPECT_EQ(box->getReturnType(), engine::EditBox::ReturnType::Done);
        EXPECT_EQ(box->getBackground()->getImageName(), "BuildInEx/auction_sp_offer_edit2.png");
        // The strip is the direct parent of the box, so the box's bounds below are in the strip's
        // own coordinates and can be held against its width.
        auto strip = std::dynamic_pointer_cast<engine::Sprite>(box->getParent()->shared_from_this());
        EXPECT_EQ(strip->getImageName(), "BuildInEx/Input3.png");
        // The box fills the strip right of its marked label.
        EXPECT_LE(box->getBoundingBox().getMaxX(), strip->getContentSize().width);
        EXPECT_GT(box->getBoundingBox().getMinX(), 20 + 130);
    }
    EXPECT_EQ(find(form, "cancel")->getTag(), 0);
    EXPECT_EQ(find(form, "submit")->getTag(), 2);

    // Typing goes through the box's events into the form's values; the box
    // counts characters.
    fill("1391234567890", std::string(20, 'a'), "北京");
    // Input past the limit is cut at the end: of 13 digits the first 11 stay, and of 20 letters
    // the first 16.
    EXPECT_EQ(form->getPhoneNum(), "13912345678");
    EXPECT_EQ(form->getName(), std::string(16, 'a'));
    EXPECT_EQ(form->getAddress(), "北京");

    // Its presses play no sound.
    const std::size_t sounds = engine.audio().instanceCount();
    tap("submit");
    EXPECT_EQ(engine.audio().instanceCount(), sounds);
}

// The tests run in a fixed order: phone empty, phone length, name empty, address empty. One press
// gives one toast, however many inputs are wrong.
TEST_F(BuildInExGoodsTest, SubmitShowsTheFirstFailingTestOnlyAndSavesNothing)
{
    struct Case {
        const char* phone;
        const char* name;
        const char* address;
        const char* toast;
    };
    // With the ten digits 1391234567 the number is reported although name and address are empty
    // too, which fixes the order. The row with an address but no name shows that a later good
    // value does not hide an earlier bad one.
    const Case cases[] = {
        {"", "", "", "电话号码不能为空"},           {"1391234567", "", "", "手机号码错误"},
        {"13912345678", "", "", "收件人不能为空"},  {"13912345678", "", "京", "收件人不能为空"},
        {"1391234567", "李", "京", "手机号码错误"}, {"13912345678", "李", "", "地址不能为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // The log is emptied for each row, so the single toast expected below belongs to this
        // press.
        host.callLog().clear();
        fill(c.phone, c.name, c.address);
        tap("submit");
        EXPECT_THAT(toasts(), ElementsAre(std::string("showToast 2 ") + c.toast));
        EXPECT_NE(popup<BIEntityAddrAdd>(), nullptr);
        EXPECT_EQ(store()->getAddrInput(), nullptr);
    }
    // The plus sign, 86, the space and seven digits make 4 + 7 = 11, so the text fits the box and
    // passes the length test; the form does not ask for digits only.
    fill("+86 1391234", "李", "京");  // any 11 bytes; one character each
    tap("submit");
    auto confirm = popup<BIAddressConfirm>();
    ASSERT_NE(confirm, nullptr);
    // This compares pointers: a copy with equal fields would fail.
    EXPECT_EQ(confirm->getData(), store()->getAddrInput()) << "the very record that was saved";
    EXPECT_EQ(confirm->getData()->Phone, "+86 1391234");
}

TEST_F(BuildInExGoodsTest, ConfirmationShowsTheAddressAndSendsTheExchangeWithIt)
{
    auto confirm = submit();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getPanel()->getPreferredSize(), (engine::Size{800, 500}));
    // The close button sits 10 in from the panel's far edges: 800 - 10 and 500 - 10.
    EXPECT_EQ(confirm->getCloseButton()->getPosition(), (engine::Vec2{790, 490}));
    EXPECT_THAT(texts(confirm),
                ElementsAre("确认收货信息", "收  件  人：", "李雷", "联系电话：", "13912345678", "收货地址：",
                            "北京市海淀区1号", "提交后不可修改", "修 改", "确 认"));
    // The width is measured from the title, because the address gets what the title leaves of the
    // 670 that the note has in full.
    const float captionWidth = labelWith(confirm, "收货地址：")->getContentSize().width;
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(find(confirm, "note"))->getDimensions(),
              (engine::Size{670, 100}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(find(confirm, "address"))->getDimensions(),
              (engine::Size{670 - captionWidth, 100}));
    EXPECT_EQ(find(confirm, "address")->getPositionY(), labelWith(confirm, "收货地址：")->getPositionY())
        << "level with the top of its title";
    EXPECT_EQ(find(confirm, "change")->getTag(), 0);
    EXPECT_EQ(find(confirm, "confirm")->getTag(), 2);

    // Opening the confirmation may have left lines behind; from here on the log holds only what
    // the press causes.
    host.callLog().clear();
    const std::size_t sounds = engine.audio().instanceCount();
    tap("confirm");
    EXPECT_EQ(engine.audio().instanceCount(), sounds + 1) << "the click sound";
    // 17, 9, 5, 99, ExchID 2002, 0, Coupon 2, RealName, Phone, Address, Name.
    const std::string body = std::string("110905") + "63" + "000007d2" + "00000000" + "00000002" + "0006e69d8ee99bb7"
        + "000b3133393132333435363738" + "0016e58c97e4baace5b882e6b5b7e6b780e58cba31e58fb7" + "0009e4bf9de6b8a9e69daf";
    // The order counts here: the answer's id is registered before the request leaves, so an answer
    // finds its reader. In the body each text is a two-byte length in bytes and then UTF-8: the
    // two characters of the name give 0006, and the address, seven characters of three bytes and
    // one digit, gives 22, written 0016.
    EXPECT_THAT(hostCalls(""), ElementsAre("showCppLoadingAnim", "registerRootMsgId 110905", "send 110905 " + body));
    tap("confirm");
    EXPECT_EQ(sends().size(), 1u) << "one request while waiting";

    answer(0, 1);
    // The answer itself takes the animation off, before the notice is confirmed.
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
    auto notice = popup<BIEntitySuccess>();
    ASSERT_NE(notice, nullptr) << "kReasonType 0 is success whatever kResult";
    EXPECT_EQ(notice->getKind(), layer::BuildInExConstant::typeEntityEx);
    EXPECT_THAT(texts(notice),
                ElementsAre("温馨提示", "知道了", "恭喜您成功领取了", "保温杯", "*2",
                            "客服人员会在稍后与您取得联系并核对收货地址等相关信息，请保存电话通畅。", ""));
    EXPECT_EQ(labelWith(notice, "*2")->getColor(), (engine::Color3B{0x2f, 0x42, 0x64}));
    tap("m_pMenuItemOk");
    EXPECT_THAT(rewardEvents(), ElementsAre("globalEvent BuildInEx_Event_GetRewardSuccess"));
}

// The form opened by the constructor is older than the reload, so its buttons have to find the
// overlay from code that has since been set up anew. Both ways on from the confirmation are
// played: back to the form, and on to the success notice.
TEST_F(BuildInExGoodsTest, PopupsOnScreenAcrossAReloadStillReachTheirOverlay)
{
    rt.global("resetup").call();
    ASSERT_NE(submit(), nullptr);
    tap("change");
    EXPECT_NE(popup<BIEntityAddrAdd>(), nullptr);
    ASSERT_NE(submit(), nullptr);
    tap("confirm");
    answer(0);
    EXPECT_NE(popup<BIEntitySuccess>(), nullptr);
}

TEST_F(BuildInExGoodsTest, FailedExchangeToastsByResultAndLeavesTheOverlayEmpty)
{
    struct Case {
        int result;
        const char* toast;
    };
    // Results 1 and 2 have texts of their own, and others share the general one. Result 0 is among
    // those: with a reason type of 4 it is still a failure.
    for (const Case& c : {Case{1, "重复地址"}, Case{2, "参数错误"}, Case{0, "操作失败"}, Case{7, "操作失败"}}) {
        SCOPED_TRACE(c.toast);
        // A failure leaves the overlay without a form, so each row enters again. The overlays pile
        // up with the one from the constructor, which is why the last one is looked at below.
        enter(kGoodsPrize);
        submit();
        host.callLog().clear();
        tap("confirm");
        // The reason text is passed along to show that it does not replace the toast chosen by the
        // result.
        answer(4, c.result, "the reason is never shown");
        EXPECT_THAT(toasts(), ElementsAre(std::string("showToast 2 ") + c.toast));
        EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
        ASSERT_FALSE(overlays().empty());
        EXPECT_THAT(overlays().back()->getChildren(), IsEmpty()) << "the confirmation is gone, the overlay stays";
        EXPECT_EQ(closeCount, 0);
    }
}

TEST_F(BuildInExGoodsTest, BackKeyOrChangeOnTheConfirmationLeadsBackToTheSubmittedValues)
{
    // Each pass ends with "change", which puts the address form back on screen, and the next pass
    // needs it there for submit().
    for (bool useKey : {true, false}) {
        SCOPED_TRACE(useKey ? "back key" : "change");
        auto first = submit();
        ASSERT_NE(first, nullptr);
        if (useKey)
            backKey();
        else
            tap("change");
        auto form = popup<BIEntityAddrAdd>();
        ASSERT_NE(form, nullptr) << "the new form alone on the overlay";
        EXPECT_EQ(form->getPhoneNum(), "13912345678");
        EXPECT_EQ(form->getName(), "李雷");
        EXPECT_EQ(form->getAddress(), "北京市海淀区1号");
        // The form's value and the text in the box are separate, so both are checked: a filled
        // value behind an empty box would mislead the player.
        EXPECT_EQ(std::dynamic_pointer_cast<engine::EditBox>(find(form, "nameInput"))->getText(), "李雷");
        EXPECT_EQ(closeCount, 0);

        // Nothing is typed this time. The restored values alone must pass the form's tests and
        // reach the second confirmation.
        tap("submit");
        auto again = popup<BIAddressConfirm>();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->getData()->RealName, "李雷");
        EXPECT_EQ(again->getData()->Address, "北京市海淀区1号");
        tap("change");
    }
    // Going back and forth between form and confirmation sends no request at all.
    EXPECT_THAT(sends(), IsEmpty());
}

TEST_F(BuildInExGoodsTest, BackKeyOrCancelOnTheFormClosesTheOldestOverlay)
{
    backKey();
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(closeCount, 1);

    enter(kPhonePrize);  // an older overlay, still there
    enter(kGoodsPrize);
    auto all = overlays();
    ASSERT_EQ(all.size(), 2u);
    auto form = popup<BIEntityAddrAdd>();
    // The key is pressed on the goods form, but the close it raises takes the oldest overlay,
    // which is the one of the phone prize.
    backKey();
    EXPECT_THAT(overlays(), ElementsAre(all[1]));
    EXPECT_EQ(popup<BIEntityAddrAdd>(), form) << "the form stays";
    backKey();
    EXPECT_THAT(overlays(), IsEmpty()) << "a second press removes the form's own overlay";

    enter(kGoodsPrize);
    tap("cancel");
    EXPECT_THAT(overlays(), IsEmpty());
    // One close came from the first key press, two from the presses with two overlays and one from
    // "cancel": 1 + 2 + 1 = 4.
    EXPECT_EQ(closeCount, 4);
}

TEST_F(BuildInExGoodsTest, ClosingEitherPopupRemovesOnlyThatPopup)
{
    // The close button differs from "cancel": it takes away the form but raises no close event, so
    // an empty overlay stays on the scene.
    tap("m_pMenuItemClose");
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_THAT(overlays()[0]->getChildren(), IsEmpty());
    backKey();
    EXPECT_EQ(closeCount, 0) << "the form's back key went with the form";

    // The empty overlay from above is still there, so the new one is the last in the list.
    enter(kGoodsPrize);
    submit();
    // Closing the confirmation does not lead back to the address form, as the back key would; its
    // overlay is left empty.
    tap("m_pMenuItemClose");
    EXPECT_THAT(overlays().back()->getChildren(), IsEmpty());
    EXPECT_EQ(closeCount, 0);
}

}  // namespace
