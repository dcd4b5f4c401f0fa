#pragma once
// The exchange center's data store, the global `G_BuildInExData`, and the
// records that pass through it. Setters keep the given value itself (the same
// shared_ptr), and setting no value clears the slot.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// The prize the host hands over (user default "BuildInExData").
struct BuildInExPrize {
    std::optional<std::int32_t> ExchID;
    std::optional<std::string> Name;
    // A number or a text, kept as the host typed it: 4 and "4" differ.
    std::optional<nlohmann::json> ObjectType;
    // The amount: top-up amount of phone credit, number of goods.
    std::optional<std::int32_t> Count;
    // The prize's picture id, when the host hands one over ("EquipID").
    std::optional<std::int32_t> EquipID;

    // ObjectType is the number 4 (4.0 too); the text "4" is not.
    bool isPhoneCredit() const;
};

enum class PrizeParseError {
    None,
    Empty,  // no text, or only blanks (an unset key reads as "")
    Malformed,  // not JSON, or nested deeper than engine::kMaxJsonDepth
    NotAnObject,  // JSON, but not an object
    WrongType,  // one of the four fields has a type it cannot have
};

struct PrizeParseResult {
    std::shared_ptr<BuildInExPrize> record;  // set when the text was a usable object
    PrizeParseError error = PrizeParseError::None;
    std::string message;  // what went wrong; empty on success

    bool ok() const { return record != nullptr; }
};

// Builds the prize record from the JSON text: "ExchID" and "Count" whole
// numbers that fit an int, "Name" a text, "ObjectType" a number or a text.
// An absent or null field stays absent; other keys are ignored. "EquipID"
// is kept when it is such a number and ignored otherwise.
PrizeParseResult parsePrizeRecord(std::string_view json);

// What the player confirmed, handed to the exchange request.
struct BuildInExPlayerInfo {
    std::optional<std::int32_t> Coupon;  // the prize record's Count
    std::optional<std::string> RealName;
    std::optional<std::string> Phone;
    std::optional<std::string> Address;
};

// The last valid input of the address form.
struct BuildInExAddrInput {
    std::string Phone;
    std::string RealName;
    std::string Address;
};

// A common result (exchange and set-address answers).
struct BuildInExResult {
    std::int32_t kUserId = 0;
    int kResult = 0;
    std::string kReason;
    int kReasonType = 0;

    // From the bridge's record; null when a field is absent, of another type or past its wire range.
    static std::shared_ptr<BuildInExResult> fromRecord(const rt::Value& record);
};

class BuildInExData : public rt::Object {
public:
    // The kept prize record; a new empty record when unset, never null.
    std::shared_ptr<BuildInExPrize> getExchangeInfo() const;
    void setExchangeInfo(std::shared_ptr<BuildInExPrize> info) { m_ExchangeInfo = std::move(info); }

    // The getters below give null / nothing when unset.
    std::shared_ptr<BuildInExResult> getBuildInExResult() const { return m_BuildInExResult; }
    void setBuildInExResult(std::shared_ptr<BuildInExResult> result) { m_BuildInExResult = std::move(result); }

    std::shared_ptr<BuildInExAddrInput> getAddrInput() const { return m_AddrInput; }
    void setAddrInput(std::shared_ptr<BuildInExAddrInput> input) { m_AddrInput = std::move(input); }

    std::optional<std::string> getInputPhoneNum() const { return m_InputPhoneNum; }
    void setInputPhoneNum(std::optional<std::string> phone) { m_InputPhoneNum = std::move(phone); }

    // Replies of the requests that no screen makes; nil / nothing when unset.
    const rt::Value& getBuildInExList() const { return m_BuildInExList; }
    void setBuildInExList(rt::Value list) { m_BuildInExList = std::move(list); }
    std::optional<std::int64_t> getTicketCnt() const { return m_TicketCnt; }
    void setTicketCnt(std::optional<std::int64_t> count) { m_TicketCnt = count; }
    std::optional<std::int64_t> getTelCnt() const { return m_TelCnt; }
    void setTelCnt(std::optional<std::int64_t> count) { m_TelCnt = count; }
    const rt::Value& getGoodDetail() const { return m_GoodDetail; }
    void setGoodDetail(rt::Value detail) { m_GoodDetail = std::move(detail); }
    const rt::Value& getRuleDesc() const { return m_RuleDesc; }
    void setRuleDesc(rt::Value desc) { m_RuleDesc = std::move(desc); }
    const rt::Value& getMyRewardList() const { return m_MyRewardList; }
    void setMyRewardList(rt::Value list) { m_MyRewardList = std::move(list); }
    const rt::Value& getMyDetailList() const { return m_MyDetailList; }
    void setMyDetailList(rt::Value list) { m_MyDetailList = std::move(list); }

private:
    std::shared_ptr<BuildInExPrize> m_ExchangeInfo;
    std::shared_ptr<BuildInExResult> m_BuildInExResult;
    std::shared_ptr<BuildInExAddrInput> m_AddrInput;
    std::optional<std::string> m_InputPhoneNum;

    rt::Value m_BuildInExList;
    std::optional<std::int64_t> m_TicketCnt;
    std::optional<std::int64_t> m_TelCnt;
    rt::Value m_GoodDetail;
    rt::Value m_RuleDesc;
    rt::Value m_MyRewardList;
    rt::Value m_MyDetailList;
};

// The global `G_BuildInExData`; fails an assertion when it does not exist.
std::shared_ptr<BuildInExData> buildInExData(const rt::Runtime& rt);

// Module "BuildInEx.data.BuildInExData": sets `G_BuildInExData` to a new,
// empty store (so a reload of the layer starts empty) and gives it.
rt::Value loadBuildInExData(rt::Runtime& rt);

}  // namespace layer
