#pragma once
// The styled label: the engine's label with its font, colours, effects and
// layout taken from a style record of kind "Label".

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/StyleUIMgr.h"
#include "engine/Label.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class StyleLabel : public engine::Label {
public:
    static constexpr std::string_view kNoStyle
        = "StyleLabel:init,the target style is not in gUIBeanStyleConf,you can add it by StyleUIMgr.load";

    // Runs init.
    static std::shared_ptr<StyleLabel> create(const StyleRecord* style, std::optional<std::string> txt = {});

    const char* typeName() const override { return "StyleLabel"; }

    // A missing style, or one whose "BeanType" is not "Label", fails with kNoStyle.
    void init(const StyleRecord* style, const std::optional<std::string>& txt = {});
    // Adds the label under `node` with its own z-order; null without a node.
    std::shared_ptr<StyleLabel> addTo(const std::shared_ptr<engine::Node>& node);
};

// Module "app.views.StyleLabel": publishes the class `StyleLabel` when absent.
rt::Value loadStyleLabel(rt::Runtime& rt);

}  // namespace layer
