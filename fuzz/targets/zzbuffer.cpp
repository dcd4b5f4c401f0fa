// The host's message buffer: a run of reads over fuzzed bytes, checked against
// a model of the wire format, and the hexadecimal forms.
//
// Input: one byte k, then k operation bytes, then the buffer's bytes.
// Operation b: b % 8 picks readChar, readShort, readInt, readLengthAndString,
// readChar3ToInt, readData(b / 8), markReaderIndex, resetReaderIndex.

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "host/ZZBuffer.h"

namespace {

using fuzz::require;

// Folds n bytes with the most significant first, so 01 02 03 gives 0x010203. The caller must know
// that n bytes exist at p, and n above 4 would shift the first bytes out of the result.
std::uint32_t bigEndian(const std::uint8_t* p, std::size_t n)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v = v << 8 | p[i];
    return v;
}

// Writing the value back gives the bytes it was read from.
void requireWritesBack(const std::vector<std::uint8_t>& written, const std::uint8_t* from, std::size_t n)
{
    require(written.size() == n && std::equal(written.begin(), written.end(), from), "the value does not write back");
}

// Keeps a model position `at` and a model mark in step with the buffer's own reader. Each reading
// case sets n, the bytes it should consume, before it calls the buffer, because the catch block
// needs n to judge whether a refusal was right.
void checkReads(std::span<const std::uint8_t> ops, const std::vector<std::uint8_t>& bytes)
{
    auto buffer = zz::ZZBuffer::fromBytes(bytes);
    std::size_t at = 0;
    std::size_t mark = 0;
    for (const std::uint8_t op : ops) {
        // The subtraction needs at <= bytes.size(); that holds because `at` grows by n only past a
        // check that left >= n.
        const std::size_t left = bytes.size() - at;
        const std::uint8_t* p = bytes.data() + at;
        std::size_t n = 0;
        auto writer = zz::ZZBuffer::create();
        try {
            switch (op % 8) {
            case 0: {
                n = 1;
                const std::int8_t v = buffer->readChar();
                // Testing left >= n first keeps p from being read past the end when the buffer
                // answers a read it had no bytes for.
                require(left >= n && v == static_cast<std::int8_t>(p[0]), "readChar");
                writer->writeChar(v);
                break;
            }
            case 1: {
                n = 2;
                const std::int16_t v = buffer->readShort();
                require(left >= n && v == static_cast<std::int16_t>(bigEndian(p, 2)), "readShort");
                writer->writeShort(v);
                break;
            }
            case 2: {
                n = 4;
                const std::int32_t v = buffer->readInt();
                require(left >= n && v == static_cast<std::int32_t>(bigEndian(p, 4)), "readInt");
                writer->writeInt(v);
                break;
            }
            case 3: {
                // The length prefix counts only the text, so 00 03 61 62 63 gives n = 5. With
                // fewer than two bytes left the prefix itself is missing, and n = 2 makes a
                // refusal the expected result.
                n = left >= 2 ? 2 + bigEndian(p, 2) : 2;
                const std::string v = buffer->readLengthAndString();
                require(left >= n && v == std::string_view(reinterpret_cast<const char*>(p) + 2, n - 2),
                        "readLengthAndString");
                writer->writeLengthAndString(v);
                break;
            }
            case 4: {
                n = 3;
                const std::int32_t v = buffer->readChar3ToInt();
                // Three bytes are read without a sign: FF FF FF must give 16777215, not -1.
                require(left >= n && v == static_cast<std::int32_t>(bigEndian(p, 3)) && v >= 0, "readChar3ToInt");
                // Writes the high byte first; for 0x010203 the low bytes of the shifted values are
                // 01, 02 and 03.
                for (int shift : {16, 8, 0})
                    writer->writeChar(v >> shift);
                break;
            }
            case 5: {
                // The length runs from 0 (op 5) to 31 (op 253), so empty reads are covered too.
                n = op / 8;
                const auto part = buffer->readData(n);
                require(left >= n && part->getReadableSize() == n, "readData");
                // The part takes the writer's place, so the shared check below compares its bytes
                // with the source.
                writer = part;
                break;
            }
            case 6:
                buffer->markReaderIndex();
                // The model's mark starts at 0, so a reset before any mark must return to the
                // start.
                mark = at;
                continue;
            default:
                buffer->resetReaderIndex();
                at = mark;
                require(buffer->getReadableSize() == bytes.size() - at, "resetReaderIndex");
                continue;
            }
            requireWritesBack(writer->bytes(), p, n);
            at += n;
        } catch (const zz::BufferUnderflow&) {
            // An underflow is accepted only if the model also runs short; `at` stays put, as the
            // check after the block expects.
            require(left < n, "a read refused bytes that are there");
        }
        // A refused read consumes nothing.
        require(buffer->getReadableSize() == bytes.size() - at, "the read position moved wrongly");
    }
    require(buffer->bytes() == bytes, "reading changed the bytes");
}

void checkHex(std::string_view text, const std::vector<std::uint8_t>& bytes)
{
    const auto back = zz::ZZBuffer::fromHex(zz::ZZBuffer::fromBytes(bytes)->toHex());
    require(back && back->bytes() == bytes, "toHex does not read back");

    // Empty text counts as hexadecimal here: its size is even and all_of holds on an empty range,
    // so fromHex must not return null for it.
    const bool hex = text.size() % 2 == 0
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    const auto parsed = zz::ZZBuffer::fromHex(text);
    require((parsed != nullptr) == hex, "fromHex accepts exactly even runs of hexadecimal digits");
    if (parsed) {
        // toHex is expected in lower case, so "0A" has to come back as "0a".
        std::string lower(text);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        require(parsed->toHex() == lower, "fromHex does not give its digits back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Capping k at size - 1 keeps data + 1 + k inside the input: with size 3 and a first byte of
    // 200, k is 2 and the buffer gets no bytes.
    const std::size_t k = std::min<std::size_t>(data[0], size - 1);
    const std::span<const std::uint8_t> ops(data + 1, k);
    const std::vector<std::uint8_t> bytes(data + 1 + k, data + size);
    checkReads(ops, bytes);
    // The text is the whole input, count byte included, while the bytes are only its tail.
    checkHex(std::string_view(reinterpret_cast<const char*>(data), size), bytes);
    return 0;
}
