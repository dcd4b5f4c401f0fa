/*
 * Makes a button in two steps, construction and then init with the images, and returns null if
 * init fails.
 */
#include "host/NewButton.h"

namespace zz {

std::shared_ptr<NewButton> NewButton::create(engine::Director& director, std::string_view normal,
                                             std::string_view pressed, std::string_view disabled)
{
    auto button = std::make_shared<NewButton>();
    if (!button->init(director, normal, pressed, disabled)) {
        return nullptr;
    }
    return button;
}

}  // namespace zz
