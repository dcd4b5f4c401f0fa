/*
 * Carries out the simulator's input commands on the running scene. A command checks its words,
 * looks for its node by shown text, name or number, and then injects touches or keys through the
 * director or types straight into the box. The finders share one walk over the node tree and give
 * null when nothing fits. The commands return an empty string on success and otherwise the error
 * text for the caller to print.
 */
#include "tools/SimInput.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Label.h"
#include "engine/TextField.h"
#include "host/Host.h"
#include "tools/SimArgs.h"

namespace hallsim {
namespace {

// Visits a node before its children and never stops early. Hidden nodes are visited too, so
// visitors have to check visibility themselves.
void forEachInTreeOrder(const engine::Node& node, const std::function<void(const engine::Node&)>& visit)
{
    visit(node);
    for (const auto& child : node.getChildren()) {
        forEachInTreeOrder(*child, visit);
    }
}

// Starts with the node itself and climbs, so a label inside a touchable widget leads to that
// widget.
const engine::Widget* nearestTouchable(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const engine::Widget*>(node);
        if (widget && widget->isTouchEnabled()) {
            return widget;
        }
    }
    return nullptr;
}

// The result points into the node's own string, so it must not outlive the node. It is null for
// other kinds of node and for a button without a title.
const std::string* shownText(const engine::Node& node)
{
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        return &label->getString();
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        if (const auto& title = button->getTitleRenderer()) {
            return &title->getString();
        }
    }
    return nullptr;
}

// The last node in drawing order that `pick` gives for a node visible in the
// world; null when it gives none.
std::shared_ptr<engine::Node> lastPicked(const engine::Node& root,
                                         const std::function<const engine::Node*(const engine::Node&)>& pick)
{
    const engine::Node* picked = nullptr;
    forEachInTreeOrder(root, [&](const engine::Node& node) {
        if (!node.isVisibleInWorld()) {
            return;
        }
        if (const engine::Node* p = pick(node)) {
            // Overwrites earlier matches, so of two equal texts the one drawn later, on top, wins.
            picked = p;
        }
    });
    // The search works on const nodes, but callers need to act on the result. shared_from_this
    // requires that a shared_ptr already owns the node.
    return picked ? std::const_pointer_cast<engine::Node>(picked->shared_from_this()) : nullptr;
}

// A touch that begins and ends at `point`, as a finger's.
void touchAt(engine::Director& director, engine::Vec2 point)
{
    director.injectTouch(engine::EventTouch::EventCode::Began, point);
    director.injectTouch(engine::EventTouch::EventCode::Ended, point);
}

