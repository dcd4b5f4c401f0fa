#pragma once
// What the two lot detail pages share: the page frame, the lot record they
// were created with (kept, not copied; an empty record when none is given)
// and the texts of the values they show. A value the record lacks shows "--"
// in its place, with one console line naming the field.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionPage.h"
#include "app/proxy/AuctionScene/AuctionRecords.h"

namespace layer {

class AuctionDetailPage : public AuctionPage {
public:
    static constexpr const char* kNoValue = "--";

    const AuctionLotPtr& getLot() const { return lot_; }

    // Shows the time and the record, then adds the page's bars and cards.
    virtual void relateInfo() = 0;
    // Removes the clock timer (when this page's was accepted).
    virtual void doCleanup();

protected:
    AuctionDetailPage(rt::Runtime& rt, std::string_view moduleName, AuctionLotPtr lot);

    // The frame, then `list`, relateInfo, the live clock on the timer
    // `clockTag`, and doCleanup on the page's cleanup.
    void buildDetail(const UiList& list, const char* clockTag);

    // Whether the record holds `field`; when not, the line naming it.
    bool has(std::string_view field, bool present) const;
    // `text`, or "--".
    std::string textOr(std::string_view field, const std::optional<std::string>& text) const;
    // The text form of `value` + `suffix`, or "--".
    std::string textOr(std::string_view field, const std::optional<NumberOrText>& value,
                       std::string_view suffix = {}) const;
    // "--", with the line "<PAGE | relateInfo - `problem`; "--" is shown".
    std::string noValue(std::string_view problem) const;

    AuctionLotPtr lot_;
};

}  // namespace layer
