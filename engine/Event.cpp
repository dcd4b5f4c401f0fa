/*
 * Creates named listeners and calls their callback only for events of type Custom, which the
 * downcast to EventCustom relies on.
 */
#include "engine/Event.h"

namespace engine {

std::shared_ptr<EventListenerCustom> EventListenerCustom::create(std::string eventName, Callback callback)
{
    return std::make_shared<EventListenerCustom>(std::move(eventName), std::move(callback));
}

void EventListenerCustom::onEvent(Event& event)
{
    if (callback_ && event.getType() == Event::Type::Custom) {
        callback_(static_cast<EventCustom&>(event));
    }
}

}  // namespace engine
