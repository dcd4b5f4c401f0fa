#pragma once
// The title bar along the top of every auction page: the bean count with its
// buy button, and four tabs (lots, mine, ended, rules) of which one is
// highlighted. A tab click only moves the highlight.

#include <memory>
#include <optional>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "engine/Widget.h"

namespace layer {

struct AuctionTitleBarParam {
    std::optional<int> idx;  // the highlighted tab, 1 to 4; 1 when absent
};

class AuctionTitleBar : public AuctionLayer {
public:
    // The bar's size; a page puts its lower-left corner at (0, 720 - height).
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 90;

    static std::shared_ptr<AuctionTitleBar> create(rt::Runtime& rt, const AuctionTitleBarParam& param = {});
    AuctionTitleBar(rt::Runtime& rt, const AuctionTitleBarParam& param);
    const char* typeName() const override { return "AuctionTitleBar"; }

    int getTabIdx() const { return tabIdx; }
    // Moves the highlight to the clicked tab (its tag).
    void clickTab(const std::shared_ptr<engine::Widget>& button);
    // Does nothing.
    void buyBean(const std::shared_ptr<engine::Widget>& button);

private:
    void build();
    // Tab `tab` shows its highlight and hides its button, or the other way round.
    void showTab(int tab, bool highlighted);

    int tabIdx;
};

// Module "app.mediator.AuctionScene.AuctionTitleBar".
rt::Value loadAuctionTitleBar(rt::Runtime& rt);

}  // namespace layer
