/*
 * Parses the same bytes twice, once by the layout and once by the reader under check, and requires
 * both to agree on the outcome, the record and the number of bytes read.
 */
#include "fuzz/ReaderCheck.h"

#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ValueText.h"

namespace fuzz {

void checkReader(const std::uint8_t* data, std::size_t size, std::int32_t msgId, const MessageReader& reader,
                 const ReplyLayout& layout)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto expected = parseByLayout(layout, bytes);
    const auto body = zz::ZZBuffer::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    try {
        const rt::Value record = reader(msgId, *body);
        // Must come before the next two checks, which dereference `expected`.
        require(expected.has_value(), "the reader gave a record for a body that ends early");
        require(valueText(record) == valueText(expected->record), "the record differs from the layout's");
        // Bytes after the layout's end are allowed but must stay unread: with a size of 10 and 7
        // consumed, 3 must remain.
        require(body->getReadableSize() == size - expected->consumed, "the reader read other bytes than the layout's");
    } catch (const zz::BufferUnderflow&) {
        require(!expected.has_value(), "the reader refused a complete body");
    }
}

}  // namespace fuzz
