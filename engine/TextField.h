#pragma once
// A single-line text field: text, placeholder, font, colours, alignment and a
// maximum length. Its size is the content size it is given; it takes touches
// on that rectangle.
//
// The player is simulated: a release of a touch on the field attaches the
// input method; while it is attached, insertText and deleteBackward play the
// keys; detachInputMethod closes it. The listener hears each step that happened:
// AttachInputMethod, InsertText, DeleteBackward, DetachInputMethod.
//
// The maximum length counts code points and applies while it is enabled (and
// above 0): inserted text is cut to what still fits, and an insert into a
// full field is refused (no event). setString cuts its text the same way.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/Widget.h"

namespace engine {

class Director;

class TextField : public Widget {
public:
    enum class EventType { AttachInputMethod, DetachInputMethod, InsertText, DeleteBackward };
    using EventListener = std::function<void(const std::shared_ptr<TextField>& sender, EventType type)>;

    static std::shared_ptr<TextField> create(Director& director, std::string_view placeholder = {},
                                             std::string_view fontName = {}, float fontSize = Label::kDefaultFontSize)
    {
        return make<TextField>(director, placeholder, fontName, fontSize);
    }
    // A field of a type derived from TextField, set up as `create` does.
    template <class T>
    static std::shared_ptr<T> make(Director& director, std::string_view placeholder, std::string_view fontName,
                                   float fontSize)
    {
        auto field = std::make_shared<T>();
        field->setPlaceHolder(placeholder);
        field->setFontName(fontName);
        field->setFontSize(fontSize);
        field->setUpTouch(director);
        return field;
    }

    const char* typeName() const override { return "TextField"; }

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setPlaceHolder(std::string_view text) { placeholder_.assign(text); }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontName(std::string_view font) { font_.assign(font); }
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    void setPlaceHolderColor(Color4B color) { placeholderColor_ = color; }
    Color4B getPlaceHolderColor() const { return placeholderColor_; }
    void setTextHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    void addEventListener(EventListener listener) { listener_ = std::move(listener); }

    // Opens the input method: AttachInputMethod, unless attached or disabled.
    void attachInputMethod();
    // Closes it: DetachInputMethod, unless not attached.
    void detachInputMethod();
    bool isAttached() const { return attached_; }
    // While attached: appends what fits of `text`; InsertText when something
    // was inserted. False when nothing was.
    bool insertText(std::string_view text);
    // While attached: removes the last code point; DeleteBackward when there was one.
    bool deleteBackward();
    // The player taps into the field, types `text` and closes the keyboard:
    // attach (unless attached), insert, detach. False, with no event, while
    // the field is disabled.
    bool typeText(std::string_view text);

    // Adds the text (the placeholder when empty), the maximum length when it
    // applies and " attached" while the input method is open.
    std::string describe() const override;

protected:
    void onRelease(Touch& touch) override;

private:
    // The maximum length applies.
    bool limited() const;
    // The code points that may still be added; -1 for no limit.
    long room() const;
    void send(EventType type);

    std::string text_;
    std::string placeholder_;
    std::string font_;
    float fontSize_ = Label::kDefaultFontSize;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{127, 127, 127, 255};
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool attached_ = false;
    EventListener listener_;
};

}  // namespace engine
