#pragma once
// The red action button that several auction pages place at their bottom;
// each page chooses what a click does.

#include <memory>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "engine/Widget.h"
#include "runtime/Value.h"

namespace layer {

class AuctionButtonAction : public AuctionLayer {
public:
    const char* typeName() const override { return "AuctionButtonAction"; }

    // `callback` hears the button's clicks, with the button; an empty one
    // fails an assertion.
    void setBtnCallBack(engine::Widget::ClickListener callback);
    const rt::TablePtr& getData() const { return data_; }

private:
    friend class AuctionLayer;
    // `data` is kept and not read.
    explicit AuctionButtonAction(rt::Runtime& rt, rt::TablePtr data = {});
    void build() override;

    rt::TablePtr data_;
};

// Module "app.mediator.AuctionScene.AuctionButtonAction".
rt::Value loadAuctionButtonAction(rt::Runtime& rt);

}  // namespace layer
