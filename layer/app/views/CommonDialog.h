#pragma once
// A generic dialog: a dimmed full-screen backdrop, a nine-slice background
// centred on the screen (640, 360), a close button at the background's
// top-right corner and an OK button 126 above its bottom edge. Only the two
// buttons take touches.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/utilities/GenUiUtil.h"
#include "engine/LayerColor.h"
#include "runtime/Runtime.h"

namespace layer {

// The construction record; every field optional.
struct CommonDialogParam {
    // Run by the OK button (the dialog stays open); without it OK closes.
    std::function<void()> callBack{};
    std::optional<std::string> bgPath{};  // "Auction/auction_frame_bg_yellow.png"
    std::optional<engine::Size> bgSize{};  // 936 x 530
    std::shared_ptr<engine::Node> titleNode{};
    std::shared_ptr<engine::Node> contentNode{};
    std::optional<std::string> okText{};  // "确定"
};

class CommonDialog : public engine::Layer {
public:
    static constexpr const char* kDefaultBg = "Auction/auction_frame_bg_yellow.png";
    static constexpr engine::Size kDefaultBgSize{936, 530};

    // Not added anywhere.
    static std::shared_ptr<CommonDialog> create(rt::Runtime& rt, CommonDialogParam param = {});
    CommonDialog(rt::Runtime& rt, CommonDialogParam param) : rt_(rt), param_(std::move(param)) {}
    const char* typeName() const override { return "CommonDialog"; }

    // Removes the dialog from its parent, with clean-up.
    void close();

    // The fixed elements by name: bgColor, bgNode, btnNode, btnClose, closeSp, btnOk, lbOk.
    const UiMap& getUis() const { return uis_; }
    const CommonDialogParam& getParam() const { return param_; }

private:
    void init();
    void bind();

    rt::Runtime& rt_;
    CommonDialogParam param_;
    UiMap uis_;
};

// Module "app.views.CommonDialog".
rt::Value loadCommonDialog(rt::Runtime& rt);

}  // namespace layer
