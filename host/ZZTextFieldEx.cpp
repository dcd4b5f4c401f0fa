#include "host/ZZTextFieldEx.h"

#include <string>

namespace zz {

std::shared_ptr<ZZTextFieldEx> ZZTextFieldEx::create(engine::Director& director, std::string_view placeholder,
                                                     std::string_view fontName, float fontSize)
{
    return make<ZZTextFieldEx>(director, placeholder, fontName, fontSize);
}

void ZZTextFieldEx::openIMEWithAt(std::string_view name)
{
    attachInputMethod();
    insertText("@" + std::string(name) + " ");
}

}  // namespace zz
