/*
 * Gathers helpers for delayed calls, colour texts, time texts, debug dumps and keyboard listeners.
 * Loosely typed numbers pass through countAsNumber before they are narrowed, so unusable input
 * becomes 0. The time helpers parse with splitDateTime and turn fields into seconds with
 * localSeconds, both in local time. The pressed and released binders wrap their callback with
 * onlyOn and hand it to the general binder of the same priority kind; each binder returns the
 * listener that unbindKeyboardListener takes.
 */
#include "app/utilities/zzutils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>

#include "app/utilities/dateTool.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "packages/framebase/frameBaseInitialization.h"

namespace layer {
namespace {

// The value turned into a number; not numeric, or not finite, counts as 0.
double countAsNumber(const rt::Value& value)
{
    const std::optional<double> n = rt::toNumber(value);
    // Infinity and NaN are filtered here because callers go on to clamp and cast: std::clamp lets
    // NaN through, and casting it to an integer is undefined.
    return n && std::isfinite(*n) ? *n : 0;
}

// Fields of "YYYY-MM-DD hh:mm:ss", or nothing for any other text.
std::optional<std::tm> splitDateTime(std::string_view text)
{
    constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kForm.size())
        return std::nullopt;
    // Each 'd' stands for one decimal digit and the other characters must match exactly. Only the
    // form is tested, not the ranges: "2024-13-01 00:00:00" passes, and mktime later carries it
    // over to January 2025.
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == 'd' ? !digit : text[i] != kForm[i])
            return std::nullopt;
    }
    auto field = [text](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i)
            n = n * 10 + (text[i] - '0');
        return n;
    };
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2 and 5.
    tm.tm_year = field(0, 4) - 1900;
    tm.tm_mon = field(5, 2) - 1;
    tm.tm_mday = field(8, 2);
    tm.tm_hour = field(11, 2);
    tm.tm_min = field(14, 2);
    tm.tm_sec = field(17, 2);
    // A negative value leaves it to mktime to work out whether daylight saving time applies on
    // that date.
    tm.tm_isdst = -1;
    return tm;
}

// The fields are taken by value because mktime normalises the structure it is given. Its failure
// result, -1, is passed on as it is.
std::int64_t localSeconds(std::tm tm) { return static_cast<std::int64_t>(std::mktime(&tm)); }

std::tm timeFields(const rt::Value& time)
{
    // A number is first written as local time text, so both kinds of input go through the same
    // parser. This needs %X to print hh:mm:ss, as it does in the "C" locale; a year of five digits
    // makes the text too long and fails the check.
    const std::string text = time.isNumber() ? number2FormatTime(time) : time.toString();
    auto tm = splitDateTime(text);
    check(tm.has_value(), "zzutils", "timeDiffWithPrecision", "a time must be seconds or \"YYYY-MM-DD hh:mm:ss\"");
    return *tm;
}

// Each precision cuts what the ones before it cut, and one field more.
void truncate(std::tm& tm, std::string_view precision)
{
    constexpr std::string_view kOrder = "sMhdmy";
    // The position in kOrder is the number of fields to cut, and case matters: 'M' is minutes (1),
    // 'm' is months (4). The length test keeps a longer text such as "hd" from being accepted as a
    // run found inside kOrder.
    const std::size_t level = precision.size() == 1 ? kOrder.find(precision[0]) : std::string_view::npos;
    check(level != std::string_view::npos, "zzutils", "timeDiffWithPrecision", "precision must be one of s M h d m y");
    if (level >= 1)
        tm.tm_sec = 0;
    if (level >= 2)
        tm.tm_min = 0;
    if (level >= 3)
        tm.tm_hour = 0;
    if (level >= 4)
        tm.tm_mday = 1;
    if (level >= 5)
        tm.tm_mon = 0;
}

