#pragma once
// The styled button: a NewButton made without images that takes its images,
// anchor and click sound from a style record.

#include <memory>
#include <string>
#include <string_view>

#include "app/views/StyleUIMgr.h"
#include "engine/Engine.h"
#include "host/NewButton.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class StyleBtn : public zz::NewButton {
public:
    using Callback = engine::Widget::TouchEventListener;

    // The error of a style without "btnNormal".
    static constexpr std::string_view kStyleHint
        = "**********************\n"
          "StyleBtn: a button style needs \"btnNormal\", the image of the normal state;\n"
          "\"btnSelected\", \"btnDisabled\", \"btnClickEffect\" and \"AnchorPoint\" are optional:\n"
          "{BeanType = \"Btn\", btnNormal = \"btn_n.png\", btnSelected = \"btn_p.png\", btnDisabled = \"btn_d.png\"}\n"
          "**********************";

    // A missing style fails with "style is nil", one without "btnNormal" with
    // kStyleHint. `callback` hears every touch event; a began event first plays
    // the style's "btnClickEffect" once. Null when an image of the style does
    // not load.
    static std::shared_ptr<StyleBtn> create(rt::Runtime& rt, const StyleRecord* style, Callback callback = {},
                                            std::shared_ptr<engine::Node> btnTxt = nullptr);

    const char* typeName() const override { return "StyleBtn"; }

    // Position (0, 0), the images and the anchor of the style; false when an
    // image does not load.
    bool setBtnStyle(const StyleRecord* style);
    // Adds the content node at the centre; null fails an assertion.
    void setTxt(std::shared_ptr<engine::Node> btnTxt);
    // Moves the content node, when there is one and both are numbers.
    void setTxtOffset(const rt::Value& x, const rt::Value& y);
    // Adds the button under `node` with its own z-order; null without a node.
    std::shared_ptr<StyleBtn> addTo(const std::shared_ptr<engine::Node>& node);

    const std::shared_ptr<engine::Node>& getTxt() const { return txt_; }

private:
    engine::Engine* engine_ = nullptr;
    std::shared_ptr<engine::Node> txt_;
};

// Module "app.views.StyleBtn": publishes the class `StyleBtn` when absent.
rt::Value loadStyleBtn(rt::Runtime& rt);

}  // namespace layer
