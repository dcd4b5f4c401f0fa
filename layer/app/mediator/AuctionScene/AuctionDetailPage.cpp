/*
 * Gives detail pages one build order and one fallback text: a field the lot lacks is shown as
 * kNoValue and reported on the console.
 */
#include "app/mediator/AuctionScene/AuctionDetailPage.h"

#include "engine/Engine.h"

namespace layer {

// A null lot becomes an empty one, so lot_ can be read without a null check and its optional
// fields count as absent.
AuctionDetailPage::AuctionDetailPage(rt::Runtime& rt, std::string_view moduleName, AuctionLotPtr lot)
    : AuctionPage(rt, moduleName), lot_(lot ? std::move(lot) : std::make_shared<const AuctionLot>())
{}

void AuctionDetailPage::buildDetail(const UiList& list, const char* clockTag)
{
    buildFrame();
    buildUis(list);
    relateInfo();
    startClock(clockTag);
    // Registered so that the clock started above is stopped at cleanup.
    onCleanup(&AuctionDetailPage::doCleanup);
}

void AuctionDetailPage::doCleanup() { stopClock(); }

bool AuctionDetailPage::has(std::string_view field, bool present) const
{
    if (!present)
        noValue("the lot has no " + std::string(field));
    return present;
}

std::string AuctionDetailPage::textOr(std::string_view field, const std::optional<std::string>& text) const
{
    return has(field, text.has_value()) ? *text : kNoValue;
}

std::string AuctionDetailPage::textOr(std::string_view field, const std::optional<NumberOrText>& value,
                                      std::string_view suffix) const
{
    // The suffix is joined to a present value only, so a missing one shows the bare placeholder
    // without a unit.
    return has(field, value.has_value()) ? value->text() + std::string(suffix) : kNoValue;
}

std::string AuctionDetailPage::noValue(std::string_view problem) const
{
    rt_.engine().console().print("<" + std::string(typeName()) + " | relateInfo - " + std::string(problem)
                                 + "; \"--\" is shown");
    return kNoValue;
}

}  // namespace layer
