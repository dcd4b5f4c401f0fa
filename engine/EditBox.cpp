/*
 * Simulates a player typing into a box and reports each stage to one handler by name. Every event
 * passes through send, and the editing flag changes before "began" and "ended" go out, so a
 * handler that calls back into the box sees the new state. The methods that send events hold a
 * reference to the box, which therefore has to be owned by a shared pointer.
 */
#include "engine/EditBox.h"

#include <cmath>
#include <cstdio>

#include "engine/Director.h"
#include "engine/EscapedText.h"
#include "engine/Utf8.h"

namespace engine {

const char* inputModeName(EditBox::InputMode mode)
{
    switch (mode) {
    case EditBox::InputMode::Any:
        return "ANY";
    case EditBox::InputMode::EmailAddress:
        return "EMAIL_ADDRESS";
    case EditBox::InputMode::Numeric:
        return "NUMERIC";
    case EditBox::InputMode::PhoneNumber:
        return "PHONE_NUMBER";
    case EditBox::InputMode::Url:
        return "URL";
    case EditBox::InputMode::Decimal:
        return "DECIMAL";
    case EditBox::InputMode::SingleLine:
        return "SINGLE_LINE";
    }
    // Reached only by a value outside the enumerators.
    return "ANY";
}

std::shared_ptr<EditBox> EditBox::create(Director& director, Size size, std::shared_ptr<Scale9Sprite> background)
{
    // The finite check is needed for infinity, which would pass v >= 0; NaN fails both tests.
    const auto valid = [](float v) { return std::isfinite(v) && v >= 0; };
    if (!background || !valid(size.width) || !valid(size.height)) {
        return nullptr;
    }
    auto box = std::make_shared<EditBox>();
    background->setPreferredSize(size);
    box->background_ = std::move(background);
    box->setContentSize(size);
    box->setUpTouch(director);
    return box;
}

std::shared_ptr<EditBox> EditBox::create(Director& director, Size size, std::string_view backgroundImage)
{
    return create(director, size, Scale9Sprite::create(director.getTextureCache(), backgroundImage));
}

void EditBox::send(std::string_view eventName)
{
    if (handler_) {
        // Called through a copy, because the handler may set another one while it runs and would
        // otherwise destroy itself.
        const EventHandler handler = handler_;
        handler(eventName, std::static_pointer_cast<EditBox>(shared_from_this()));
    }
}

void EditBox::beginEditing()
{
    if (editing_ || !isEnabled()) {
        return;
    }
    // The handler may drop the last outside reference to the box.
    const auto keep = shared_from_this();
    // Set before the event, so beginEditing called from the handler returns at once instead of
    // recursing.
    editing_ = true;
    send("began");
}

void EditBox::endEditing()
{
    if (!editing_) {
        return;
    }
    const auto keep = shared_from_this();
    editing_ = false;
    send("ended");
}

bool EditBox::typeText(std::string_view text)
{
    if (!isEnabled()) {
        return false;
    }
    const auto keep = shared_from_this();
    beginEditing();
    if (maxLength_ > 0) {
        // Cuts by code points, not bytes, so a multi-byte character is not split. With a limit of
        // 3, "abcde" becomes "abc".
        text = utf8::prefix(text, static_cast<std::size_t>(maxLength_));
    }
    text_.assign(text);
    send("changed");
    // Cleared before "ended", so a handler of "ended" or "return" can start a new edit.
    editing_ = false;
    send("ended");
    send("return");
    return true;
}

void EditBox::onRelease(Touch&) { beginEditing(); }

std::string EditBox::describe() const
{
    std::string line = Node::describe();
    if (text_.empty()) {
        line += " placeholder=" + quoteForDump(placeholder_);
    } else if (inputFlag_ == InputFlag::Password) {
        // The mask is built from the count alone, so the password itself stays out of the dump;
        // "abc" shows as "***".
        line += " text=" + quoteForDump(std::string(utf8::countCodePoints(text_), '*'));
    } else {
        line += " text=" + quoteForDump(text_);
    }
    char extra[48];
    if (maxLength_ > 0) {
        std::snprintf(extra, sizeof extra, " maxLength=%d", maxLength_);
        line += extra;
    }
    if (inputMode_ != InputMode::Any) {
        line += " inputMode=";
        line += inputModeName(inputMode_);
    }
    describeState(line);
    return line;
}

}  // namespace engine
