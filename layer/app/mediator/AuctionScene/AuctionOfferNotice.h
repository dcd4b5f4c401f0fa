#pragma once
// What the bid confirmation and the bid success notice share: the record
// (price and quanNum, both required), the frame with its divider, price line,
// coupon line and the OK button "好的", and closing.

#include <memory>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/mediator/AuctionScene/AuctionOfferRecords.h"

namespace layer {

class AuctionOfferNotice : public AuctionLayer {
public:
    const AuctionOfferRecord& getData() const { return data_; }
    // Removes the popup with cleanup.
    void close();

protected:
    // A record without price or quanNum fails an assertion naming `who`.
    AuctionOfferNotice(rt::Runtime& rt, std::string_view moduleName, const AuctionOfferRecord& record, const char* who);
    // Builds `list`, then the OK button "btnOk" below it, captioned "好的".
    void buildNotice(UiList list);
    // The price line "lbPrice": `before` + the price + `after`; the coupon
    // line "lbQuan": `quanBefore` + quanNum + `quanAfter`.
    void writeLines(std::string_view before, std::string_view after, std::string_view quanBefore,
                    std::string_view quanAfter);

private:
    AuctionOfferRecord data_;
};

}  // namespace layer
