#include "layer/main.h"

#include <array>
#include <string_view>

#include "app/managers/ZZFacade.h"
#include "app/utilities/dateTool.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "packages/framebase/frameBaseInitialization.h"
#include "packages/framebase/i18nUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

struct SceneEntry {
    std::string_view typeName;
    std::string_view eventTable;  // empty: the type raises nothing
    std::string_view eventKey;
};

// The scene types in order, numbered from 1, with the entry event each raises.
constexpr std::array<SceneEntry, 16> kSceneTypes{{
    {"e_type_ddz", "", ""},
    {"e_type_maJiang", "MJ_EVENT", "MJ_ENTRY"},
    {"e_type_douNiu", "", ""},
    {"e_type_diPai", "AUCTION_SCENE_EVENTS", "MAIN_ENTRY"},
    {"e_type_dePu", "", ""},
    {"e_type_chat_dataHandle", "", ""},
    {"e_type_chat", "CHAT_EVENTS", "ENTRY"},
    {"e_type_activity", "CHARGE_ACTIVITY_EVENTS", "MAIN_ENTRY"},
    {"e_type_guess", "", ""},
    {"e_type_Exchange", "Exchange_Events", "Main_Entry"},
    {"e_type_BuildInEx", "BuildInEx_Events", "Main_Entry"},
    {"e_type_777", "Event_Lucky7", "ENTRY"},
    {"e_type_ysz", "Event_YSZ", "ENTRY"},
    {"e_type_fruit", "ACT_EVENTS", "MAIN_ENTRY"},
    {"e_type_hongbao", "HONG_BAO_EVENT", "ENTRY"},
    {"e_type_tiger100", "Event_Tiger100", "ENTRY"},
}};

constexpr std::string_view kFruitType = "e_type_fruit";

const std::string kStars(46, '*');
const std::string kHashes(44, '#');

void loadStringTable(rt::Runtime& rt) { currentI18n(rt).load("app.string", "zh"); }

// The loader hook: records every module request in the load record the boot
// made, which stays the hook's (and the reload's) whatever becomes of the global.
struct RecordLoads {
    std::shared_ptr<rt::Table> record;
    void operator()(std::string_view name) const { record->set(name, true); }
};

void boot(rt::Runtime& rt)
{
    rt.setGlobal("ZZ_LUA_INIT", true);

    // The runtime has no garbage collector to tune.
    auto& files = rt.engine().fileUtils();
    files.setPopupNotify(false);
    files.addSearchPath("scripts/src/");
    files.addSearchPath("scripts/res/");

    rt.require("config");
    rt.require("engine.init");

    // From here on every module request is recorded.
    auto loaded = rt::Table::make();
    rt.setGlobal("GAME_LOADED_MOD", loaded);
    rt.setRequireHook(RecordLoads{std::move(loaded)});

    rt.require("packages.init");
    rt.require("app.init");

    cclog(rt, "%s", kHashes);
    cclog(rt, "Zuzu Script Module Layer, started at %s", dateTool::secondToDate(rt.engine().director().getClock()));
    if (debugLevel(rt) > 1)
        ccdump(rt, rt.global("zz_SysEnv"), "Zuzu Script Modlue Environment (zz_SysEnv)");
    cclog(rt, "%s", kHashes);

    loadStringTable(rt);
    cclog(rt, "string table test, application name: %s",
          currentI18n(rt).get("str_common", "comm_appname").value_or(""));
}

const rt::Value& entryEvent(const rt::Runtime& rt, const SceneEntry& entry)
{
    const rt::Value& table = rt.global(entry.eventTable);
    if (!table.isTable())
        throw rt::AssertionError(
            diagnostic("main", "main", "entry event table '" + std::string(entry.eventTable) + "' is not defined"));
    const rt::Value& name = table.table()->get(entry.eventKey);
    if (!name.isText())
        throw rt::AssertionError(diagnostic("main", "main",
                                            "entry event table '" + std::string(entry.eventTable) + "' has no key '"
                                                + std::string(entry.eventKey) + "'"));
    return name;
}

void dispatchEntry(rt::Runtime& rt)
{
    const rt::Value& env = rt.global("zz_SysEnv");
    check(env.isTable(), "main", "main", "zz_SysEnv is absent");

    std::vector<std::string> names;
    names.reserve(kSceneTypes.size());
    for (const auto& entry : kSceneTypes)
        names.emplace_back(entry.typeName);
    const auto LuaSceneType = CreatEnumTable(names, 1);

    const rt::Value& type = env.table()->get("ZZENV_FIRSTRUNNING");
    cclog(rt, "ZZENV_FIRSTRUNNING: %s", engine::escapeText(type.toString()));
    if (!type.isNumber())
        return;

    for (const auto& entry : kSceneTypes) {
        auto it = LuaSceneType.find(entry.typeName);
        if (it == LuaSceneType.end() || static_cast<double>(it->second) != type.number())
            continue;
        if (entry.eventTable.empty())
            return;
        std::string eventName = *entryEvent(rt, entry).text();
        rt::ValueList args;
        if (entry.typeName == kFruitType) {
            const rt::Value& para = env.table()->get("luaModePara");
            if (!para.isNil())
                args.emplace_back(para.toString());
        }
        facade(rt)->dispatchCustomEvent(std::move(eventName), std::move(args));
        return;
    }
}

void reload(rt::Runtime& rt)
{
    if (const auto* hook = rt.requireHook().target<RecordLoads>()) {
        for (auto& [name, flag] : hook->record->fields) {
            rt.unload(name);
            flag = false;
        }
    }
    // An absent list counts as empty.
    if (auto* custom = rt.global("GAME_CUSTOM_GLOBALS").table()) {
        for (const auto& name : custom->list)
            if (auto* text = name.text())
                rt.removeGlobal(*text);
        custom->list.clear();
    }
    cclog(rt, "resetup");
    rt.require("packages.init");
    rt.require("app.init");
    loadStringTable(rt);
}

}  // namespace

void loadFrameworkBase(rt::Runtime& rt)
{
    rt.require("config");
    rt.require("packages.framebase.frameBaseInitialization");
}

void main(rt::Runtime& rt)
{
    if (!rt.hasGlobal("ZZ_LUA_INIT"))
        boot(rt);

    if (!rt.hasGlobal("resetup"))
        rt.setGlobal("resetup", rt::Function([&rt](const rt::ValueList&) {
                         resetup(rt);
                         return rt::ValueList{};
                     }));

    try {
        rt::inFrame("function", "main", [&rt] { dispatchEntry(rt); });
    } catch (const std::exception& error) {
        std::string message = trackback(rt, error);
        auto& console = rt.engine().console();
        console.print(kStars);
        console.print(message);
        console.print(kStars);
    }
}

void resetup(rt::Runtime& rt)
{
    rt::inFrame("function", "resetup", [&rt] { reload(rt); });
}

}  // namespace layer
