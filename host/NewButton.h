#pragma once
// The host's image button: the engine's button, made from up to three image
// paths (normal, pressed, disabled). A derived class is made with none and
// loads its images afterwards (loadTextures).

#include <memory>
#include <string_view>

#include "engine/Button.h"

namespace zz {

class NewButton : public engine::Button {
public:
    // Null when a given image does not load.
    static std::shared_ptr<NewButton> create(engine::Director& director, std::string_view normal = {},
                                             std::string_view pressed = {}, std::string_view disabled = {});

    const char* typeName() const override { return "NewButton"; }
};

}  // namespace zz
