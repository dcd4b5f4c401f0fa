#pragma once
// The claim popup base: the frame with a panel of 980 x 590.

#include "BuildInEx/mediator/Bean/BIExPopupFrame.h"

namespace layer {

class BIExchangeBase : public BIExPopupFrame {
public:
    static constexpr engine::Size kPanelSize{980, 590};

    using BIExPopupFrame::BIExPopupFrame;
    const char* typeName() const override { return "BIExchangeBase"; }

    void createBasic() { createFrame(kPanelSize); }
};

}  // namespace layer