void touchCentre(engine::Director& director, const engine::Node& node)
{
    // The centre is taken in the node's own space and then converted: a size of 100 by 40 gives
    // (50, 20) before the conversion. The director receives only a point, not the node.
    const engine::Size size = node.getContentSize();
    touchAt(director, node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold for
        // bytes above 127.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string restOf(std::istream& words)
{
    std::string rest;
    std::getline(words, rest);
    // Removes only the one space that separates the argument from the word before it. "type 1   x"
    // therefore types two spaces and an x.
    if (!rest.empty() && rest.front() == ' ') {
        rest.erase(0, 1);
    }
    return rest;
}

std::shared_ptr<engine::Node> findTapTarget(const engine::Node& root, std::string_view text)
{
    return lastPicked(root, [text](const engine::Node& node) -> const engine::Node* {
        const std::string* shown = shownText(node);
        // A matching text with no touchable widget above it gives null, so it doesn't displace an
        // earlier match that can be touched.
        return shown && *shown == text ? nearestTouchable(&node) : nullptr;
    });
}

std::shared_ptr<engine::Node> findLabel(const engine::Node& root, std::string_view text)
{
    return lastPicked(root, [text](const engine::Node& node) -> const engine::Node* {
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        return label && label->getString() == text ? label : nullptr;
    });
}

std::shared_ptr<engine::Node> findNamed(const engine::Node& root, std::string_view name)
{
    return lastPicked(root, [name](const engine::Node& node) { return node.getName() == name ? &node : nullptr; });
}

std::shared_ptr<engine::Widget> findTextInput(const engine::Node& root, long n)
{
    const engine::Widget* found = nullptr;
    long seen = 0;
    forEachInTreeOrder(root, [&](const engine::Node& node) {
        const bool input = dynamic_cast<const engine::EditBox*>(&node) || dynamic_cast<const engine::TextField*>(&node);
        // The order of the conditions does the counting: seen grows only for visible inputs, so
        // hidden ones take no number. Counting starts at 1 and ends once a box is found.
        if (!found && input && node.isVisibleInWorld() && ++seen == n) {
            found = static_cast<const engine::Widget*>(&node);
        }
    });
    if (!found) {
        return nullptr;
    }
    return std::static_pointer_cast<engine::Widget>(std::const_pointer_cast<engine::Node>(found->shared_from_this()));
}

std::string touch(engine::Director& director, std::istream& words)
{
    const engine::Size screen = director.getVisibleSize();
    std::string x;
    std::string y;
    // Reads the words as text, so that decimalNumber judges each one whole; extracting numbers
    // directly would accept the 12 of "12x".
    if (!(words >> x >> y)) {
        return "usage: touch X Y";
    }
    const auto px = decimalNumber(x, 0, screen.width);
    if (!px) {
        return "touch: not an x from 0 to " + std::to_string(static_cast<long>(screen.width)) + ": " + brief(x);
    }
    const auto py = decimalNumber(y, 0, screen.height);
    if (!py) {
        return "touch: not a y from 0 to " + std::to_string(static_cast<long>(screen.height)) + ": " + brief(y);
    }
    touchAt(director, {static_cast<float>(*px), static_cast<float>(*py)});
    return {};
}

std::string tap(engine::Director& director, std::string_view text)
{
    const auto scene = director.getRunningScene();
    if (text.starts_with('#')) {
        const std::string_view name = text.substr(1);
        // Refused before the search, where an empty name would match nodes that have none.
        if (name.empty()) {
            return "usage: tap #NAME";
        }
        const auto named = scene ? findNamed(*scene, name) : nullptr;
        if (!named) {
            return "tap: no visible node named " + briefQuoted(name);
        }
        touchCentre(director, *named);
        return {};
    }
    if (text.empty()) {
        return "usage: tap TEXT";
    }
    // A touchable widget showing the text comes first, and its own centre is touched. Failing
    // that, the centre of a bare label is used. Without a running scene both stay null and the
    // error is the same as for an unknown text.
    auto target = scene ? findTapTarget(*scene, text) : nullptr;
    if (!target && scene) {
        target = findLabel(*scene, text);
    }
    if (!target) {
        return "tap: no visible node with text " + briefQuoted(text);
    }
    touchCentre(director, *target);
    return {};
}

std::string type(engine::Director& director, long n, std::string_view text)
{
    const auto scene = director.getRunningScene();
    auto input = scene && n >= 1 ? findTextInput(*scene, n) : nullptr;
    if (!input) {
        return "type: no visible edit box number " + std::to_string(n);
    }
    const auto box = std::dynamic_pointer_cast<engine::EditBox>(input);
    // findTextInput gives only edit boxes and text fields, so what isn't an EditBox can be cast to
    // TextField unchecked.
    const bool typed = box ? box->typeText(text) : std::static_pointer_cast<engine::TextField>(input)->typeText(text);
    if (!typed) {
        return "type: edit box number " + std::to_string(n) + " is disabled";
    }
    return {};
}

std::string type(engine::Director& director, std::istream& words)
{
    std::string number;
    if (!(words >> number)) {
        return "usage: type N TEXT";
    }
    // The upper limit keeps the cast to long below exact on platforms where long has 32 bits.
    const auto n = wholeNumber(number, 1, std::numeric_limits<std::int32_t>::max());
    if (!n) {
        return "type: not an edit box number: " + brief(number);
    }
    return type(director, static_cast<long>(*n), restOf(words));
}

std::string key(engine::Director& director, std::string_view name)
{
    const std::string wanted = lower(name);
    // Relies on the key codes from Back to Home being consecutive; a code outside that range can't
    // be found by name. Both sides are lowered, so "BACK" works like "back".
    for (int k = static_cast<int>(engine::KeyCode::Back); k <= static_cast<int>(engine::KeyCode::Home); ++k) {
        const auto code = static_cast<engine::KeyCode>(k);
        if (lower(engine::keyCodeName(code)) == wanted) {
            director.injectKey(code, true);
            director.injectKey(code, false);
            return {};
        }
    }
    return "key: unknown key: " + brief(name);
}

std::string setZZString(zz::Host& host, std::string_view name, std::string_view text)
{
    constexpr std::string_view prefix = "zzstring:";
    // Without the prefix this gives an empty view, so the search for a colon finds nothing and the
    // usage line is returned.
    const std::string_view rest = name.substr(name.rfind(prefix, 0) == 0 ? prefix.size() : name.size());
    const std::size_t colon = rest.find(':');
    // The first colon after the prefix splits section from key, and neither may be empty.
    // "zzstring:a:b:c" gives section "a" and key "b:c", while "zzstring::b" and "zzstring:a:" are
    // refused. An empty text is passed on.
    if (name.rfind(prefix, 0) != 0 || colon == std::string_view::npos || colon == 0 || colon + 1 == rest.size()) {
        return "usage: set zzstring:SECTION:KEY TEXT";
    }
    host.strings().set(rest.substr(0, colon), rest.substr(colon + 1), text);
    return {};
}

}  // namespace hallsim
