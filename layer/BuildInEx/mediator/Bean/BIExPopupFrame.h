#pragma once
// The frame both popup bases share: a layer over the whole screen with a black
// layer at half transparency, the nine-slice panel centred on the screen, the
// close button in the panel's top-right corner, and a touch listener that
// claims and swallows every touch, so nothing under the popup receives one.

#include <functional>
#include <memory>

#include "engine/Button.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer {

class BIExPopupFrame : public engine::Layer {
public:
    explicit BIExPopupFrame(rt::Runtime& rt) : rt_(rt) {}
    const char* typeName() const override { return "BIExPopupFrame"; }

    // Resizes the panel; the frame's own buttons and title keep their places
    // on it (top-right corner, top and bottom centre).
    void setPreferredSize(engine::Size size);
    // The close button's action: the click sound, then this popup leaves its parent.
    virtual void onClick(const std::shared_ptr<engine::Button>& button);

    const std::shared_ptr<engine::Scale9Sprite>& getPanel() const { return m_pSpriteBg; }
    const std::shared_ptr<engine::Button>& getCloseButton() const { return m_pMenuItemClose; }

protected:
    // Builds the frame with a panel of `size`; the popup must be owned by a shared_ptr.
    void createFrame(engine::Size size);
    // Places what the frame put on the panel.
    virtual void layoutFrame();

    template <class T>
    std::weak_ptr<T> weakThis()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    using ClickHandler = std::function<void(const std::shared_ptr<engine::Button>&)>;
    // A button handler that runs `handler` on this popup while the popup lives.
    template <class T>
    ClickHandler clickTo(void (T::*handler)(const std::shared_ptr<engine::Button>&))
    {
        const std::weak_ptr<T> self = weakThis<T>();
        return [self, handler](const std::shared_ptr<engine::Button>& button) {
            if (auto popup = self.lock())
                ((*popup).*handler)(button);
        };
    }

    rt::Runtime& rt_;
    std::shared_ptr<engine::LayerColor> m_pShadow;
    std::shared_ptr<engine::Scale9Sprite> m_pSpriteBg;
    std::shared_ptr<engine::Button> m_pMenuItemClose;
};

}  // namespace layer
