#pragma once
// The notice base: the frame with a panel of 700 x 450, the title "温馨提示"
// at the panel's top centre and an OK button at its bottom centre. Both
// buttons run onClick.

#include <memory>
#include <string_view>

#include "BuildInEx/mediator/Bean/BIExPopupFrame.h"
#include "engine/Label.h"

namespace layer {

class BIExPopBase : public BIExPopupFrame {
public:
    static constexpr engine::Size kPanelSize{700, 450};

    using BIExPopupFrame::BIExPopupFrame;
    const char* typeName() const override { return "BIExPopBase"; }

    void createBasic();
    // The OK button's title.
    void setBtnTitle(std::string_view text);

    const std::shared_ptr<engine::Button>& getOkButton() const { return m_pMenuItemOk; }

protected:
    void layoutFrame() override;

    std::shared_ptr<engine::Label> m_pTitle;
    std::shared_ptr<engine::Button> m_pMenuItemOk;
    std::shared_ptr<engine::Label> m_LabelBtnTitle;
};

}  // namespace layer
