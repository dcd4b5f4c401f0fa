#include "app/event/SoundEvent.h"

#include <string_view>
#include <utility>

namespace layer {

rt::Value loadSoundEvent(rt::Runtime& rt)
{
    using namespace SoundEvents;
    constexpr std::pair<std::string_view, std::string_view> rows[] = {
        {"PLAY_BACKGROUND", PLAY_BACKGROUND},
        {"PAUSE_BACKGROUND", PAUSE_BACKGROUND},
        {"RESUME_BACKGROUND", RESUME_BACKGROUND},
        {"STOP_BACKGROUND", STOP_BACKGROUND},
        {"PLAY_EFFECT", PLAY_EFFECT},
        {"PAUSE_EFFECT", PAUSE_EFFECT},
        {"RESUME_EFFECT", RESUME_EFFECT},
        {"STOP_EFFECT", STOP_EFFECT},
        {"CHANGE_BACKGROUND_VOLUME", CHANGE_BACKGROUND_VOLUME},
        {"CHANGE_EFFECT_VOLUME", CHANGE_EFFECT_VOLUME},
        {"CHANGE_SILENCE", CHANGE_SILENCE},
        {"BACKGROUND_VOLUME_CHANGED", BACKGROUND_VOLUME_CHANGED},
        {"EFFECT_VOLUME_CHANGED", EFFECT_VOLUME_CHANGED},
        {"SILENCE_CHANGED", SILENCE_CHANGED},
    };
    auto table = rt::Table::make();
    for (const auto& [key, name] : rows)
        table->set(key, name);
    rt.setGlobal("SOUND_EVENTS", table);
    return {};
}

}  // namespace layer
