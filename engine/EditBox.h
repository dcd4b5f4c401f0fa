#pragma once
// A single edit box: text, placeholder, font, maximum length, keyboard kind.
// The player is simulated: a release of a touch on the box begins editing
// ("began"); typeText plays a whole entry. The handler hears the events by
// name: "began", "changed", "ended", "return".
//
// The maximum length counts code points (above 0; otherwise no limit) and
// applies to typed text: typed text past it is cut to the limit. setText
// takes the text as given.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine {

class Director;

class EditBox : public Widget {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag {
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters,
        LowercaseAllCharacters,
    };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };
    using EventHandler = std::function<void(std::string_view eventName, const std::shared_ptr<EditBox>& sender)>;

    // Null for a null background, a size that is negative or not finite, or
    // an image that does not load.
    static std::shared_ptr<EditBox> create(Director& director, Size size, std::shared_ptr<Scale9Sprite> background);
    static std::shared_ptr<EditBox> create(Director& director, Size size, std::string_view backgroundImage);

    const char* typeName() const override { return "EditBox"; }

    void setText(std::string_view text) { text_.assign(text); }
    const std::string& getText() const { return text_; }
    void setPlaceHolder(std::string_view text) { placeholder_.assign(text); }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFontColor(Color3B color) { placeholderColor_ = color; }
    Color3B getPlaceholderFontColor() const { return placeholderColor_; }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontName(std::string_view font) { placeholderFont_.assign(font); }
    const std::string& getPlaceholderFontName() const { return placeholderFont_; }
    void setFont(std::string_view font, float size)
    {
        font_.assign(font);
        fontSize_ = size;
    }
    void setFontName(std::string_view font) { font_.assign(font); }
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(Color3B color) { fontColor_ = color; }
    Color3B getFontColor() const { return fontColor_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    const std::shared_ptr<Scale9Sprite>& getBackground() const { return background_; }

    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    // Opens the keyboard: "began", unless already editing. Ignored while disabled.
    void beginEditing();
    // Closes the keyboard without the return key: "ended".
    void endEditing();
    bool isEditing() const { return editing_; }
    // The player enters `text` in place of the box's text and presses return:
    // "began" (unless already editing), the text is set (cut to the maximum
    // length), "changed", "ended", "return". False, with no event, while the
    // box is disabled.
    bool typeText(std::string_view text);

    // Adds the text (the placeholder when empty; a password as "*" per code
    // point), the maximum length and the input mode.
    std::string describe() const override;

protected:
    void onRelease(Touch& touch) override;

private:
    void send(std::string_view eventName);

    std::shared_ptr<Scale9Sprite> background_;
    std::string text_;
    std::string placeholder_;
    Color3B placeholderColor_{127, 127, 127};
    float placeholderFontSize_ = 24;
    std::string placeholderFont_;
    std::string font_;
    float fontSize_ = 24;
    Color3B fontColor_;
    int maxLength_ = -1;
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::InitialCapsAllCharacters;
    ReturnType returnType_ = ReturnType::Default;
    EventHandler handler_;
    bool editing_ = false;
};

const char* inputModeName(EditBox::InputMode mode);

}  // namespace engine
