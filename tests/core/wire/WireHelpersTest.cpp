/*
 * Checks the low-level wire helpers against exact byte images: integer folding, ordered writing,
 * aligned reading, the checksum stamp and UTF-8 decoding. Most cases build their input with hex,
 * run one helper and compare the bytes or the stream position, so a wrong byte order or a skipped
 * pad shows at once. The reader tests walk one stream from call to call, which makes the order of
 * their lines part of the test. EncryptUtils keeps its key and counter in static state, so its
 * test clears the counter and puts the key back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/wire/BinaryReaderExtensions.h"
#include "core/wire/ByteUtility.h"
#include "core/wire/EncryptUtils.h"
#include "core/wire/EndianBinaryWriter.h"
#include "core/wire/Utf8Text.h"
#include "core/wire/WireBytes.h"
#include "core/wire/WireErrors.h"

namespace {

TEST(ByteUtility, LengthPrefixIsBigEndian) {
    const auto prefix = ByteUtility::int2Byte(6);
    EXPECT_EQ(Bytes(prefix.begin(), prefix.end()), hex("00 00 00 06"));
    // Both flags read the first four bytes high byte first. The fifth byte, FF, is left out here,
    // and with false FF FF FF FE is still -2 rather than the low-byte-first -16777217.
    EXPECT_EQ(ByteUtility::getInt(hex("00 00 01 02 FF"), true), 258);
    EXPECT_EQ(ByteUtility::getInt(hex("FF FF FF FE"), false), -2);
    EXPECT_THROW(ByteUtility::getInt(hex("00 00 01"), false), std::invalid_argument);
}

TEST(ByteUtility, FlagsOfGetBytesAndOfTheFoldsRunOppositeWays) {
    // For getBytes true puts the high byte first, while for getShort and getLong below true takes
    // the first byte as the lowest. Swapping the flags of one family to match the other would
    // silently reverse the bytes.
    EXPECT_EQ(ByteUtility::getBytes(std::int16_t{0x0102}, true), hex("01 02"));
    EXPECT_EQ(ByteUtility::getBytes(std::int16_t{0x0102}, false), hex("02 01"));
    EXPECT_EQ(ByteUtility::getBytes(std::int32_t{-2}, true), hex("FF FF FF FE"));
    EXPECT_EQ(ByteUtility::getBytes(std::int64_t{1}, false), hex("01 00 00 00 00 00 00 00"));

    EXPECT_EQ(ByteUtility::getShort(hex("01 02"), true), 0x0201);
    EXPECT_EQ(ByteUtility::getShort(hex("01 02"), false), 0x0102);
    // Every byte is folded in; only the low 16 bits stay.
    EXPECT_EQ(ByteUtility::getShort(hex("AA 01 02"), false), 0x0102);
    // Low byte first this is 0x8000000000000001, the sign bit plus 1, so the top byte must reach
    // bit 63 without being lost.
    EXPECT_EQ(ByteUtility::getLong(hex("01 00 00 00 00 00 00 80"), true),
              std::numeric_limits<std::int64_t>::min() + 1);
    EXPECT_EQ(ByteUtility::getLong(hex(""), true), 0);
    // getBytes with asc and getLong with asc do not invert each other.
    EXPECT_EQ(ByteUtility::getLong(ByteUtility::getBytes(std::int64_t{1}, true), true), 1LL << 56);
}

TEST(EndianBinaryWriter, OrdersIntegersAndFloats) {
    MemoryStream big;
    EndianBinaryWriter bigWriter(big, EndianType::BigEndian);
    bigWriter.Write(std::int16_t{0x0102});
    bigWriter.Write(std::uint32_t{0x01020304});
    bigWriter.Write(std::int64_t{-2});
    bigWriter.Write(1.0f);
    bigWriter.Write(std::uint8_t{0xAB});
    EXPECT_EQ(big.ToArray(), hex("01 02  01 02 03 04  FF FF FF FF FF FF FF FE  3F 80 00 00  AB"));
    // 2 + 4 + 8 + 4 + 1 bytes were written.
    EXPECT_EQ(bigWriter.Position(), 19);

    MemoryStream little;
    EndianBinaryWriter littleWriter(little, EndianType::LittleEndian);
    littleWriter.Write(std::uint16_t{0x0102});
    littleWriter.Write(std::int32_t{0x01020304});
    // Going back overwrites in place: the first two bytes change and the four after them stay,
    // since the stream is not cut at the new position.
    littleWriter.SetPosition(0);
    littleWriter.Write(std::uint16_t{0x0A0B});
    EXPECT_EQ(little.ToArray(), hex("0B 0A  04 03 02 01"));

    // Through the base class the chosen order still holds.
    BinaryWriter& base = bigWriter;
    // The position is moved on the stream itself, and the writer has to follow it because the two
    // share it. A write that missed the chosen order would leave 01 00 00 00.
    big.SetPosition(0);
    base.Write(std::int32_t{1});
    // Only four bytes are compared, because the rest of the earlier 19 are still behind them.
    EXPECT_EQ(Bytes(big.Bytes().begin(), big.Bytes().begin() + 4), hex("00 00 00 01"));
}

TEST(BinaryReaderExtensions, AlignedStrings) {
    // length 3 "abc", padded to 8; then length 2 "de" padded to 16; then a length of 0.
    MemoryStream stream(hex("03 00 00 00 61 62 63 00  02 00 00 00 64 65 00 00  00 00 00 00 11 22"));
    BinaryReader reader(stream);
    EXPECT_EQ(BinaryReaderExtensions::ReadAlignedString(reader), "abc");
    // 4 bytes of length and 3 of text end at 7, and the pad takes the position to 8.
    EXPECT_EQ(stream.Position(), 8);
    EXPECT_EQ(BinaryReaderExtensions::ReadAlignedString(reader), "de");
    EXPECT_EQ(stream.Position(), 16);
    EXPECT_EQ(BinaryReaderExtensions::ReadAlignedString(reader), "");
    EXPECT_EQ(stream.Position(), 20);
    // A length that is not below the bytes left reads nothing.
    EXPECT_EQ(BinaryReaderExtensions::ReadAlignedString(reader, 2), "");
    EXPECT_EQ(BinaryReaderExtensions::ReadAlignedString(reader, -1), "");
    EXPECT_EQ(stream.Position(), 20);
    // With the length passed in, no prefix is read. Two bytes are left at 20, so 1 is below that
    // and is read; the position then goes from 21 to 24, past the 22 bytes the stream holds.
    EXPECT_EQ(BinaryReaderExtensions::ReadAlignedString(reader, 1), "\x11");
    EXPECT_EQ(stream.Position(), 24);
}

TEST(BinaryReaderExtensions, AlignmentStringsToNullAndArrays) {
    MemoryStream stream(hex("61 62 00 63  01 00 00 00 FF FF FF FF 00 00 80 3F  64 65"));
    BinaryReader reader(stream);
    EXPECT_EQ(BinaryReaderExtensions::ReadStringToNull(reader), "ab");
    // The terminating zero is consumed but not returned, hence 3 and not 2.
    EXPECT_EQ(stream.Position(), 3);
    BinaryReaderExtensions::AlignStream(reader, 4);
    EXPECT_EQ(stream.Position(), 4);
    // An aligned position must stay put; skipping a full 4 bytes here would lose the first array
    // element.
    BinaryReaderExtensions::AlignStream(reader, 4);
    EXPECT_EQ(stream.Position(), 4);
    EXPECT_EQ(BinaryReaderExtensions::ReadInt32Array(reader, 2), (std::vector<std::int32_t>{1, -1}));
    stream.SetPosition(8);
    EXPECT_EQ(BinaryReaderExtensions::ReadUInt32Array(reader, 1), std::vector<std::uint32_t>{0xFFFFFFFFu});
    EXPECT_EQ(BinaryReaderExtensions::ReadSingleArray(reader, 1), std::vector<float>{1.0f});
    EXPECT_EQ(BinaryReaderExtensions::ReadStringToNull(reader), "de");  // ends at the end
    EXPECT_EQ(BinaryReaderExtensions::ReadStringToNull(reader), "");

    stream.SetPosition(4);
    // The same bytes as the int32 values above, taken in halves: 01 00, 00 00, FF FF.
    const auto shorts = BinaryReaderExtensions::ReadArray([&] { return reader.ReadInt16(); }, 3);
    EXPECT_EQ(shorts, (std::vector<std::int16_t>{1, 0, -1}));

    stream.SetPosition(16);
    // Two bytes are left, and 1 << 30 elements would need 4 GiB. The error has to be
    // EndOfDataError; a std::bad_alloc from reserving that much would fail the test.
    EXPECT_THROW(BinaryReaderExtensions::ReadInt32Array(reader, 1 << 30), EndOfDataError);
    EXPECT_THROW(BinaryReaderExtensions::ReadInt32Array(reader, -1), std::invalid_argument);
    EXPECT_THROW(BinaryReaderExtensions::AlignStream(reader, 0), std::invalid_argument);
}

TEST(EncryptUtils, StampsTheMaskedSignedSumAndCountsCalls) {
    EncryptUtils::Clear();
    // The key is static and outlives this test, so it is kept here and restored on the last line.
    const std::uint8_t savedKey = EncryptUtils::key;
    EncryptUtils::key = 0x0F;
    // 0x00^0x0F = 15, 0xFF^0x0F = 0xF0 = -16, 0x8F^0x0F = 0x80 = -128: sum -129 = FF FF FF 7F.
    Bytes frame = hex("00 00 00 08 AA AA AA AA 00 FF 8F");
    EncryptUtils::Encrypt(frame);
    // The sum goes into bytes 4 to 7, high byte first, over whatever stood there. The mask is used
    // for the sum alone: the first four bytes and the payload keep their values.
    EXPECT_EQ(frame, hex("00 00 00 08 FF FF FF 7F 00 FF 8F"));
    EXPECT_EQ(EncryptUtils::index, 1);

    Bytes headerOnly = hex("01 02 03 04 05 06 07 08");
    EncryptUtils::Encrypt(headerOnly);
    // Eight bytes are a header without payload: the sum is 0, the old 05 to 08 are still
    // overwritten, and the call counts.
    EXPECT_EQ(headerOnly, hex("01 02 03 04 00 00 00 00"));
    EXPECT_EQ(EncryptUtils::index, 2);

    Bytes tooShort = hex("01 02 03");
    EXPECT_THROW(EncryptUtils::Encrypt(tooShort), std::invalid_argument);
    // The refused frame did not count, so the index moves only with frames that were stamped.
    EXPECT_EQ(EncryptUtils::index, 2);
    EncryptUtils::Clear();
    EXPECT_EQ(EncryptUtils::index, 0);
    EncryptUtils::key = savedKey;
}

TEST(Utf8Text, KeepsWellFormedTextAndReplacesEachIllFormedSequence) {
    struct Case {
        const char* bytes;
        std::string text;
    };
    // U+FFFD, the replacement character, in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // The number of replacements follows how far a sequence could still have become valid. F0 9F
    // 98 is a proper start that only lacks its last byte, so it gives one. E0 must be followed by
    // A0 to BF, so in E0 80 AF the lead fails alone and each continuation byte then fails by
    // itself, which gives three.
    const Case cases[] = {
        {"61 E7 BB 84 F0 9F 98 80", "a组\xF0\x9F\x98\x80"},
        {"E0 A0 80 ED 9F BF EF BF BF", "\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF"},  // three-byte bounds
        {"80", r},                                                               // stray continuation byte
        {"C0 AF", r + r},                                                        // overlong lead
        {"E0 80 AF", r + r + r},                                                 // overlong three-byte form
        {"ED A0 80", r + r + r},                                                 // surrogate
        {"F4 90 80 80", r + r + r + r},                                          // above U+10FFFF
        {"E7 BB 61", r + "a"},                                                   // cut short inside the text
        {"F0 9F 98", r},                                                         // cut short at the end
        {"FF 61 FE", r + "a" + r},
    };
    for (const Case& c : cases) {
        const Bytes bytes = hex(c.bytes);
        EXPECT_EQ(DecodeUtf8(bytes), c.text) << c.bytes;
        // Inside longer texts, at every place around the 16-byte steps of the block check, with
        // ASCII or Chinese text before and behind it: the same replacement, nothing else touched.
        struct Filler {
            std::string text;
            std::size_t step;  // bytes per character
        };
        // Both fillers are 39 bytes long: 39 letters and digits, or 13 characters of three bytes.
        // Both also start with a byte that cannot continue a sequence, 61 or E7, so a cut-off case
        // placed before them stays cut off.
        const Filler fillers[] = {{"abcdefghijklmnopqrstuvwxyz0123456789abc", 1},
                                  {"组队副本帮会战全员集合不见", 3}};
        for (const Filler& filler : fillers) {
            // Steps of whole characters keep substr from splitting a Chinese one, which would add
            // replacements of its own. 36 and 39 are both multiples of 3.
            for (std::size_t before = 0; before <= 36; before += filler.step) {
                const std::string head = filler.text.substr(0, before);
                const std::string tail = filler.text.substr(0, 39 - before);
                Bytes text(head.begin(), head.end());
                text.insert(text.end(), bytes.begin(), bytes.end());
                text.insert(text.end(), tail.begin(), tail.end());
                EXPECT_EQ(DecodeUtf8(text), head + c.text + tail) << c.bytes << " after " << before;
                // And at the very end of a long text, where a cut-off character ends it.
                Bytes ending(tail.begin(), tail.end());
                ending.insert(ending.end(), bytes.begin(), bytes.end());
                EXPECT_EQ(DecodeUtf8(ending), tail + c.text) << c.bytes << " ending " << tail.size();
            }
        }
    }
}

TEST(Utf8Text, WellFormedTextOfEveryLengthIsKeptAsItIs) {
    // One-, two-, three- and four-byte characters and the edges of their ranges, so that texts of
    // every length end on each kind of character at each place of a block.
    const char* const characters[] = {"a",
                                      "\xC2\x80",
                                      "\xDF\xBF",
                                      "\xE0\xA0\x80",
                                      "组",
                                      "\xED\x9F\xBF",
                                      "\xEF\xBF\xBF",
                                      "\xF0\x90\x80\x80",
                                      "\xF4\x8F\xBF\xBF",
                                      "z"};
    std::string text;
    // The text keeps growing, one character a round. A pass over the ten characters adds 26 bytes,
    // which shifts the next pass by 10 within a 16-byte block; six passes reach 156 bytes.
    for (int i = 0; i < 60; ++i) {
        text += characters[i % std::size(characters)];
        const Bytes bytes(text.begin(), text.end());
        EXPECT_EQ(DecodeUtf8(bytes), text) << text.size();
    }
}

}  // namespace
