#pragma once
// Keys, the key event and the keyboard listener.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "runtime/CallbackSlot.h"

namespace engine {

enum class KeyCode {
    Back,  // the phone's back key (escape on a desktop)
    Menu,
    Enter,
    Space,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Home,
    Other,
};

const char* keyCodeName(KeyCode key);

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static constexpr std::string_view kListenerId = "__keyboard";

    static std::shared_ptr<EventListenerKeyboard> create();
    EventListenerKeyboard() : EventListener(Type::Keyboard, std::string(kListenerId)) {}

    // Either may set or clear itself while it runs.
    rt::CallbackSlot<void(KeyCode, Event&)> onKeyPressed;
    rt::CallbackSlot<void(KeyCode, Event&)> onKeyReleased;

protected:
    void onEvent(Event& event) override;
};

}  // namespace engine
