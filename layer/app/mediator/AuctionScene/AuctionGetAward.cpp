/*
 * Shows a form with fields for name, phone and address and a choice of ready-made speeches.
 * build() creates the named nodes and their click handlers, then relateInfo adds what depends on
 * them: the current speech, the coloured title lines and the text fields. The speech chooser rests
 * on three members that change together: speechIdx is the choice, isSpeechOpen tells whether the
 * list is up, and speechList_ refers to the list without owning it. openSpeechList switches
 * between label and list.
 */
#include "app/mediator/AuctionScene/AuctionGetAward.h"

#include <optional>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace layer {
namespace {

namespace ui = auction_popup;
namespace screen = auction_screen;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionGetAward";
constexpr engine::Size kFrame{936, 530};
constexpr const char* kEditBg = "Auction/auction_sp_chat_edit_bg.png";
constexpr engine::Size kEditBgSize{276, 56};
// Smaller than the background by 20 and 12, so the centred field keeps a margin of 10 at the sides
// and 6 above and below.
constexpr engine::Size kFieldSize{256, 44};
constexpr float kLeftX = 200;  // the left panel's texts start here
constexpr float kRightX = 540;  // the right part's
// Also the top-left corner of the speech list, which opens in the label's place.
constexpr engine::Vec2 kSpeechAt{kRightX, 470};  // the speech label's top-left corner
// Tall enough for four rows of 26; further rows are reached by scrolling.
constexpr engine::Size kSpeechList{500, 104};
constexpr engine::Size kSpeechRow{500, 26};

struct FieldSpec {
    const char* bg;  // its edit background in the descriptor list
    const char* placeholder;
    // Without a value the field is created with no length limit.
    std::optional<int> maxLength;
    // A pointer to the popup's member for this field, through which addTextFields stores the field
    // it has made.
    std::shared_ptr<engine::TextField> AuctionGetAward::*field;
};

UiList layout()
{
    const auto grey = ui::uiColor(ui::kGrey);
    const auto left = engine::Vec2{0, 0.5f};
    // The backgrounds are centred on their x, so this is 190 + 138 = 328. The field inside, 256
    // wide and centred too, then starts at 328 - 128 = 200, in line with the captions at kLeftX.
    const float editX = kLeftX - 10 + kEditBgSize.width / 2;
    UiList list = ui::frameUis(kFrame, true);
    const UiList own{
        // clang-format off
        {.n = "titleNode", .t = "node", .x = screen::kCentre.x, .y = 590},
        {.n = "lbName", .t = "txt", .x = kLeftX, .y = 505, .arc = left, .size = 24, .color = grey, .txt = "姓名（必填）"},
        {.n = "bgName", .t = "sp", .x = editX, .y = 465, .res = {kEditBg}, .size = kEditBgSize},
        {.n = "lbPhone", .t = "txt", .x = kLeftX, .y = 405, .arc = left, .size = 24, .color = grey, .txt = "手机（必填）"},
        {.n = "bgPhone", .t = "sp", .x = editX, .y = 365, .res = {kEditBg}, .size = kEditBgSize},
        {.n = "lbAddress", .t = "txt", .x = kLeftX, .y = 305, .arc = left, .size = 24, .color = grey, .txt = "地址（必填）"},
        {.n = "bgAddress", .t = "sp", .x = editX, .y = 265, .res = {kEditBg}, .size = kEditBgSize},
        {.n = "lbSpeechTitle", .t = "txt", .x = kRightX, .y = 505, .arc = left, .size = 24, .color = grey, .txt = "获奖感言"},
        {.n = "lbSpeech", .t = "txt", .x = kSpeechAt.x, .y = kSpeechAt.y, .arc = engine::Vec2{0, 1}, .size = 24, .color = ui::uiColor(ui::kOrange)},
        {.n = "btnSpeech", .t = "btn", .x = 1070, .y = 455, .res = {"Auction/auction_sp_chui.png", "Auction/auction_sp_chui.png"}},
        {.n = "lbPhotoTitle", .t = "txt", .x = kRightX, .y = 345, .arc = left, .size = 24, .color = grey, .txt = "上传照片"},
        {.n = "lbExplain", .t = "txt", .x = kRightX, .y = 325, .arc = engine::Vec2{0, 1}, .size = 20, .color = grey, .txt = "说明：玩家需要上传本人带有【啾啾游戏】标识或者啾号的真实照片", .rect = {268, 100}, .align = engine::TextHAlignment::Left, .valign = engine::TextVAlignment::Top},
        {.n = "btnUpHead", .t = "btn", .x = 930, .y = 250, .res = {"Auction/auction_btn_up_head.png", "Auction/auction_btn_up_head.png"}},
        {.n = "lbExample", .t = "txt", .x = 930, .y = 150, .size = 24, .color = grey, .txt = "示例"},
        {.n = "btnOk", .t = "btn", .x = screen::kCentre.x, .y = 150, .res = {"Auction/auction_btn_red.png", "Auction/auction_btn_red.png"}},
        // clang-format on
    };
    // The frame's descriptors stay in front, so the form's nodes come after them in the list.
    list.insert(list.end(), own.begin(), own.end());
    return list;
}

}  // namespace