KeyboardListenerPtr keyboardListener(KeyboardCallback callback)
{
    auto listener = engine::EventListenerKeyboard::create();
    // Both handlers hold their own copy of the callback, so state kept by value inside it is not
    // shared between presses and releases.
    listener->onKeyPressed
        = [callback](engine::KeyCode key, engine::Event& event) { callback(KeyboardEventKind::Pressed, key, event); };
    listener->onKeyReleased
        = [callback](engine::KeyCode key, engine::Event& event) { callback(KeyboardEventKind::Released, key, event); };
    return listener;
}

KeyboardCallback onlyOn(KeyboardEventKind wanted, KeyCallback callback)
{
    return [wanted, callback = std::move(callback)](KeyboardEventKind kind, engine::KeyCode key, engine::Event& event) {
        if (kind == wanted)
            callback(key, event);
    };
}

int roundedPriority(const rt::Value& priority)
{
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. The clamp follows
    // because casting a double outside the range of int is undefined.
    const double n = std::round(countAsNumber(priority));
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(n, kMin, kMax));
}

engine::EventDispatcher& dispatcher(rt::Runtime& rt) { return rt.engine().director().getEventDispatcher(); }

}  // namespace

void performFunction(rt::Runtime& rt, std::function<void()> callback, const rt::Value& delay)
{
    check(static_cast<bool>(callback), "zzutils", "performFunction", "callback is empty");
    // A negative delay, like one that is not numeric, becomes an interval of 0.
    const auto interval = static_cast<float>(std::max(countAsNumber(delay), 0.0));
    // An entry that runs once: the scheduler drops it before the call.
    rt.engine().director().getScheduler().schedule([callback = std::move(callback)](float) { callback(); }, interval,
                                                   0);
}

engine::Color3B hexhtml2c3b(std::string_view text)
{
    // The '#' is required and cut off here, so ConvertHexToRGB receives just the digits.
    check(!text.empty() && text.front() == '#', "zzutils", "hexhtml2c3b", "a colour must be \"#RRGGBB\"");
    return ConvertHexToRGB(text.substr(1));
}

