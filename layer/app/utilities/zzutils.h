#pragma once
// The global helpers: a delayed call, colour parsing, date-time text, a
// precision-limited time difference, a debug dump, keyboard bindings and a
// node validity test.
//
// Where a value "counts as a number", a number is taken as it is, a text
// holding a decimal number is read, and anything else counts as 0.

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Calls `callback` once, at the first scheduler tick after `delay` seconds
// (a delay that counts as a number; below 0 counts as 0, so 0 is the next
// frame). It cannot be cancelled.
void performFunction(rt::Runtime& rt, std::function<void()> callback, const rt::Value& delay = {});

// "#RRGGBB"; any other form fails an assertion.
engine::Color3B hexhtml2c3b(std::string_view text);
// "RRGGBB", or with `prefix` also "0xRRGGBB" / "0XRRGGBB"; any other form
// fails an assertion.
engine::Color3B hexstr2c3b(std::string_view text, bool prefix = false);

// A text of the form "YYYY-MM-DD hh:mm:ss" as local time (fields out of range
// roll over); anything else gives the clock's now.
std::int64_t formatTime2Number(const engine::Clock& clock, const rt::Value& text);
// Seconds (a value that counts as a number) as local time text
// "YYYY-MM-DD hh:mm:ss".
std::string number2FormatTime(const rt::Value& seconds = {});
// time1 − time2 in seconds, each given as seconds or as "YYYY-MM-DD hh:mm:ss",
// after both are cut to the precision: "s" keeps all, "M" drops the seconds,
// "h" also the minutes, "d" also the hours, "m" also the day (to 1), "y" also
// the month (to 1). Another letter or a text of another form fails an assertion.
std::int64_t timeDiffWithPrecision(const rt::Value& time1, const rt::Value& time2, std::string_view precision = "s");

// The engine's structured dump of the value, when `DEBUG` is a number of at least 2.
void dumpInfo(rt::Runtime& rt, const rt::Value& value, std::string_view description = "<var>", int nesting = 3,
              const std::source_location& where = std::source_location::current());

// Keyboard listeners on the engine-wide event dispatcher; an empty callback
// fails an assertion and binds nothing.
enum class KeyboardEventKind { Pressed, Released };
using KeyboardCallback = std::function<void(KeyboardEventKind kind, engine::KeyCode key, engine::Event& event)>;
using KeyCallback = std::function<void(engine::KeyCode key, engine::Event& event)>;
using KeyboardListenerPtr = std::shared_ptr<engine::EventListenerKeyboard>;

// At the scene-graph priority of `node` (a null node fails an assertion).
KeyboardListenerPtr bindKeyboardEventWithSceneGraph(rt::Runtime& rt, KeyboardCallback callback,
                                                    const std::shared_ptr<engine::Node>& node);
KeyboardListenerPtr bindKeyboardPressedEventWithSceneGraph(rt::Runtime& rt, KeyCallback callback,
                                                           const std::shared_ptr<engine::Node>& node);
KeyboardListenerPtr bindKeyboardReleasedEventWithSceneGraph(rt::Runtime& rt, KeyCallback callback,
                                                            const std::shared_ptr<engine::Node>& node);
// At a fixed priority: the value, counted as a number, rounded to the nearest
// integer; one that rounds to 0 (an absent one too) fails an assertion.
KeyboardListenerPtr bindKeyboardEventWithFixedPriority(rt::Runtime& rt, KeyboardCallback callback,
                                                       const rt::Value& priority);
KeyboardListenerPtr bindKeyboardPressedEventWithFixedPriority(rt::Runtime& rt, KeyCallback callback,
                                                              const rt::Value& priority);
KeyboardListenerPtr bindKeyboardReleasedEventWithFixedPriority(rt::Runtime& rt, KeyCallback callback,
                                                               const rt::Value& priority);
void unbindKeyboardListener(rt::Runtime& rt, const std::shared_ptr<engine::EventListener>& listener);

// True while the node referred to still exists.
inline bool isLuaNodeValid(const std::weak_ptr<engine::Node>& node) { return !node.expired(); }

// Module "app.utilities.zzutils".
rt::Value loadZzutils(rt::Runtime& rt);

}  // namespace layer