AuctionGetAward::AuctionGetAward(rt::Runtime& rt) : AuctionLayer(rt, kModule) {}

void AuctionGetAward::build()
{
    buildUis(layout());
    // `ui::` names the namespace alias above, while `ui(...)` calls the inherited lookup by node
    // name; the two do not clash, because a name before `::` is not looked up as a function. The
    // button must already exist, hence after buildUis.
    ui::setCaption(ui("btnOk"), "确定", 30);
    onClick(ui("btnClose"), &AuctionGetAward::close);
    onClick(ui("btnUpHead"), &AuctionGetAward::upHead);
    onClick(ui("btnOk"), &AuctionGetAward::getAward);
    onClick(ui("btnSpeech"), &AuctionGetAward::openSpeechList);
    relateInfo();
}

std::string AuctionGetAward::getSpeechByIdx(int idx)
{
    // Speeches count from 1. An index outside 1 to kSpeechCount falls back to the first, so 0
    // gives "thanks1".
    return "thanks" + std::to_string(idx >= 1 && idx <= kSpeechCount ? idx : 1);
}

// Needs the nodes from buildUis: the speech label, the title holder and the edit backgrounds are
// looked up by name. It adds new nodes on each call, so it is meant to run once per popup.
void AuctionGetAward::relateInfo()
{
    updateCurSpeech();
    addTitle();
    addTextFields();
}

void AuctionGetAward::updateCurSpeech()
{
    if (auto label = uiAs<engine::Label>("lbSpeech"))
        label->setString(getSpeechByIdx(speechIdx));
}

void AuctionGetAward::addTitle()
{
    const auto holder = ui("titleNode");
    if (!holder)
        return;
    // The lines are cut into runs because the colour changes within a line.
    const std::vector<ui::TextRun> lines[] = {
        {{"请完善领奖基本信息，之后客服会联系核对。填写", ui::kGrey}, {"获奖感言", ui::kOrange}, {"和", ui::kOrange}},
        {{"上传照片", ui::kOrange}, {"后可以获得额外的叫价券礼包！", ui::kGrey}},
    };
    float y = 0;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        auto line = ui::textLine(rt_, lines[i], 24);
        line->setPosition(0, y);
        holder->addChild(line, 0, "titleLine" + std::to_string(i + 1));
        // Each line moves down by the height of the one before plus 2: if the first is 24 high,
        // the second stands at -26 relative to the holder.
        y -= line->getContentSize().height + 2;
    }
}

