/*
 * Turns event indexes into keys from the shared definitions and hands them to the Java bridge. The
 * event notices go through keyOf, so an index without a key ends in a log line and no bridge call;
 * error reports carry free text and skip that lookup. The buy and cancel notices take their index
 * from m_sceneIndex and clear it, so one recorded scene yields at most one answer.
 */
#include "app/utilities/UmengManager.h"

#include <limits>

#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "UmengManager";

}  // namespace

UmengManager::UmengManager(rt::Runtime& rt)
    : rt_(rt), defines_(umengEventDefines(rt)), bridge_(LuaNativeBridge::create(rt))
{}

std::optional<std::string> UmengManager::keyOf(int eventIndex, const char* operation) const
{
    if (eventIndex >= 0) {
        auto it = defines_->strUmengEvents.find(eventIndex);
        if (it != defines_->strUmengEvents.end())
            return it->second;
    }
    cclog(rt_, "UmengManager:%s eventID error!", operation);
    return std::nullopt;
}

void UmengManager::noticePositiveEvent()
{
    // Clearing comes before the lookup and the send, so a repeated call finds -1 and logs an error
    // instead of reporting the purchase twice.
    const int scene = m_sceneIndex;
    m_sceneIndex = -1;
    if (auto key = keyOf(scene, "noticePositiveEvent"))
        bridge_->sendUmengEvent2Java(*key);
}

void UmengManager::noticeNegativeEvent()
{
    const int scene = m_sceneIndex;
    m_sceneIndex = -1;
    // No scene awaited: -1 must not become the cancel event of scene -2; the
    // last index has no next one.
    const bool hasNext = scene >= 0 && scene < std::numeric_limits<int>::max();
    // For scene 8 a purchase sends the key of 8 and a cancel the key of 9. The -1 passed otherwise
    // makes keyOf log and return nothing.
    if (auto key = keyOf(hasNext ? scene + 1 : -1, "noticeNegativeEvent"))
        bridge_->sendUmengEvent2Java(*key);
}

void UmengManager::noticeClickEvent(int eventIndex)
{
    if (auto key = keyOf(eventIndex, "noticeClickEvent"))
        bridge_->sendUmengEvent2Java(*key);
}

void UmengManager::noticeEventWithString(int eventIndex, const rt::Value& value)
{
    if (auto key = keyOf(eventIndex, "noticeEventWithString"))
        bridge_->sendUmengEventString2Java(*key, value.toString());
}

void UmengManager::noticeEventWithJson(int eventIndex, const rt::Value& json)
{
    if (auto key = keyOf(eventIndex, "noticeEventWithJson"))
        bridge_->sendUmengEventJson2Java(*key, json.toString());
}

void UmengManager::noticeError(const rt::Value& value)
{
    const std::string text = value.toString();
    if (!text.empty())
        bridge_->sendUmengErrorReport2Java(text);
}

std::shared_ptr<UmengManager> umengManager(rt::Runtime& rt)
{
    return globalOf<UmengManager>(rt, kGlobal, "app.utilities.UmengManager");
}

rt::Value loadUmengManager(rt::Runtime& rt)
{
    // The constructor fetches the definitions and creates a bridge, so both modules are loaded
    // before the global is published.
    rt.require("app.umengEventDefine");
    rt.require("app.utilities.LuaNativeBridge");
    publishOnce<UmengManager>(rt, kGlobal, rt);
    return rt.global(kGlobal);
}

}  // namespace layer