engine::Color3B hexstr2c3b(std::string_view text, bool prefix)
{
    // The prefix is removed only when something follows it, so a bare "0x" is passed on whole
    // rather than as empty text.
    if (prefix && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    return ConvertHexToRGB(text);
}

std::int64_t formatTime2Number(const engine::Clock& clock, const rt::Value& text)
{
    const std::string* t = text.text();
    auto tm = t ? splitDateTime(*t) : std::nullopt;
    // A value without text and a text of the wrong form both give the current time, so a caller
    // cannot tell this fallback from a parsed result.
    return tm ? localSeconds(*tm) : clock.now();
}

std::string number2FormatTime(const rt::Value& seconds)
{
    // The limit lies just under the largest 64-bit integer, about 9.22e18, which keeps the cast
    // below defined. For a time the C library cannot represent, secondToDate returns empty text.
    constexpr double kLimit = 9.2e18;
    const double n = std::clamp(std::trunc(countAsNumber(seconds)), -kLimit, kLimit);
    return dateTool::secondToDate(static_cast<std::int64_t>(n), "%Y-%m-%d %X");
}

std::int64_t timeDiffWithPrecision(const rt::Value& time1, const rt::Value& time2, std::string_view precision)
{
    std::tm a = timeFields(time1);
    std::tm b = timeFields(time2);
    // Both times are cut before subtracting, so the result counts crossed boundaries, still in
    // seconds. For 11:00:10 and 10:59:50 on one day, "s" gives 20, "h" gives 3600 and "d" gives 0.
    // Across a daylight saving change, neighbouring days can differ by 23 or 25 hours.
    truncate(a, precision);
    truncate(b, precision);
    return localSeconds(a) - localSeconds(b);
}

void dumpInfo(rt::Runtime& rt, const rt::Value& value, std::string_view description, int nesting,
              const std::source_location& where)
{
    const rt::Value& level = rt.global("DEBUG");
    // A `DEBUG` global that is absent or not a number counts as off, and so does a level below 2.
    if (level.isNumber() && level.number() >= 2)
        dump(rt, value, description, nesting, where);
}

KeyboardListenerPtr bindKeyboardEventWithSceneGraph(rt::Runtime& rt, KeyboardCallback callback,
                                                    const std::shared_ptr<engine::Node>& node)
{
    check(static_cast<bool>(callback), "zzutils", "bindKeyboardEventWithSceneGraph", "callback is empty");
    check(node != nullptr, "zzutils", "bindKeyboardEventWithSceneGraph", "node is null");
    auto listener = keyboardListener(std::move(callback));
    dispatcher(rt).addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

KeyboardListenerPtr bindKeyboardPressedEventWithSceneGraph(rt::Runtime& rt, KeyCallback callback,
                                                           const std::shared_ptr<engine::Node>& node)
{
    // The test has to come before the wrapping: onlyOn returns a function that is not empty even
    // around an empty callback, so the general binder's own check would pass and the first key
    // press would throw.
    check(static_cast<bool>(callback), "zzutils", "bindKeyboardPressedEventWithSceneGraph", "callback is empty");
    return bindKeyboardEventWithSceneGraph(rt, onlyOn(KeyboardEventKind::Pressed, std::move(callback)), node);
}

KeyboardListenerPtr bindKeyboardReleasedEventWithSceneGraph(rt::Runtime& rt, KeyCallback callback,
                                                            const std::shared_ptr<engine::Node>& node)
{
    // Tested before the wrapping for the same reason as in the pressed variant.
    check(static_cast<bool>(callback), "zzutils", "bindKeyboardReleasedEventWithSceneGraph", "callback is empty");
    return bindKeyboardEventWithSceneGraph(rt, onlyOn(KeyboardEventKind::Released, std::move(callback)), node);
}

KeyboardListenerPtr bindKeyboardEventWithFixedPriority(rt::Runtime& rt, KeyboardCallback callback,
                                                       const rt::Value& priority)
{
    check(static_cast<bool>(callback), "zzutils", "bindKeyboardEventWithFixedPriority", "callback is empty");
    const int fixed = roundedPriority(priority);
    // The check looks at the rounded value, so 0.4 fails, and so does a priority that is not
    // numeric, because it counts as 0.
    check(fixed != 0, "zzutils", "bindKeyboardEventWithFixedPriority", "the priority must not round to 0");
    auto listener = keyboardListener(std::move(callback));
    dispatcher(rt).addEventListenerWithFixedPriority(listener, fixed);
    return listener;
}

KeyboardListenerPtr bindKeyboardPressedEventWithFixedPriority(rt::Runtime& rt, KeyCallback callback,
                                                              const rt::Value& priority)
{
    // The callback is checked here because the wrapper hides an empty one; the priority is left to
    // the general binder.
    check(static_cast<bool>(callback), "zzutils", "bindKeyboardPressedEventWithFixedPriority", "callback is empty");
    return bindKeyboardEventWithFixedPriority(rt, onlyOn(KeyboardEventKind::Pressed, std::move(callback)), priority);
}

KeyboardListenerPtr bindKeyboardReleasedEventWithFixedPriority(rt::Runtime& rt, KeyCallback callback,
                                                               const rt::Value& priority)
{
    check(static_cast<bool>(callback), "zzutils", "bindKeyboardReleasedEventWithFixedPriority", "callback is empty");
    return bindKeyboardEventWithFixedPriority(rt, onlyOn(KeyboardEventKind::Released, std::move(callback)), priority);
}

void unbindKeyboardListener(rt::Runtime& rt, const std::shared_ptr<engine::EventListener>& listener)
{
    // A null listener is ignored, so callers can unbind without knowing whether they ever bound
    // one.
    if (listener)
        dispatcher(rt).removeEventListener(listener);
}

rt::Value loadZzutils(rt::Runtime&) { return {}; }

}  // namespace layer
