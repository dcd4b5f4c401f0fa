#pragma once
// The exchange center's events, as C++ constants and as the global
// `BuildInEx_Events`. All but GetRewardSuccess are framework events on
// ZZFacade without arguments; the proxy's events double as the tags of its
// reply registrations. GetRewardSuccess goes to the engine-wide dispatcher.

#include <array>
#include <string_view>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace BuildInEx_Events {
inline constexpr std::string_view Main_Entry = "BuildInEx_Event_mainEntry";
inline constexpr std::string_view CloseBuildInEx = "BuildInEx_Event_ReturnHallScene";
inline constexpr std::string_view ShopDataResponse = "BuildInEx_Event_ShopDataResponse";
inline constexpr std::string_view ShopListData = "BuildInEx_Event_BuildInExListData";
inline constexpr std::string_view BindPhoneCallback = "BuildInEx_Event_BindPhoneCallback";
inline constexpr std::string_view GoodBoxData = "BuildInEx_Event_GoodBoxData";
inline constexpr std::string_view GoodDetail = "BuildInEx_Event_GoodDetail";
inline constexpr std::string_view BuildInExOper = "BuildInEx_Event_BuildInExOper";
inline constexpr std::string_view RuleDescRep = "BuildInEx_Event_RuleDescRep";
inline constexpr std::string_view MyRewardList = "BuildInEx_Event_MyRewardList";
inline constexpr std::string_view MyDetailList = "BuildInEx_Event_MyDetailList";
inline constexpr std::string_view setAddressInfo = "BuildInEx_Event_setAddressInfo";
inline constexpr std::string_view UpdateShopData = "BuildInEx_Event_UpdateShopData";
inline constexpr std::string_view GetRewardSuccess = "BuildInEx_Event_GetRewardSuccess";

// Key and value of every event, in table order.
inline constexpr std::array<EventRow, 14> all{{
    {"Main_Entry", Main_Entry},
    {"CloseBuildInEx", CloseBuildInEx},
    {"ShopDataResponse", ShopDataResponse},
    {"ShopListData", ShopListData},
    {"BindPhoneCallback", BindPhoneCallback},
    {"GoodBoxData", GoodBoxData},
    {"GoodDetail", GoodDetail},
    {"BuildInExOper", BuildInExOper},
    {"RuleDescRep", RuleDescRep},
    {"MyRewardList", MyRewardList},
    {"MyDetailList", MyDetailList},
    {"setAddressInfo", setAddressInfo},
    {"UpdateShopData", UpdateShopData},
    {"GetRewardSuccess", GetRewardSuccess},
}};
}  // namespace BuildInEx_Events

// Module "BuildInEx.event.BuildInExEvents": sets the global `BuildInEx_Events`
// anew and gives it.
rt::Value loadBuildInExEvents(rt::Runtime& rt);

}  // namespace layer
