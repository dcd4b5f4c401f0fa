/*
 * Publishes the sound event rows; the returned value is empty.
 */
#include "app/event/SoundEvent.h"

namespace layer {

rt::Value loadSoundEvent(rt::Runtime& rt)
{
    publishEventTable(rt, "SOUND_EVENTS", SoundEvents::all);
    return {};
}

}  // namespace layer
