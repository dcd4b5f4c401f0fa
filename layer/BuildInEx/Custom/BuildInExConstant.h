#pragma once
// The exchange center's constant tables, as C++ constants and as the globals
// `BuildInExConstant`, `BuildInExRuleDescTag`, `BuildInExRepState` and `BuildInExRes`.

#include <cstdint>
#include <string_view>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace BuildInExConstant {
inline constexpr int BackgroundZOrder = 0;
inline constexpr int CenterLayerZOrder = 1;
inline constexpr int TopLayerZOrder = 2;
inline constexpr int BottomLayerZOrder = 2;
inline constexpr double ItemWidth = 290.0;
inline constexpr double ItemHeight = 263.0;
inline constexpr int ExDisclaimer = 10;
inline constexpr int ExIntroduce = 11;
inline constexpr int tagNeedCoupon = 100;
// Tag of the exchange overlay in the running scene.
inline constexpr int tagPopup = 101;
inline constexpr int PopupZOrder = 102;
// Item ids of the exchange voucher and the phone-credit voucher.
inline constexpr std::int32_t ExTicketFid = 20020103;
inline constexpr std::int32_t ExTelFid = 20020102;
// Kinds of success notice: goods, phone credit.
inline constexpr int typeEntityEx = 103;
inline constexpr int typeTeleEx = 104;
// Layer order of the exchange overlay in the running scene.
inline constexpr int zorderRunningSceneChild = 20000;
}  // namespace BuildInExConstant

// Tags of the popups' buttons.
namespace BuildInExRuleDescTag {
inline constexpr int Close = 0;
inline constexpr int CheckBox = 1;
inline constexpr int OK = 2;
inline constexpr int Change = 3;
}  // namespace BuildInExRuleDescTag

// Stock states of an exchange item.
namespace BuildInExRepState {
inline constexpr int General = 0;
inline constexpr int HotSale = 1;
inline constexpr int Discount = 2;
inline constexpr int New = 3;
inline constexpr int Less = 4;
}  // namespace BuildInExRepState

namespace BuildInExRes {
inline constexpr std::string_view s_Background = "BuildInEx/background.jpg";
}  // namespace BuildInExRes

// Module "BuildInEx.Custom.BuildInExConstant": sets the four global tables
// anew; gives the `BuildInExConstant` table.
rt::Value loadBuildInExConstant(rt::Runtime& rt);

}  // namespace layer
