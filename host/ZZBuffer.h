#pragma once
// The host's message buffer: a write end and a read position.
// Wire format: char 1 byte; short 2 bytes signed big-endian; int 4 bytes signed
// big-endian; string: 2-byte big-endian byte length, then the bytes.
// A read past the end throws BufferUnderflow and consumes nothing.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace zz {

class BufferUnderflow : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ZZBuffer : public rt::Object {
public:
    static std::shared_ptr<ZZBuffer> create() { return std::make_shared<ZZBuffer>(); }
    static std::shared_ptr<ZZBuffer> fromBytes(std::vector<std::uint8_t> bytes);
    // From hexadecimal text (two digits a byte); nullptr when the text is not hexadecimal.
    static std::shared_ptr<ZZBuffer> fromHex(std::string_view hex);

    // Room for n more bytes, so that a writer that knows its size grows the buffer once.
    void reserve(std::size_t n) { bytes_.reserve(bytes_.size() + n); }
    void writeChar(int value);  // the low byte
    void writeShort(int value);
    void writeInt(std::int32_t value);
    // Refuses (std::length_error) a text longer than a 2-byte length can carry.
    void writeLengthAndString(std::string_view text);

    std::int8_t readChar();
    std::int16_t readShort();
    std::int32_t readInt();
    std::string readLengthAndString();
    std::int32_t readChar3ToInt();
    std::shared_ptr<ZZBuffer> readData(std::size_t n);

    std::size_t getReadableSize() const { return bytes_.size() - readIndex_; }
    // The read position, from the first byte; setting one beyond the end throws std::out_of_range.
    std::size_t readerIndex() const { return readIndex_; }
    void setReaderIndex(std::size_t index);
    void markReaderIndex() { mark_ = readIndex_; }
    void resetReaderIndex() { readIndex_ = mark_; }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Every byte written, lower-case hexadecimal.
    std::string toHex() const;
    // Takes the bytes out, leaving the buffer empty.
    std::vector<std::uint8_t> takeBytes();

private:
    // Throws BufferUnderflow unless n bytes are left; consumes nothing.
    void need(std::size_t n, std::string_view what) const;

    std::vector<std::uint8_t> bytes_;
    std::size_t readIndex_ = 0;
    std::size_t mark_ = 0;
};

using ZZBufferPtr = std::shared_ptr<ZZBuffer>;

}  // namespace zz
