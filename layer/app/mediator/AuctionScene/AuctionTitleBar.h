#pragma once
// The title bar along the top of every auction page: the bean count with its
// buy button, and four tabs (lots, mine, ended, rules) of which one is
// highlighted. A tab click only moves the highlight.

#include <memory>
#include <optional>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/mediator/AuctionScene/AuctionScreen.h"
#include "engine/Widget.h"

namespace layer {

struct AuctionTitleBarParam {
    std::optional<int> idx;  // the highlighted tab, 1 to 4; 1 when absent
};

class AuctionTitleBar : public AuctionLayer {
public:
    // The bar's size: the screen's width; a page puts the bar along its top edge.
    static constexpr float kWidth = auction_screen::kWidth;
    static constexpr float kHeight = 90;

    const char* typeName() const override { return "AuctionTitleBar"; }

    int getTabIdx() const { return tabIdx; }
    // Moves the highlight to the clicked tab (its tag).
    void clickTab(const std::shared_ptr<engine::Widget>& button);
    // Does nothing.
    void buyBean(const std::shared_ptr<engine::Widget>& button);

private:
    friend class AuctionLayer;
    explicit AuctionTitleBar(rt::Runtime& rt, const AuctionTitleBarParam& param = {});
    void build() override;
    // Tab `tab` shows its highlight and hides its button, or the other way round.
    void showTab(int tab, bool highlighted);

    int tabIdx;
};

// Module "app.mediator.AuctionScene.AuctionTitleBar".
rt::Value loadAuctionTitleBar(rt::Runtime& rt);

}  // namespace layer
