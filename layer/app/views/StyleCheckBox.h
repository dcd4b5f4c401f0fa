#pragma once
// The styled check box: the engine's check box with its five images and its
// anchor taken from a style record.

#include <memory>
#include <string_view>

#include "app/views/StyleUIMgr.h"
#include "engine/CheckBox.h"
#include "engine/Engine.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class StyleCheckBox : public engine::CheckBox {
public:
    using SelectEvent = engine::CheckBox::SelectedListener;

    static constexpr std::string_view kNoStyle
        = "StyleCheckBox:setStyle, the target style is not in gUIBeanStyleConf,you can add it by StyleUIMgr.load";
    // The error of a style that lacks one of the five images.
    static constexpr std::string_view kStyleHint
        = "**********************\n"
          "StyleCheckBox: a check-box style needs all five images:\n"
          "\"CbBg\" (background), \"CbBgSelected\" (pressed background), \"cross\" (check mark),\n"
          "\"CbBgDisabled\" (disabled background) and \"CbFcDisabled\" (disabled check mark);\n"
          "\"AnchorPoint\" is optional:\n"
          "{BeanType = \"Checkbox\", CbBg = \"cb_bg.png\", CbBgSelected = \"cb_bg_p.png\", cross = \"cb_cross.png\",\n"
          " CbBgDisabled = \"cb_bg_d.png\", CbFcDisabled = \"cb_cross_d.png\"}\n"
          "**********************";

    // Runs init; null when an image of the style does not load.
    static std::shared_ptr<StyleCheckBox> create(rt::Runtime& rt, const StyleRecord* style,
                                                 SelectEvent selectEvent = {},
                                                 std::shared_ptr<engine::Node> cbTxt = nullptr);

    const char* typeName() const override { return "StyleCheckBox"; }

    // The style, touch on, the selection listener, the content node; false
    // when an image does not load.
    bool init(const StyleRecord* style, SelectEvent selectEvent = {}, std::shared_ptr<engine::Node> cbTxt = nullptr);
    // A missing style fails with kNoStyle, an incomplete one with kStyleHint;
    // false when an image does not load.
    bool setStyle(const StyleRecord* style);
    void setTxt(std::shared_ptr<engine::Node> cbTxt);
    void setTxtOffset(const rt::Value& x, const rt::Value& y);
    std::shared_ptr<StyleCheckBox> addTo(const std::shared_ptr<engine::Node>& node);

    const std::shared_ptr<engine::Node>& getTxt() const { return txt_; }

private:
    engine::Engine* engine_ = nullptr;
    std::shared_ptr<engine::Node> txt_;
};

// Module "app.views.StyleCheckBox": publishes the class `StyleCheckBox` when absent.
rt::Value loadStyleCheckBox(rt::Runtime& rt);

}  // namespace layer
