/*
 * Builds a dialog from a fixed element list plus an optional parameter record, and closes it or
 * runs a callback on a button click. create() constructs the object and then calls init(), which
 * generates the elements, connects the two buttons and ends with bind(). bind() reads the
 * parameters to fill the background node and place the buttons around its size, so it needs the
 * element map that init() stores first.
 */
#include "app/views/CommonDialog.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace layer {

namespace {

const UiList& layout()
{
    // The positions given here for the two buttons do not last: bind() moves them, the close image
    // and the OK label once the background size is known.
    static const UiList list{
        // clang-format off
        {.n = "bgColor", .t = "color", .x = 0, .y = 0},
        {.n = "bgNode", .t = "node", .od = 0, .x = 640, .y = 360, .arc = engine::Vec2{0, 0}},
        {.n = "btnNode", .t = "node", .od = 0, .tg = 100, .x = 640, .y = 360, .arc = engine::Vec2{0, 0}},
        {.n = "btnClose", .t = "btn", .ftg = 100, .od = 1, .x = 0, .y = 0, .arc = engine::Vec2{1, 1}, .res = {"Auction/auction_sp_close_bg.png", "Auction/auction_sp_close_bg.png", ""}},
        {.n = "closeSp", .t = "sp", .ftg = 100, .od = 1, .arc = engine::Vec2{1, 1}, .res = {"Auction/auction_btn_close.png"}},
        {.n = "btnOk", .t = "btn", .ftg = 100, .od = 1, .x = 0, .y = 0, .res = {"Auction/auction_btn_red.png", "Auction/auction_btn_red.png", ""}},
        {.n = "lbOk", .t = "txt", .ftg = 100, .od = 1, .size = 28, .color = {255, 255, 255}, .txt = "确定"},
        // clang-format on
    };
    return list;
}

}  // namespace

std::shared_ptr<CommonDialog> CommonDialog::create(rt::Runtime& rt, CommonDialogParam param)
{
    auto dialog = std::make_shared<CommonDialog>(rt, std::move(param));
    dialog->init();
    return dialog;
}

// Kept out of the constructor because shared_from_this() and weak_from_this() work only once a
// shared pointer owns the object. The listeners hold the dialog weakly; a strong capture would
// form a cycle through the element map and keep it alive.
void CommonDialog::init()
{
    uis_ = requireGenUiUtil(rt_)->genUis(layout(), shared_from_this(), "");
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<CommonDialog>(weak.lock()); };
    if (auto close = std::dynamic_pointer_cast<engine::Widget>(uis_.at("btnClose"))) {
        close->addClickEventListener([self](const auto&) {
            if (auto dialog = self())
                dialog->close();
        });
    }
    if (auto ok = std::dynamic_pointer_cast<engine::Widget>(uis_.at("btnOk"))) {
        ok->addClickEventListener([self](const auto&) {
            // This strong pointer keeps the dialog alive until the handler ends, even if the
            // callback closes it.
            auto dialog = self();
            if (!dialog)
                return;
            if (dialog->param_.callBack) {
                const auto callback = dialog->param_.callBack;
                callback();
            } else {
                dialog->close();
            }
        });
    }
    bind();
}

void CommonDialog::bind()
{
    const std::shared_ptr<engine::Node>& bgNode = uis_.at("bgNode");
    for (const auto& child : bgNode->getChildren())
        child->cleanup();
    bgNode->removeAllChildren();
    const engine::Size size = param_.bgSize.value_or(kDefaultBgSize);
    auto bg
        = engine::Scale9Sprite::create(rt_.engine().director().getTextureCache(), param_.bgPath.value_or(kDefaultBg));
    // An image that does not load is replaced by an empty sprite, so the sizing and placing below
    // still have an object to work on.
    if (!bg)
        bg = engine::Scale9Sprite::create();
    bg->setPreferredSize(size);
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(0, 0);
    bgNode->addChild(bg);
    if (param_.titleNode)
        bgNode->addChild(param_.titleNode);
    if (param_.contentNode)
        bgNode->addChild(param_.contentNode);

    const float w = size.width;
    const float h = size.height;
    // Offsets count from the background's centre. For 936 x 530 the close button lands at (468,
    // 265), its image at (456, 253) and the OK button at (0, -139).
    uis_.at("btnClose")->setPosition(w / 2, h / 2);
    uis_.at("closeSp")->setPosition(w / 2 - 12, h / 2 - 12);
    const std::shared_ptr<engine::Node>& ok = uis_.at("btnOk");
    ok->setPosition(0, 126 - h / 2);
    auto label = std::dynamic_pointer_cast<engine::Label>(uis_.at("lbOk"));
    if (label && param_.okText)
        label->setString(*param_.okText);
    uis_.at("lbOk")->setPosition(ok->getPosition());
}

void CommonDialog::close()
{
    // The parent may hold the last reference, so this one keeps the object alive until
    // removeFromParent() has returned.
    const auto keep = shared_from_this();
    cleanup();
    removeFromParent();
}

rt::Value loadCommonDialog(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return {};
}

}  // namespace layer
