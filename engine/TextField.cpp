/*
 * Holds UTF-8 text that can be edited only while the input method is attached, and reports each
 * step to one listener. A release or typeText attaches, insertText and deleteBackward then change
 * the text, and detaching ends the session. The length limit counts code points, not bytes. Events
 * go out after the state has changed, so the listener sees the new text, and the field must be
 * owned by a shared_ptr.
 */
#include "engine/TextField.h"

#include <cstdio>

#include "engine/EscapedText.h"
#include "engine/Utf8.h"

namespace engine {

// A maximum of 0 or less means no limit even when the limit is switched on.
bool TextField::limited() const { return maxLengthEnabled_ && maxLength_ > 0; }

// Gives -1 for no limit, so a text already over the limit must give 0 and not a negative number.
// With a maximum of 5 and 3 code points in use, 2 are left.
long TextField::room() const
{
    if (!limited())
        return -1;
    const auto used = static_cast<long>(utf8::countCodePoints(text_));
    return used >= maxLength_ ? 0 : maxLength_ - used;
}

// Works without an attached input method and sends no event; a text that is too long is cut, not
// refused.
void TextField::setString(std::string_view text)
{
    text_.assign(limited() ? utf8::prefix(text, static_cast<std::size_t>(maxLength_)) : text);
}

void TextField::send(EventType type)
{
    if (listener_) {
        // A copy: the listener may replace itself.
        const EventListener listener = listener_;
        listener(std::static_pointer_cast<TextField>(shared_from_this()), type);
    }
}

void TextField::attachInputMethod()
{
    if (attached_ || !isEnabled())
        return;
    const auto keep = shared_from_this();
    attached_ = true;
    send(EventType::AttachInputMethod);
}

void TextField::detachInputMethod()
{
    if (!attached_)
        return;
    const auto keep = shared_from_this();
    attached_ = false;
    send(EventType::DetachInputMethod);
}

bool TextField::insertText(std::string_view text)
{
    const long fits = room();
    if (!attached_ || text.empty() || fits == 0)
        return false;
    const auto keep = shared_from_this();
    // Takes what fits: with room for 2, inserting "abcd" appends "ab" and still returns true.
    text_.append(fits < 0 ? text : utf8::prefix(text, static_cast<std::size_t>(fits)));
    send(EventType::InsertText);
    return true;
}

bool TextField::deleteBackward()
{
    if (!attached_ || text_.empty())
        return false;
    const auto keep = shared_from_this();
    // Erases from the start of the last code point, so a character of several bytes goes as a
    // whole.
    text_.erase(utf8::decode(text_).back().offset);
    send(EventType::DeleteBackward);
    return true;
}

bool TextField::typeText(std::string_view text)
{
    if (!isEnabled())
        return false;
    // Keeps the field alive across all three steps, since a listener may drop the last other
    // reference during the first.
    const auto keep = shared_from_this();
    attachInputMethod();
    insertText(text);
    // Also ends a session that was open before the call. The result is true even when the limit
    // left no room for the text.
    detachInputMethod();
    return true;
}

void TextField::onRelease(Touch&) { attachInputMethod(); }

std::string TextField::describe() const
{
    std::string line = Node::describe();
    line += text_.empty() ? " placeholder=" + quoteForDump(placeholder_) : " text=" + quoteForDump(text_);
    if (limited()) {
        char extra[32];
        std::snprintf(extra, sizeof extra, " maxLength=%d", maxLength_);
        line += extra;
    }
    if (attached_)
        line += " attached";
    describeState(line);
    return line;
}

}  // namespace engine
