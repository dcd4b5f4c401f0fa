#pragma once
// The host's multi-line text field: the engine's text field with a text area,
// the size its frame gives it, and a keyboard that opens with a mention.

#include <memory>
#include <string_view>

#include "engine/TextField.h"

namespace zz {

class ZZTextFieldEx : public engine::TextField {
public:
    static std::shared_ptr<ZZTextFieldEx> create(engine::Director& director, std::string_view placeholder,
                                                 std::string_view fontName, float fontSize);
    const char* typeName() const override { return "ZZTextFieldEx"; }

    void setTextAreaSize(engine::Size size) { textArea_ = size; }
    engine::Size getTextAreaSize() const { return textArea_; }
    // The size of the frame the field sits in; the field keeps it.
    void setDismiss(float width, float height) { dismiss_ = {width, height}; }
    engine::Size getDismissSize() const { return dismiss_; }
    void setTextIgnoreAnchorPointForPosition(bool ignore) { textIgnoresAnchor_ = ignore; }
    bool isTextIgnoreAnchorPointForPosition() const { return textIgnoresAnchor_; }

    // Opens the keyboard and inserts "@" + name + " " (an insert-text event).
    void openIMEWithAt(std::string_view name);

private:
    engine::Size textArea_;
    engine::Size dismiss_;
    bool textIgnoresAnchor_ = true;
};

}  // namespace zz
