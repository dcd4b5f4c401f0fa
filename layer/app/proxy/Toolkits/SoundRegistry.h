#pragma once
// The sound registry: sound id, a whole number, to the path of its audio file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

struct SoundRegistry : rt::Object {
    std::map<std::int64_t, std::string> paths;

    // The path of the id, which must be a number of a whole value: the text
    // "10000" is not the id 10000. Null when there is none.
    const std::string* find(const rt::Value& id) const;
};

// The whole number a sound id stands for: an integer, or a number of whole
// value; nothing for anything else.
std::optional<std::int64_t> soundIdKey(const rt::Value& id);

// Module "app.proxy.Toolkits.SoundRegistry": the registry of the test sounds.
rt::Value loadSoundRegistry(rt::Runtime& rt);

}  // namespace layer
