#include "host/ZZTextFieldEx.h"

#include <string>

namespace zz {

std::shared_ptr<ZZTextFieldEx> ZZTextFieldEx::create(engine::Director& director, std::string_view placeholder,
                                                     std::string_view fontName, float fontSize)
{
    auto field = std::make_shared<ZZTextFieldEx>();
    field->setPlaceHolder(placeholder);
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setUpTouch(director);
    return field;
}

void ZZTextFieldEx::openIMEWithAt(std::string_view name)
{
    attachInputMethod();
    insertText("@" + std::string(name) + " ");
}

}  // namespace zz
