/*
 * Checks the byte buffer that packs and unpacks big-endian fields. Writes append at the end while
 * reads move a separate reader index, so one buffer can be filled and then read back in the same
 * order. Bytes that were read stay in the buffer: toHex and bytes still show them, and the index
 * can go back to them by mark and reset or by setReaderIndex. A read that needs more than is left
 * throws and leaves the index where it was, and the tests check this for the fixed-size, text and
 * data reads.
 */
#include "host/ZZBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

using zz::BufferUnderflow;
using zz::ZZBuffer;

TEST(ZZBufferTest, RoundTripsEveryField)
{
    const std::string utf8 = "\xE5\x85\x83 prize \xF0\x9F\x8E\x81";  // "元 prize 🎁"
    auto buf = ZZBuffer::create();
    buf->writeChar(-5);
    // Only the low byte is kept and it is read back signed: 200 is 0xC8, which returns as 200 -
    // 256 = -56.
    buf->writeChar(200);
    buf->writeShort(-2);
    buf->writeShort(32767);
    buf->writeInt(INT32_MIN);
    buf->writeInt(INT32_MAX);
    buf->writeInt(-1);
    buf->writeLengthAndString(utf8);
    // An empty text still takes its two length bytes, so the fields after it stay in step.
    buf->writeLengthAndString("");
    // Three single bytes written here are read back below as one number, first byte highest: 0x11,
    // 0x09, 0x05 give 0x110905.
    buf->writeChar(0x11);
    buf->writeChar(0x09);
    buf->writeChar(0x05);

    EXPECT_EQ(buf->readChar(), -5);
    EXPECT_EQ(buf->readChar(), static_cast<std::int8_t>(200));
    EXPECT_EQ(buf->readShort(), -2);
    EXPECT_EQ(buf->readShort(), 32767);
    EXPECT_EQ(buf->readInt(), INT32_MIN);
    EXPECT_EQ(buf->readInt(), INT32_MAX);
    EXPECT_EQ(buf->readInt(), -1);
    EXPECT_EQ(buf->readLengthAndString(), utf8);
    EXPECT_EQ(buf->readLengthAndString(), "");
    EXPECT_EQ(buf->readChar3ToInt(), 0x110905);
    EXPECT_EQ(buf->getReadableSize(), 0u);
}

TEST(ZZBufferTest, WritesBigEndianBytes)
{
    struct Case {
        const char* name;
        std::function<void(ZZBuffer&)> write;
        const char* hex;
    };
    // Values too wide for their field lose the high bits without an error: 0x1ff becomes ff and
    // 0x12345 becomes 2345. A text's length counts bytes and not characters, so one three-byte
    // character gets the prefix 0003.
    const Case cases[] = {
        {"char low byte", [](ZZBuffer& b) { b.writeChar(0x1ff); }, "ff"},
        {"negative char", [](ZZBuffer& b) { b.writeChar(-1); }, "ff"},
        {"short", [](ZZBuffer& b) { b.writeShort(0x1234); }, "1234"},
        {"short low 16 bits", [](ZZBuffer& b) { b.writeShort(0x12345); }, "2345"},
        {"negative short", [](ZZBuffer& b) { b.writeShort(-2); }, "fffe"},
        {"int", [](ZZBuffer& b) { b.writeInt(0x01020304); }, "01020304"},
        {"int min", [](ZZBuffer& b) { b.writeInt(INT32_MIN); }, "80000000"},
        {"string", [](ZZBuffer& b) { b.writeLengthAndString("ab"); }, "00026162"},
        {"empty string", [](ZZBuffer& b) { b.writeLengthAndString(""); }, "0000"},
        {"UTF-8 length in bytes", [](ZZBuffer& b) { b.writeLengthAndString("\xE5\x85\x83"); }, "0003e58583"},
    };
    for (const auto& c : cases) {
        // A new buffer for each case, since toHex shows the whole content and not just the last
        // write.
        auto buf = ZZBuffer::create();
        c.write(*buf);
        EXPECT_EQ(buf->toHex(), c.hex) << c.name;
    }
}

TEST(ZZBufferTest, LongStrings)
{
    auto buf = ZZBuffer::create();
    // 65535 is the largest length that the two-byte prefix can hold.
    const std::string longest(65535, 'x');
    buf->writeLengthAndString(longest);
    EXPECT_EQ(buf->bytes().size(), 2u + 65535u);
    EXPECT_EQ(buf->readLengthAndString(), longest);

    EXPECT_THROW(buf->writeLengthAndString(std::string(65536, 'x')), std::length_error);
    // The size still counts the text already read above. The length must be checked before the
    // prefix is written, or two stray bytes would remain here.
    EXPECT_EQ(buf->bytes().size(), 2u + 65535u) << "a refused text writes nothing";
}

TEST(ZZBufferTest, ReadChar3ToIntIsUnsigned24Bit)
{
    EXPECT_EQ(ZZBuffer::fromHex("110905")->readChar3ToInt(), 0x110905);
    EXPECT_EQ(ZZBuffer::fromHex("ffffff")->readChar3ToInt(), 0xffffff);
    // The top bit is set, but it is not taken as a sign: the result is 8388609 and not a negative
    // number.
    EXPECT_EQ(ZZBuffer::fromHex("800001")->readChar3ToInt(), 0x800001);
}

