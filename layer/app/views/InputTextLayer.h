#pragma once
// A worked example of the host's multi-line text field: the field in a
// nine-slice frame, and a name label beside it that, touched, opens the
// keyboard with a mention of the name.

#include <memory>

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "host/ZZTextFieldEx.h"
#include "runtime/Runtime.h"

namespace layer {

class InputTextLayer : public engine::LayerColor {
public:
    static constexpr float kFrameWidth = 500;
    static constexpr float kFrameHeight = 300;
    static constexpr const char* kFrameImage = "Chat/chat_txt_edge.png";
    static constexpr const char* kSampleName = "Xiaoming";

    // A full-screen opaque layer with everything built at once. Without the
    // frame's image the field stands where the frame would.
    static std::shared_ptr<InputTextLayer> create(rt::Runtime& rt);
    const char* typeName() const override { return "InputTextLayer"; }

    const std::shared_ptr<zz::ZZTextFieldEx>& getTextField() const { return textField_; }
    const std::shared_ptr<engine::Label>& getNameLabel() const { return nameLabel_; }

private:
    void addTextField(rt::Runtime& rt);
    // A touch that ends on the label opens the keyboard with its name.
    void addAtLabel(rt::Runtime& rt);

    std::shared_ptr<engine::Node> frame_;
    std::shared_ptr<zz::ZZTextFieldEx> textField_;
    std::shared_ptr<engine::Label> nameLabel_;
};

}  // namespace layer
