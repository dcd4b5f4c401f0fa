#pragma once
// Percent-encoding of URL query values and form fields, and its decoding.

#include <string>
#include <string_view>

namespace layer {

// How a space is written: "%20" in a query value, "+" in a form field.
enum class SpaceAs { Percent, Plus };
// Letters, digits and "-._~" stay; a space becomes "%20" or "+"; every other
// byte becomes "%XX" (upper-case hexadecimal).
std::string percentEncode(std::string_view text, SpaceAs space);

// Percent-encoding of a query value: letters, digits and "-._~" stay, every
// other byte becomes "%XX".
inline std::string urlEncode(std::string_view text) { return percentEncode(text, SpaceAs::Percent); }
// Form encoding: letters, digits and "-._~" stay, a space becomes "+", every
// other byte becomes "%XX".
inline std::string formEncode(std::string_view text) { return percentEncode(text, SpaceAs::Plus); }

// "%XX" becomes the byte, "+" a blank; a "%" not followed by two hexadecimal
// digits stays as it is.
std::string urlDecode(std::string_view text);

}  // namespace layer