TEST(ZZBufferTest, ReadDataTakesTheNextBytes)
{
    auto buf = ZZBuffer::fromHex("0102030405");
    buf->readChar();
    // The part is a buffer with a reader index of its own, at its start. Reading from it below
    // does not move the index of the buffer it came from.
    auto part = buf->readData(3);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->toHex(), "020304");
    EXPECT_EQ(part->getReadableSize(), 3u);
    EXPECT_EQ(part->readChar(), 2);
    // Of five bytes, one was read as a char and three went into the part, so one is left.
    EXPECT_EQ(buf->getReadableSize(), 1u);
    EXPECT_EQ(buf->readChar(), 5);

    // Zero bytes is a valid request and gives an empty buffer, not null.
    auto empty = buf->readData(0);
    EXPECT_EQ(empty->getReadableSize(), 0u);
}

TEST(ZZBufferTest, MarkAndResetReadIndex)
{
    auto buf = ZZBuffer::fromHex("1109050a0b");
    buf->resetReaderIndex();  // the mark starts at the beginning
    EXPECT_EQ(buf->readChar3ToInt(), 0x110905);
    // Resetting does not use up the mark, so the same bytes can be read again any number of times.
    buf->resetReaderIndex();
    EXPECT_EQ(buf->readChar3ToInt(), 0x110905);

    // The mark moves from byte 0 to byte 3, so the next reset returns to 0a and not to the start.
    buf->markReaderIndex();
    EXPECT_EQ(buf->readShort(), 0x0a0b);
    EXPECT_EQ(buf->getReadableSize(), 0u);
    buf->resetReaderIndex();
    EXPECT_EQ(buf->getReadableSize(), 2u);
    EXPECT_EQ(buf->readChar(), 0x0a);
}

TEST(ZZBufferTest, ReaderIndexMovesWithinTheBytesOnly)
{
    auto buf = ZZBuffer::fromBytes({0x11, 0x09, 0x05, 0x7f});
    buf->readChar3ToInt();
    EXPECT_EQ(buf->readerIndex(), 3u);
    buf->setReaderIndex(1);
    EXPECT_EQ(buf->readShort(), 0x0905);
    // The index may equal the size, which means that all is read. One more is refused, and the
    // index stays at 4.
    buf->setReaderIndex(4);
    EXPECT_EQ(buf->getReadableSize(), 0u);
    EXPECT_THROW(buf->setReaderIndex(5), std::out_of_range);
    EXPECT_EQ(buf->readerIndex(), 4u);
}

TEST(ZZBufferTest, ReadPastTheEndThrowsAndConsumesNothing)
{
    struct Case {
        const char* name;
        const char* hex;
        std::function<void(ZZBuffer&)> read;
        const char* message;
    };
    // The text case shows that prefix and text are checked as one: 0005 announces 5 bytes, so 2 +
    // 5 = 7 are needed while 4 are there. Had the prefix been consumed first, the buffer would be
    // left between two fields.
    const Case cases[] = {
        {"char from empty", "", [](ZZBuffer& b) { b.readChar(); }, "readChar: needs 1 byte, 0 left"},
        {"short from 1 byte", "7f", [](ZZBuffer& b) { b.readShort(); }, "readShort: needs 2 bytes, 1 left"},
        {"int from 3 bytes", "010203", [](ZZBuffer& b) { b.readInt(); }, "readInt: needs 4 bytes, 3 left"},
        {"char3 from 2 bytes", "0102", [](ZZBuffer& b) { b.readChar3ToInt(); },
         "readChar3ToInt: needs 3 bytes, 2 left"},
        {"string length prefix cut", "00", [](ZZBuffer& b) { b.readLengthAndString(); }, "needs 2 bytes, 1 left"},
        {"string text past the end", "00056162", [](ZZBuffer& b) { b.readLengthAndString(); }, "needs 7 bytes, 4 left"},
        {"data past the end", "0102", [](ZZBuffer& b) { b.readData(3); }, "readData: needs 3 bytes, 2 left"},
    };
    for (const auto& c : cases) {
        auto buf = ZZBuffer::fromHex(c.hex);
        ASSERT_NE(buf, nullptr) << c.name;
        const std::size_t before = buf->getReadableSize();
        try {
            c.read(*buf);
            ADD_FAILURE() << c.name << ": no throw";
        } catch (const BufferUnderflow& e) {
            // The message is searched for and not compared whole, since the text cases give just
            // its end.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(buf->getReadableSize(), before) << c.name;
        if (before > 0) {
            // Equal sizes alone would not show where the index stands, so a one-byte read must
            // return the first byte. The empty buffer is skipped, as it has none.
            EXPECT_EQ(buf->readChar(), static_cast<std::int8_t>(buf->bytes()[0]))
                << c.name << ": a smaller read still starts at the first byte";
        }
    }
}

TEST(ZZBufferTest, FromHex)
{
    auto buf = ZZBuffer::fromHex("00aBcDeF");
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(buf->bytes(), (std::vector<std::uint8_t>{0x00, 0xab, 0xcd, 0xef}));
    EXPECT_EQ(buf->toHex(), "00abcdef");

    auto empty = ZZBuffer::fromHex("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getReadableSize(), 0u);

    // An odd number of digits, a character that is not a digit, a space, a 0x prefix or a sign
    // gives null, not an exception. Empty text is not among them: it is a valid empty buffer.
    for (const char* bad : {"0", "abc", "0g", "g0", " 01", "0x01", "-1"}) {
        EXPECT_EQ(ZZBuffer::fromHex(bad), nullptr) << '"' << bad << '"';
    }
}

TEST(ZZBufferTest, ToHexCoversReadBytesToo)
{
    auto buf = ZZBuffer::fromBytes({0x11, 0x09, 0x05, 0xff});
    buf->readChar3ToInt();
    EXPECT_EQ(buf->toHex(), "110905ff");
    EXPECT_EQ(buf->getReadableSize(), 1u);
}

}  // namespace
