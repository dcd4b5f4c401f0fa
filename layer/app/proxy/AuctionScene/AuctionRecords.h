#pragma once
// The auction's records: lots, bids and chat messages, as the data source
// hands them to the screens. Every field is optional; the screens show their
// own defaults for an absent one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace layer {

// A field the screens show in its text form: a number or a text, as given.
class NumberOrText {
public:
    NumberOrText(double number) : value_(number) {}
    NumberOrText(std::string text) : value_(std::move(text)) {}

    // A number in its shortest decimal form (9.8, 5), a text unchanged.
    std::string text() const;
    // The number, or a text that reads wholly as one.
    std::optional<double> number() const;

    friend bool operator==(const NumberOrText&, const NumberOrText&) = default;

private:
    std::variant<double, std::string> value_;
};

struct AuctionLot {
    std::optional<std::string> Name;
    std::optional<std::string> picFile;
    std::optional<std::string> AuctionPeriod;
    std::optional<double> Status;
    std::optional<double> AuctionState;
    std::optional<double> endTick;
    std::optional<double> remaintime;
    std::optional<std::int64_t> LastUserID;
    std::optional<NumberOrText> LastIconID;
    std::optional<std::string> LastNikeName;
    std::optional<NumberOrText> LastPrice;
    std::optional<NumberOrText> SaleCount;
    std::optional<NumberOrText> userCount;
    std::optional<std::string> UserTalk;
    std::optional<std::string> BeginTime;
    std::optional<std::string> EndTime;
    std::optional<std::string> Description;
    std::optional<double> BasePrice;
    std::optional<double> MaxPrice;
    std::optional<double> ChargeFee;

    // Status 0 with AuctionState 1: bidding is open.
    bool isBiddingOpen() const { return Status == 0.0 && AuctionState == 1.0; }
};
// Cards keep the record they were made with, not a copy.
using AuctionLotPtr = std::shared_ptr<const AuctionLot>;

struct AuctionBid {
    std::optional<NumberOrText> Price;
    std::optional<double> Status;
    std::optional<std::string> nikeName;
    std::optional<std::string> CreateTime;
    std::optional<std::int64_t> userID;
    std::optional<NumberOrText> iconID;
    std::optional<std::string> Desc;
};

struct AuctionChat {
    std::optional<std::string> nikeName;
    std::optional<std::string> chatmsg;
};

// getInfoList, getMyItemList.
struct AuctionLotList {
    std::vector<AuctionLotPtr> looptabInfo;
};
// getOfferList.
struct AuctionBidList {
    std::vector<AuctionBid> looptabOffer;
    std::optional<std::int64_t> lastUserID;
};
// getChatList.
struct AuctionChatRecords {
    std::vector<AuctionChat> looptabChat;
};

}  // namespace layer
