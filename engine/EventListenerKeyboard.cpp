/*
 * Gives keys their display names and routes a key event to the pressed or the released callback of
 * its listener.
 */
#include "engine/EventListenerKeyboard.h"

namespace engine {

const char* keyCodeName(KeyCode key)
{
    switch (key) {
    case KeyCode::Back:
        return "Back";
    case KeyCode::Menu:
        return "Menu";
    case KeyCode::Enter:
        return "Enter";
    case KeyCode::Space:
        return "Space";
    case KeyCode::Backspace:
        return "Backspace";
    case KeyCode::Tab:
        return "Tab";
    case KeyCode::Up:
        return "Up";
    case KeyCode::Down:
        return "Down";
    case KeyCode::Left:
        return "Left";
    case KeyCode::Right:
        return "Right";
    case KeyCode::Home:
        return "Home";
    case KeyCode::Other:
        return "Other";
    }
    // Reached just for a value outside the enumerators.
    return "Other";
}

std::shared_ptr<EventListenerKeyboard> EventListenerKeyboard::create()
{
    return std::make_shared<EventListenerKeyboard>();
}

void EventListenerKeyboard::onEvent(Event& event)
{
    // The cast below is valid only for keyboard events, so events of another type are ignored.
    if (event.getType() != Event::Type::Keyboard) {
        return;
    }
    const auto& key = static_cast<const EventKeyboard&>(event);
    // Binds to the chosen member without copying it; an unset callback tests false and the event
    // passes without effect.
    if (const auto& callback = key.isPressed() ? onKeyPressed : onKeyReleased) {
        callback(key.getKeyCode(), event);
    }
}

}  // namespace engine
