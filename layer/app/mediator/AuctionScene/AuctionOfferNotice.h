#pragma once
// What the bid confirmation and the bid success notice share: the record
// (price and quanNum, both required), the frame with its OK button "好的",
// the price line and the coupon line, and closing.

#include <memory>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/mediator/AuctionScene/AuctionOfferRecords.h"

namespace layer {

class AuctionOfferNotice : public AuctionLayer {
public:
    const AuctionOfferRecord& getData() const { return data_; }
    // Writes the price line "lbPrice" and the coupon line "lbQuan".
    void relateInfo();
    // Removes the popup with cleanup.
    void close();

protected:
    // The texts around the record's values: the price line is `before` + the
    // price + `after`, the coupon line `quanBefore` + quanNum + `quanAfter`.
    struct Wording {
        std::string_view before, after, quanBefore, quanAfter;
    };

    // A record without price or quanNum fails an assertion naming `who`.
    AuctionOfferNotice(rt::Runtime& rt, std::string_view moduleName, const AuctionOfferRecord& record, const char* who,
                       Wording wording);
    // The frame (with its close button, wired to close, when `closeButton`),
    // then `lines`, then the OK button "btnOk" below them; then relateInfo.
    void buildNotice(const UiList& lines, bool closeButton);

private:
    AuctionOfferRecord data_;
    Wording wording_;
};

}  // namespace layer
