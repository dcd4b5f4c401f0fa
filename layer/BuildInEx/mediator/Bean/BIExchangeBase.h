#pragma once
// The claim popup base: the frame with a panel of 980 x 590, and what the
// claim popups put on it alike: the title, centred strips, the two buttons at
// the foot and edit boxes whose text the popup keeps.

#include <memory>
#include <string>
#include <string_view>

#include "BuildInEx/mediator/Bean/BIExPopupFrame.h"
#include "engine/EditBox.h"

namespace layer {

class BIExchangeBase : public BIExPopupFrame {
public:
    static constexpr engine::Size kPanelSize{980, 590};

    using BIExPopupFrame::BIExPopupFrame;
    const char* typeName() const override { return "BIExchangeBase"; }

    void createBasic() { createFrame(kPanelSize); }

protected:
    struct FootButton {
        const char* name;
        const char* title;
        int tag;
    };

    // The title "title" on the panel's vertical centre line at height `y`:
    // "Arial" 40, white, anchored at its centre.
    void addTitle(std::string_view text, float y);
    // A sprite of `image` named `name`, centred on the panel's vertical centre
    // line at height `y`; a missing image fails an assertion naming it.
    std::shared_ptr<engine::Sprite> addStrip(std::string_view image, std::string name, float y);
    // Two buttons titled in "Arial" 32 at height `y`, 200 left and right of the
    // panel's centre line: `left` on "BuildInEx/btn_small_blue.png", `right` on
    // "BuildInEx/btn_redHint.png", each added with its tag; both run `click`.
    void addFootButtons(float y, const FootButton& left, const FootButton& right, const ClickHandler& click);

    // Every event of the box copies its text into `value` of this popup while it lives.
    template <class Popup>
    void keepText(engine::EditBox& box, std::string Popup::*value)
    {
        const std::weak_ptr<Popup> self = weakThis<Popup>();
        box.setEventHandler([self, value](std::string_view, const std::shared_ptr<engine::EditBox>& sender) {
            if (auto popup = self.lock())
                (*popup).*value = sender->getText();
        });
    }
};

}  // namespace layer
