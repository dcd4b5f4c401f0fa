#include "host/ZZBuffer.h"

#include <string>

#include "engine/HexDigit.h"

namespace zz {

namespace {

constexpr std::size_t kMaxStringBytes = 0xFFFF;

[[noreturn]] void underflow(std::string_view what, std::size_t needed, std::size_t left)
{
    std::string msg = "ZZBuffer::";
    msg += what;
    msg += ": needs ";
    msg += std::to_string(needed);
    msg += needed == 1 ? " byte, " : " bytes, ";
    msg += std::to_string(left);
    msg += " left";
    throw BufferUnderflow(msg);
}

}  // namespace

std::shared_ptr<ZZBuffer> ZZBuffer::fromBytes(std::vector<std::uint8_t> bytes)
{
    auto buffer = create();
    buffer->bytes_ = std::move(bytes);
    return buffer;
}

std::shared_ptr<ZZBuffer> ZZBuffer::fromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return nullptr;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = engine::hexDigitValue(hex[i]);
        const int lo = engine::hexDigitValue(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return nullptr;
        bytes.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return fromBytes(std::move(bytes));
}

void ZZBuffer::writeChar(int value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF)); }

void ZZBuffer::writeShort(int value)
{
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(value >> 8 & 0xFF), static_cast<std::uint8_t>(value & 0xFF)};
    bytes_.insert(bytes_.end(), b, b + 2);
}

void ZZBuffer::writeInt(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16 & 0xFF),
                               static_cast<std::uint8_t>(u >> 8 & 0xFF), static_cast<std::uint8_t>(u & 0xFF)};
    bytes_.insert(bytes_.end(), b, b + 4);
}

void ZZBuffer::writeLengthAndString(std::string_view text)
{
    if (text.size() > kMaxStringBytes) {
        throw std::length_error("ZZBuffer::writeLengthAndString: text of " + std::to_string(text.size())
                                + " bytes, at most " + std::to_string(kMaxStringBytes) + " fit");
    }
    writeShort(static_cast<int>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ZZBuffer::setReaderIndex(std::size_t index)
{
    if (index > bytes_.size()) {
        throw std::out_of_range("ZZBuffer::setReaderIndex: " + std::to_string(index) + " beyond "
                                + std::to_string(bytes_.size()) + " bytes");
    }
    readIndex_ = index;
}

void ZZBuffer::need(std::size_t n, std::string_view what) const
{
    const std::size_t left = getReadableSize();
    if (left < n)
        underflow(what, n, left);
}

std::int8_t ZZBuffer::readChar()
{
    need(1, "readChar");
    return static_cast<std::int8_t>(bytes_[readIndex_++]);
}

std::int16_t ZZBuffer::readShort()
{
    need(2, "readShort");
    const std::uint8_t* p = bytes_.data() + readIndex_;
    readIndex_ += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] << 8 | p[1]));
}

std::int32_t ZZBuffer::readInt()
{
    need(4, "readInt");
    const std::uint8_t* p = bytes_.data() + readIndex_;
    readIndex_ += 4;
    const std::uint32_t u
        = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
    return static_cast<std::int32_t>(u);
}

std::string ZZBuffer::readLengthAndString()
{
    need(2, "readLengthAndString (length)");
    const std::uint8_t* p = bytes_.data() + readIndex_;
    const std::size_t len = static_cast<std::size_t>(p[0] << 8 | p[1]);
    const std::size_t left = getReadableSize();
    if (left < 2 + len) {
        underflow("readLengthAndString (length " + std::to_string(len) + " + text)", 2 + len, left);
    }
    readIndex_ += 2 + len;
    return std::string(reinterpret_cast<const char*>(p + 2), len);
}

std::int32_t ZZBuffer::readChar3ToInt()
{
    need(3, "readChar3ToInt");
    const std::uint8_t* p = bytes_.data() + readIndex_;
    readIndex_ += 3;
    return static_cast<std::int32_t>(p[0] << 16 | p[1] << 8 | p[2]);
}

std::shared_ptr<ZZBuffer> ZZBuffer::readData(std::size_t n)
{
    need(n, "readData");
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(readIndex_);
    auto part = fromBytes(std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(n)));
    readIndex_ += n;
    return part;
}

std::string ZZBuffer::toHex() const
{
    std::string hex;
    engine::appendHex(hex, bytes_);
    return hex;
}

std::vector<std::uint8_t> ZZBuffer::takeBytes()
{
    std::vector<std::uint8_t> taken = std::move(bytes_);
    bytes_.clear();
    readIndex_ = 0;
    mark_ = 0;
    return taken;
}

}  // namespace zz
