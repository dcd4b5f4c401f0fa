/*
 * Judges a phone number by form alone; testing the size first keeps front() away from empty text.
 */
#include "app/utilities/phoneTool.h"

#include <algorithm>

namespace layer {

bool phoneTool::inputCheckOfPhoneNumber(std::string_view text)
{
    return text.size() == 11 && text.front() == '1'
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

rt::Value loadPhoneTool(rt::Runtime&) { return {}; }

}  // namespace layer
