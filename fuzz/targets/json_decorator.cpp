// JsonDecorator.decode: any text gives true and a value, or false and one
// short message; it never throws. A decoded value encodes again, and its
// text decodes again.

#include <string_view>

#include "app/utilities/JsonDecorator.h"
#include "fuzz/BootedLayer.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::require;
    static const layer::JsonDecorator json(fuzz::bootedLayer().runtime());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto [ok, value] = json.decode(text);
    if (!ok) {
        require(value.isText(), "a refusal without its message");
        // The parser's words, a line and a column, and at most 40 bytes of the text.
        require(value.text()->size() <= 300, "the message is long");
        return 0;
    }
    const auto [encoded, again] = json.encode(value);
    require(encoded && again.isText(), "a decoded value does not encode");
    require(json.decode(*again.text()).first, "an encoded value does not decode");
    return 0;
}
