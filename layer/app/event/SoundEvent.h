#pragma once
// The sound toolkit's framework events: requests, heard by SoundController,
// and the notices that SoundProxy raises.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Keys of `SOUND_EVENTS`. Arguments, in order: the plays (sound id, loop flag
// = false); pause, resume and stop (sound id); the volume changes (volume from
// 0.0 to 1.0); CHANGE_SILENCE (flag = true); the notices (the new value).
namespace SoundEvents {
inline constexpr char PLAY_BACKGROUND[] = "SOUND_EVENT_PlayBackground";
inline constexpr char PAUSE_BACKGROUND[] = "SOUND_EVENT_PauseBackground";
inline constexpr char RESUME_BACKGROUND[] = "SOUND_EVENT_ResumeBackground";
inline constexpr char STOP_BACKGROUND[] = "SOUND_EVENT_StopBackground";
inline constexpr char PLAY_EFFECT[] = "SOUND_EVENT_PlayEffect";
inline constexpr char PAUSE_EFFECT[] = "SOUND_EVENT_PauseEffect";
inline constexpr char RESUME_EFFECT[] = "SOUND_EVENT_ResumeEffect";
inline constexpr char STOP_EFFECT[] = "SOUND_EVENT_StopEffect";
inline constexpr char CHANGE_BACKGROUND_VOLUME[] = "SOUND_EVENT_ChangeBackgroundVolume";
inline constexpr char CHANGE_EFFECT_VOLUME[] = "SOUND_EVENT_ChangeEffectVolume";
inline constexpr char CHANGE_SILENCE[] = "SOUND_EVENT_ChangeSilence";
inline constexpr char BACKGROUND_VOLUME_CHANGED[] = "SOUND_EVENT_BackgroundVolumeChanged";
inline constexpr char EFFECT_VOLUME_CHANGED[] = "SOUND_EVENT_EffectVolumeChanged";
inline constexpr char SILENCE_CHANGED[] = "SOUND_EVENT_Silence_Changed";

inline constexpr std::array<EventRow, 14> all{{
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
}};
}  // namespace SoundEvents

// Module "app.event.SoundEvent": sets the global `SOUND_EVENTS` (key to event
// name) anew.
rt::Value loadSoundEvent(rt::Runtime& rt);

}  // namespace layer
