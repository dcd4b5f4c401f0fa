#pragma once
// `JsonDecorator`: the JSON codec (the global `cjson`) with its failures as
// return values.
//
//     layer::JsonDecorator json(rt);
//     auto [ok, value] = json.decode(text);  // value: the decoded value, or the message

#include <memory>
#include <string_view>
#include <utility>

#include "host/JsonCodec.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class JsonDecorator {
public:
    // Loads "app.utilities.JsonDecorator" and takes the codec it published;
    // a global `cjson` that is not a codec fails an assertion.
    explicit JsonDecorator(rt::Runtime& rt);

    // True and the decoded value, or false and the codec's message. Documents
    // nested deeper than 64 levels are refused.
    std::pair<bool, rt::Value> decode(std::string_view text) const;
    // True and the JSON text, or false and the codec's message.
    std::pair<bool, rt::Value> encode(const rt::Value& value) const;

private:
    std::shared_ptr<zz::JsonCodec> codec_;
};

// Module "app.utilities.JsonDecorator": sets the global `cjson` to the host's
// codec (`luaopen_cjson`) unless one is there.
rt::Value loadJsonDecorator(rt::Runtime& rt);

}  // namespace layer
