/*
 * Turns a list of purchase scenes into name-to-index maps for scenes and events, and keeps the
 * host's keys beside them. Loading the module builds a fresh object and puts it under the global
 * name, where umengEventDefines looks for it. An object fetched before a reload stays as it was.
 */
#include "app/umengEventDefine.h"

#include <array>
#include <string_view>
#include <utility>

#include "host/Host.h"
#include "packages/framebase/GlobalObject.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "G_UmengEvent_Define_";

// Leave at least 2 between indexes, since a scene also takes the next one: 20 is a buy, 21 its
// cancel. The array size must follow the rows.
constexpr std::array<std::pair<std::string_view, int>, 14> kSceneIndexes{{
    {"eUESI_first_charge_login", 0},
    {"eUESI_first_charge_play_Click", 2},
    {"eUESI_buy_redCard_sign", 4},
    {"eUESI_buy_redCard_userScene", 6},
    {"eUESI_buy_redCard_shopScene", 8},
    {"eUESI_buy_blueCard_broke", 10},
    {"eUESI_buy_blueCard_userScene", 12},
    {"eUESI_buy_blueCard_shopScene", 14},
    {"eUESI_fastCharge_hallScene_leftDown", 20},
    {"eUESI_fastCharge_gameScene_plaerHead", 22},
    {"eUESI_fastCharge_gameScene_topMenu", 24},
    {"eUESI_fastCharge_gameScene_besideFace", 26},
    {"eUESI_fastCharge_hallScene_head", 28},
    {"eUESI_fastCharge_hallScene_enterGame", 30},
}};

}  // namespace

umengEventDefine::umengEventDefine(std::map<int, std::string> keys) : strUmengEvents(std::move(keys))
{
    for (const auto& [name, index] : kSceneIndexes) {
        eUmengEventSceneIndex.emplace(name, index);
        eUmengEventIndex.emplace(std::string(name) + "_buy", index);
        eUmengEventIndex.emplace(std::string(name) + "_cancel", index + 1);
    }
}

std::shared_ptr<umengEventDefine> umengEventDefines(rt::Runtime& rt)
{
    return globalOf<umengEventDefine>(rt, kGlobal, "app.umengEventDefine");
}

rt::Value loadUmengEventDefine(rt::Runtime& rt)
{
    auto defines = std::make_shared<umengEventDefine>(rt.host().umengEventKeys());
    rt.setGlobal(kGlobal, defines);
    return defines;
}

}  // namespace layer
