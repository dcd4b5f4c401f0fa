#pragma once
// One reader of a message model on a fuzzed body: it either gives the whole
// record that the layout describes, having read exactly its bytes, or refuses
// the body with zz::BufferUnderflow when the body ends first. Anything else it
// throws escapes and fails the target.

#include <cstdint>
#include <functional>

#include "fuzz/ReplyLayouts.h"
#include "host/ZZBuffer.h"
#include "runtime/Value.h"

namespace fuzz {

using MessageReader = std::function<rt::Value(std::int32_t msgId, zz::ZZBuffer& body)>;

void checkReader(const std::uint8_t* data, std::size_t size, std::int32_t msgId, const MessageReader& reader,
                 const ReplyLayout& layout);

}  // namespace fuzz