void AuctionGetAward::addTextFields()
{
    // Can be static although the fields differ per popup, since the member pointers name members
    // of the class and not of one object.
    static const FieldSpec specs[] = {
        {"bgName", "请输入姓名", 6, &AuctionGetAward::editName},
        {"bgPhone", "请输入电话号码", 11, &AuctionGetAward::editPhone},
        {"bgAddress", "请输入地址", std::nullopt, &AuctionGetAward::editAddress},
    };
    // The popup keeps the fields in members and the fields keep their listener, so a shared
    // pointer here would close a circle and neither would be freed.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    for (const FieldSpec& spec : specs) {
        auto field = ui::textField(rt_, kFieldSize, spec.placeholder, spec.maxLength);
        field->addEventListener(
            [weak](const std::shared_ptr<engine::TextField>& sender, engine::TextField::EventType type) {
                if (auto self = weak.lock())
                    static_cast<AuctionGetAward&>(*self).textFieldCallBack(sender, type);
            });
        // The field becomes a child of its background and is centred by that node's size. If the
        // background is missing, the field is still stored below but is not put on screen.
        if (auto bg = ui(spec.bg)) {
            const engine::Size size = bg->getContentSize();
            field->setPosition(size.width / 2, size.height / 2);
            bg->addChild(field);
        }
        this->*spec.field = field;
    }
}

// Builds the list of speeches and adds it to the popup; openSpeechList calls it when the list is
// closed and handles the flag and the label itself.
void AuctionGetAward::updateSpeechList()
{
    auto list = ui::renewList(rt_, speechList_, kSpeechList);
    // The list is placed by its lower edge, so its height is taken off: 470 - 104 = 366 brings its
    // top level with the top of the speech label.
    list->setPosition(kSpeechAt.x, kSpeechAt.y - kSpeechList.height);
    engine::Director& director = rt_.engine().director();
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int idx = 1; idx <= kSpeechCount; ++idx) {
        auto row = engine::Layout::create(director, kSpeechRow);
        auto text = engine::Label::createWithSystemFont(getSpeechByIdx(idx), "Arial", 24);
        text->setTextColor({ui::kOrange.r, ui::kOrange.g, ui::kOrange.b, 255});
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(0, kSpeechRow.height / 2);
        row->addChild(text);
        // A clear touch area over the row; touches go on to the list, which still scrolls.
        auto area = engine::Layout::create(director, kSpeechRow);
        area->setTouchEnabled(true);
        area->setSwallowTouches(false);
        // The row number is captured by value, since the loop variable is gone by the time of the
        // click.
        area->addClickEventListener([weak, idx](const std::shared_ptr<engine::Widget>&) {
            if (auto self = weak.lock()) {
                auto& popup = static_cast<AuctionGetAward&>(*self);
                // Stored before the call below: the list is open at this moment, so openSpeechList
                // closes it and writes the label from speechIdx.
                popup.speechIdx = idx;
                popup.openSpeechList();
            }
        });
        row->addChild(area, 1, idx);
        list->pushBackCustomItem(row);
    }
    // Drawn above the form's nodes added with a lower order.
    addChild(list, 2);
}

// A toggle used by the speech button and by the rows. Closing with the button leaves speechIdx as
// it was, so the label returns with the same text; closing through a row shows the new choice.
void AuctionGetAward::openSpeechList()
{
    const auto label = ui("lbSpeech");
    if (!isSpeechOpen) {
        updateSpeechList();
        isSpeechOpen = true;
        // The list opens where the label stands, so the label is hidden to keep the texts from
        // overlapping.
        if (label)
            label->setVisible(false);
        return;
    }
    // The list belongs to the node tree and is held weakly here, so it may be gone already; the
    // flag and the label are restored in either case.
    if (auto list = speechList_.lock())
        list->removeFromParentAndCleanup();
    speechList_.reset();
    isSpeechOpen = false;
    if (label)
        label->setVisible(true);
    updateCurSpeech();
}

void AuctionGetAward::textFieldCallBack(const std::shared_ptr<engine::TextField>& field,
                                        engine::TextField::EventType type)
{
    // Focusing a field empties it, and this holds for the three fields alike: text typed earlier
    // is dropped when the user returns to it.
    if (type == engine::TextField::EventType::AttachInputMethod) {
        field->setString("");
    } else if (type == engine::TextField::EventType::DetachInputMethod && field == editPhone) {
        // The number is not checked here.
        static_cast<void>(field->getString());
    }
}

void AuctionGetAward::close() { leaveForHall(); }

void AuctionGetAward::upHead() {}

void AuctionGetAward::getAward() {}

rt::Value loadAuctionGetAward(rt::Runtime& rt)
{
    // Loaded first, so that the module is present before the popup's own one is made.
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
