/*
 * Pins down, byte for byte, how messages are written and read. Fields follow one another without
 * tags or padding, so a reader has to ask for them in the order in which they were written; one
 * position serves both directions and moves with each field. Most tests turn a hex text into
 * bytes, run reads or writes over them and compare value, position and kind of failure. The rest
 * cover who holds the storage: a request grows as it is written, while a received or borrowed
 * message keeps its size.
 */
#include "core/wire/ByteArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wire/WireBytes.h"
#include "core/wire/WireErrors.h"

namespace {

TEST(ByteArrayWrite, RequestsCarryTheCommandIdThenTheirFields) {
    // 5000 is 0x1388, so the low byte 88 goes first, followed by the four bytes of -1.
    EXPECT_EQ(ByteArray(5000).WriteInt(-1).ToArray(), hex("88 13 FF FF FF FF"));
    EXPECT_EQ(ByteArray::Create(18205).ToArray(), hex("1D 47"));
    // An id is written from a 32-bit value by keeping its low 16 bits.
    EXPECT_EQ(ByteArray(0x12345).ToArray(), hex("45 23"));
    // Without a command id the buffer starts empty, which lets the tests below look at a single
    // field.
    EXPECT_EQ(ByteArray().Length(), 0);
}

TEST(ByteArrayWrite, EveryFieldIsLittleEndianWithNothingBetween) {
    struct Case {
        const char* name;
        ByteArray bytes;
        const char* wire;
    };
    // Texts carry a two-byte count and blocks a four-byte one, both counting bytes: the two
    // Chinese characters give 6. A varint puts seven bits in each byte, lowest first, and sets the
    // high bit when more follow: 150 is 22 + 1 * 128, so 0x16 with the high bit is 96, then 01.
    // The largest 32-bit value fills four bytes with 28 bits and leaves four for the fifth, 0F.
    Case cases[] = {
        {"byte", std::move(ByteArray().WriteByte(0xFE)), "FE"},
        {"bool", std::move(ByteArray().WriteBool(true).WriteBool(false)), "01 00"},
        {"short", std::move(ByteArray().WriteShort(-2)), "FE FF"},
        {"ushort", std::move(ByteArray().WriteUShort(0xABCD)), "CD AB"},
        {"int", std::move(ByteArray().WriteInt(0x01020304)), "04 03 02 01"},
        {"uint", std::move(ByteArray().WriteUInt(0xF0000001u)), "01 00 00 F0"},
        {"long", std::move(ByteArray().WriteLong(-2)), "FE FF FF FF FF FF FF FF"},
        {"float", std::move(ByteArray().WriteFloat(1.0f)), "00 00 80 3F"},
        {"double", std::move(ByteArray().WriteDouble(-2.5)), "00 00 00 00 00 00 04 C0"},
        {"empty text", std::move(ByteArray().WriteString("")), "00 00"},
        {"text", std::move(ByteArray().WriteString(std::string("abc"))), "03 00 61 62 63"},
        {"chinese text", std::move(ByteArray().WriteString("组队")), "06 00 E7 BB 84 E9 98 9F"},
        {"bytes", std::move(ByteArray().WriteBytes(hex("00 FF"))), "02 00 00 00 00 FF"},
        {"varint 0", std::move(ByteArray().WriteRawVarint32(0)), "00"},
        {"varint 127", std::move(ByteArray().WriteRawVarint32(127)), "7F"},
        {"varint 150", std::move(ByteArray().WriteRawVarint32(150)), "96 01"},
        {"varint max", std::move(ByteArray().WriteRawVarint32(0xFFFFFFFFu)), "FF FF FF FF 0F"},
        {"chain", std::move(ByteArray(1002).WriteLong(7).WriteString("t")),
         "EA 03 07 00 00 00 00 00 00 00 01 00 74"},
    };
    for (Case& c : cases) EXPECT_EQ(c.bytes.ToArray(), hex(c.wire)) << c.name;
}

TEST(ByteArrayWrite, TextsBeyondTheCountFieldAreRefused) {
    // 32767 is the largest count a signed 16-bit field can hold, written as FF 7F.
    const std::string longest(32767, 'a');
    ByteArray ok;
    ok.WriteString(longest);
    EXPECT_EQ(ok.Length(), 2 + 32767);
    EXPECT_EQ(ok.ToArray()[0], 0xFF);
    EXPECT_EQ(ok.ToArray()[1], 0x7F);

    // 10923 three-byte characters: 32769 UTF-8 bytes, a count that would wrap to -32767.
    std::string chinese;
    for (int i = 0; i < 10923; ++i) chinese += "字";
    ByteArray refused(1004);
    // The limit applies to UTF-8 bytes: 10923 characters are far below it, their 32769 bytes are
    // above it.
    EXPECT_THROW(refused.WriteString(chinese), std::invalid_argument);
    EXPECT_THROW(refused.WriteString(longest + "b"), std::invalid_argument);
    // The cast gives the null pointer the type of a C string. A null text is refused, whereas an
    // empty one is written as a count of zero.
    EXPECT_THROW(refused.WriteString(static_cast<const char*>(nullptr)), std::invalid_argument);
    // The length is checked before the count is written, so after three refusals the buffer still
    // holds just the id 1004, 0x03EC.
    EXPECT_EQ(refused.ToArray(), hex("EC 03"));  // nothing half-written
}

TEST(ByteArrayRead, ReadsEveryFieldBack) {
    ByteArray out(4101);
    // The values sit where a wrong width or sign would show: 200 is negative as a signed byte,
    // 65535 would read as -1 in a signed short, and 4000000000 does not fit a signed 32-bit
    // integer.
    out.WriteByte(200).WriteBool(true).WriteShort(-300).WriteUShort(65535).WriteInt(-5).WriteUInt(
        4000000000u);
    out.WriteLong(std::numeric_limits<std::int64_t>::min()).WriteFloat(0.25f).WriteDouble(1e300);
    out.WriteString("门派").WriteBytes(hex("01 02 03")).WriteRawVarint32(300);

    ByteArray in(out.ToArray());
    EXPECT_EQ(in.Position(), 0);
    EXPECT_EQ(in.ReadShort(), 4101);
    EXPECT_EQ(in.ReadByte(), 200);
    EXPECT_TRUE(in.ReadBool());
    EXPECT_EQ(in.ReadShort(), -300);
    EXPECT_EQ(in.ReadUShort(), 65535);
    EXPECT_EQ(in.ReadInt(), -5);
    EXPECT_EQ(in.ReadUInt(), 4000000000LL);
    EXPECT_EQ(in.ReadLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(in.ReadFloat(), 0.25f);
    EXPECT_EQ(in.ReadDouble(), 1e300);
    EXPECT_EQ(in.ReadString(), "门派");
    EXPECT_EQ(in.ReadBytes(), hex("01 02 03"));
    EXPECT_EQ(in.ReadVarint32(), 300);
    EXPECT_EQ(in.BytesLeft(), 0u);
    EXPECT_THROW(in.ReadByte(), EndOfDataError);
}

TEST(ByteArrayRead, AnyNonZeroBoolByteIsTrue) {
    ByteArray in(hex("02 00 FF"));
    EXPECT_TRUE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
}

TEST(ByteArrayRead, FloatsKeepTheirBitPatterns) {
    // The float is 0x7FC00000. The double is 0x7FF0000000000001: all exponent bits set plus the
    // lowest fraction bit. Were that one bit lost, it would read as infinity and not as NaN.
    ByteArray in(hex("00 00 C0 7F  01 00 00 00 00 00 F0 7F"));
    EXPECT_TRUE(std::isnan(in.ReadFloat()));
    EXPECT_TRUE(std::isnan(in.ReadDouble()));
}

TEST(ByteArrayRead, FixedWidthReadsPastTheEndFail) {
    // The read is a plain function pointer, which a lambda converts to only as long as it captures
    // nothing.
    struct Case {
        const char* name;
        const char* wire;
        void (*read)(ByteArray&);
    };
    // Every wire text stops before its field is complete. For text and block it is the count
    // itself that is cut off, and in the varint both bytes announce another one.
    const Case cases[] = {
        {"byte", "", [](ByteArray& b) { b.ReadByte(); }},
        {"bool", "", [](ByteArray& b) { b.ReadBool(); }},
        {"short", "01", [](ByteArray& b) { b.ReadShort(); }},
        {"ushort", "01", [](ByteArray& b) { b.ReadUShort(); }},
        {"int", "01 02 03", [](ByteArray& b) { b.ReadInt(); }},
        {"uint", "01 02 03", [](ByteArray& b) { b.ReadUInt(); }},
        {"long", "01 02 03 04 05 06 07", [](ByteArray& b) { b.ReadLong(); }},
        {"float", "01 02", [](ByteArray& b) { b.ReadFloat(); }},
        {"double", "01 02 03 04", [](ByteArray& b) { b.ReadDouble(); }},
        {"text count", "01", [](ByteArray& b) { b.ReadString(); }},
        {"block count", "01 00 00", [](ByteArray& b) { b.ReadBytes(); }},
        {"varint byte", "80 80", [](ByteArray& b) { b.ReadVarint32(); }},
    };
    for (const Case& c : cases) {
        ByteArray in(hex(c.wire));
        EXPECT_THROW(c.read(in), EndOfDataError) << c.name;
    }
}

TEST(ByteArrayRead, TextsAndBlocksLongerThanTheMessageYieldWhatIsLeft) {
    // The count says 10 and two bytes are there. Unlike an incomplete count, which fails,
    // incomplete content is handed over as far as it goes.
    ByteArray text(hex("0A 00 61 62"));
    EXPECT_EQ(text.ReadString(), "ab");
    ByteArray block(hex("10 00 00 00 01 02 03"));
    EXPECT_EQ(block.ReadBytes(), hex("01 02 03"));
    // A character cut off by the end of the message becomes one replacement character.
    ByteArray cut(hex("06 00 E7 BB 84 E9 98"));
    // Five of the six announced bytes exist: three form the first character, and the remaining E9
    // 98 become one replacement character together, not one each.
    EXPECT_EQ(cut.ReadString(), "组\xEF\xBF\xBD");
}

TEST(ByteArrayRead, TextsAroundTheEightByteStepsOfTheCheck) {
    // Lengths on either side of an eight-byte step, and ill-formed bytes (stray, overlong,
    // surrogate, cut off) right after one or two ASCII steps, each followed by nothing or by more.
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* bytes;
        std::string text;
    };
    // The number of replacement characters depends on how far a sequence was well-formed. E7 BB is
    // a proper start that lacks its end and gives one. In E0 80 AF the second byte can't follow
    // E0, so each of the three bytes is replaced alone; the same goes for the surrogate ED A0 80.
    // ED 9F BF is the last code point before the surrogates and stays as it is.
    const Case cases[] = {
        {"", ""},
        {"61 62 63 64 65 66 67", "abcdefg"},
        {"61 62 63 64 65 66 67 68", "abcdefgh"},
        {"61 62 63 64 65 66 67 68 69", "abcdefghi"},
        {"61 62 63 64 65 66 67 80", "abcdefg" + r},
        {"61 62 63 64 65 66 67 68 80", "abcdefgh" + r},
        {"61 62 63 64 65 66 67 68 FF 69", "abcdefgh" + r + "i"},
        {"61 62 63 64 65 66 67 68 C0 AF", "abcdefgh" + r + r},
        {"61 62 63 64 65 66 67 68 C1 BF 69", "abcdefgh" + r + r + "i"},
        {"61 62 63 64 65 66 67 68 E0 80 AF", "abcdefgh" + r + r + r},
        {"61 62 63 64 65 66 67 68 E0 9F BF 69", "abcdefgh" + r + r + r + "i"},
        {"61 62 63 64 65 66 67 68 F0 80 80 AF", "abcdefgh" + r + r + r + r},
        {"61 62 63 64 65 66 67 68 F0 8F BF BF", "abcdefgh" + r + r + r + r},
        {"61 62 63 64 65 66 67 68 ED A0 80", "abcdefgh" + r + r + r},
        {"61 62 63 64 65 66 67 68 ED BF BF 69", "abcdefgh" + r + r + r + "i"},
        {"61 62 63 64 65 66 67 68 ED 9F BF", "abcdefgh\xED\x9F\xBF"},
        {"61 62 63 64 65 66 67 68 E7 BB", "abcdefgh" + r},
        {"61 62 63 64 65 66 67 68 61 62 63 64 65 66 67 68 80", "abcdefghabcdefgh" + r},
        {"61 62 63 64 65 66 67 68 61 62 63 64 65 66 67 68 ED A0 80 61", "abcdefghabcdefgh" + r + r + r + "a"},
        {"E7 BB 84 E9 98 9F 61 62 63", "组队abc"},
    };
    for (const Case& c : cases) {
        const Bytes text = hex(c.bytes);
        // Only the low byte of the count is filled in, so a text in this table must stay below 256
        // bytes.
        Bytes wire = {static_cast<std::uint8_t>(text.size()), 0};
        wire.insert(wire.end(), text.begin(), text.end());
        wire.push_back(0x2A);  // the next field stays where it is
        ByteArray in(wire);
        EXPECT_EQ(in.ReadString(), c.text) << c.bytes;
        // The position has to move by the count on the wire, not by the length of the result:
        // seven letters and a stray 80 take 8 bytes but return 10, since a replacement character
        // is three bytes long.
        EXPECT_EQ(in.ReadByte(), 0x2A) << c.bytes;
    }
}

TEST(ByteArrayRead, TextsLoseTheirControlCharacters) {
    // A received name or chat line must not carry a terminal command, a cut-off NUL or an invisible
    // byte into the client: C0 (but tab and line breaks), DEL and C1 go; the bytes around them stay.
    struct Case {
        const char* bytes;
        std::string text;
    };
    // Only the control itself goes: of the sequence 1B 5B 32 4A the printable rest "[2J" remains.
    // C2 80 and C2 9F are the first and last C1 characters and lose both their bytes, while C2 A0,
    // the next code point, is kept. The longer rows put a control right behind eight letters and
    // in front of sixteen.
    const Case cases[] = {
        {"E5 9D 8F 1B 5B 32 4A", "坏[2J"},
        {"61 00 62", "ab"},
        {"00 01 1F 7F", ""},
        {"61 09 62 0A 63 0D 0A", "a\tb\nc\r\n"},
        {"61 C2 80 62 C2 9F 63 C2 A0", "abc\xC2\xA0"},
        {"61 62 63 64 65 66 67 68 1B", "abcdefgh"},
        {"1B 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70", "abcdefghijklmnop"},
        {"E4 B8 96 E7 95 8C 7F", "世界"},
        // A malformed byte still becomes the replacement character, and a control next to it goes.
        {"80 1B", "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const Bytes text = hex(c.bytes);
        Bytes wire = {static_cast<std::uint8_t>(text.size()), 0};
        wire.insert(wire.end(), text.begin(), text.end());
        wire.push_back(0x2A);
        ByteArray in(wire);
        EXPECT_EQ(in.ReadString(), c.text) << c.bytes;
        // Dropped characters still count as read: 61 00 62 returns two letters and moves the
        // position past three bytes.
        EXPECT_EQ(in.ReadByte(), 0x2A) << c.bytes;
    }
}

TEST(ByteArrayRead, TextsRunningPastTheEndStopThere) {
    struct Case {
        const char* wire;
        std::string text;
    };
    // The first three counts, 1, 9 and 32767, exceed the 0, 8 and 9 bytes behind them. In the last
    // row the count of 9 is met exactly, and the text itself ends inside a character.
    const Case cases[] = {
        {"01 00", ""},
        {"09 00 61 62 63 64 65 66 67 68", "abcdefgh"},
        {"FF 7F 61 62 63 64 65 66 67 68 69", "abcdefghi"},
        {"09 00 61 62 63 64 65 66 67 E7 BB", "abcdefg\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const Bytes wire = hex(c.wire);
        ByteArray in(wire);
        EXPECT_EQ(in.ReadString(), c.text) << c.wire;
        // The position stops at the end of the message and does not run on by the announced count.
        EXPECT_EQ(in.Position(), static_cast<std::int32_t>(wire.size())) << c.wire;
        EXPECT_THROW(in.ReadByte(), EndOfDataError) << c.wire;
    }
}

TEST(ByteArrayRead, MalformedFieldsFailWithTheirOwnMessages) {
    // Runs one read on a fresh buffer and returns the text of its exception. A read that succeeds
    // yields "no failure", which then differs from the expected message.
    const auto message = [](const char* wire, void (*read)(ByteArray&)) -> std::string {
        ByteArray in(hex(wire));
        try {
            read(in);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    };
    EXPECT_EQ(message("01", [](ByteArray& b) { b.ReadShort(); }),
              "Unable to read beyond the end of the stream.");
    EXPECT_EQ(message("80", [](ByteArray& b) { b.ReadVarint32(); }),
              "Unable to read beyond the end of the stream.");
    // Ten bytes that all announce another are malformed. The data ends here as well, but the
    // format error takes precedence over the end of the data.
    EXPECT_EQ(message("FF FF FF FF FF FF FF FF FF FF", [](ByteArray& b) { b.ReadVarint32(); }),
              "Varint32格式错误");
    // Counts are signed: FF FF is -1 and 00 80 is -32768 in 16 bits, and the block's FE FF FF FF
    // below is -2 in 32 bits.
    EXPECT_EQ(message("FF FF 61", [](ByteArray& b) { b.ReadString(); }), "negative text length -1");
    EXPECT_EQ(message("00 80", [](ByteArray& b) { b.ReadString(); }), "negative text length -32768");
    EXPECT_EQ(message("FE FF FF FF", [](ByteArray& b) { b.ReadBytes(); }), "byte count must not be negative");
}

TEST(ByteArrayRead, NegativeCountsAreArgumentErrors) {
    ByteArray text(hex("FF FF 61"));
    // A byte does follow the count, yet the read fails, unlike one whose count is merely too
    // large.
    EXPECT_THROW(text.ReadString(), std::invalid_argument);
    ByteArray block(hex("FE FF FF FF 01"));
    EXPECT_THROW(block.ReadBytes(), std::invalid_argument);
}

TEST(ByteArrayRead, AWireCountReservesNoMoreEntriesThanTheBytesLeftHold) {
    struct Case {
        std::int32_t count;
        std::size_t entryBytes;
        std::size_t reservable;
    };
    ByteArray in(hex("01 02 03 04 05 06 07"));
    in.ReadByte();  // six bytes left
    // The answer is the smaller of the count and the six bytes left divided by the entry size,
    // rounded down. Four entries of 2 bytes give 6 / 2 = 3, and entries of 5 bytes give 1. A
    // negative count gives 0. An entry size of 0 acts like 1 and does not divide by zero: 4 stays
    // 4 and 9 becomes 6.
    for (const Case& c : std::vector<Case>{{-1, 2, 0},
                                           {0, 2, 0},
                                           {2, 2, 2},
                                           {3, 2, 3},
                                           {4, 2, 3},
                                           {32767, 5, 1},
                                           {32767, 7, 0},
                                           {4, 0, 4},
                                           {9, 0, 6}}) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.entryBytes));
        EXPECT_EQ(in.ReservableEntries(c.count, c.entryBytes), c.reservable);
    }
}

TEST(ByteArrayRead, EmptyTextIsTheCountAlone) {
    ByteArray in(hex("00 00 07"));
    EXPECT_EQ(in.ReadString(), "");
    EXPECT_EQ(in.Position(), 2);
}

TEST(ByteArrayVarint, ReadsTheMinimalAndTheSignExtendedForms) {
    struct Case {
        const char* wire;
        std::int32_t value;
        std::int32_t length;
    };
    // The first four bytes supply 28 bits and the fifth the top four: FF FF FF FF 07 is 0x0FFFFFFF
    // plus 7 << 28, or 0x7FFFFFFF. Later bytes add nothing to the value but still belong to the
    // field, so the position must move past them or the next field would start inside this one.
    const Case cases[] = {
        {"00", 0, 1},
        {"96 01", 150, 2},
        {"FF FF FF FF 07", 0x7FFFFFFF, 5},
        {"FF FF FF FF 0F", -1, 5},
        {"80 80 80 80 08", std::numeric_limits<std::int32_t>::min(), 5},
        // A negative number written as 64 bits: the fifth byte's high bits and the rest are dropped.
        {"FF FF FF FF FF FF FF FF FF 01", -1, 10},
        {"FE FF FF FF FF FF FF FF FF 01", -2, 10},
        // The fifth byte contributes only its low four bits.
        {"FF FF FF FF 7F", -1, 5},
        {"80 80 80 80 80 00", 0, 6},
    };
    for (const Case& c : cases) {
        ByteArray in(hex(c.wire));
        EXPECT_EQ(in.ReadVarint32(), c.value) << c.wire;
        EXPECT_EQ(in.Position(), c.length) << c.wire;
    }
}

TEST(ByteArrayVarint, MoreThanTenBytesFail) {
    ByteArray in(hex("FF FF FF FF FF FF FF FF FF FF FF"));
    try {
        in.ReadVarint32();
        // Reached only if nothing was thrown; without it the test would go on as though the read
        // had failed properly.
        FAIL() << "eleven continuation bytes were accepted";
    } catch (const VarintFormatError& e) {
        EXPECT_STREQ(e.what(), "Varint32格式错误");
    }
    // The read gives up after the tenth byte and leaves the eleventh unread.
    EXPECT_EQ(in.Position(), 10);
}

TEST(ByteArrayVarint, WrittenValuesReadBack) {
    // Mostly neighbours at which the form grows by a byte: 127 and 128, 16383 and 16384, 268435455
    // and 268435456. The last value sets the top bit.
    for (std::uint32_t value :
         {0u, 1u, 127u, 128u, 16383u, 16384u, 2097151u, 268435455u, 268435456u, 0x80000000u}) {
        ByteArray in(ByteArray().WriteRawVarint32(value).ToArray());
        // The read returns a signed number, so 0x80000000 comes back as the least 32-bit integer
        // and has to be cast before comparing.
        EXPECT_EQ(static_cast<std::uint32_t>(in.ReadVarint32()), value);
        EXPECT_EQ(in.BytesLeft(), 0u);
    }
}

TEST(ByteArrayVarint, ReadsTheSameWhereverTheMessageEnds) {
    // Every form, with zero to eight bytes behind it: the in-place reads and the byte-wise reads
    // near the end agree, and a form cut off by the end fails.
    struct Case {
        const char* wire;
        std::int32_t value;
    };
    const Case cases[] = {{"05", 5},
                          {"96 01", 150},
                          {"A1 8D 06", 100001},
                          {"FF FF FF 7F", 0x0FFFFFFF},
                          {"80 80 80 80 08", std::numeric_limits<std::int32_t>::min()},
                          {"FF FF FF FF 7F", -1},
                          {"FE FF FF FF FF FF FF FF FF 01", -2}};
    for (const Case& c : cases) {
        const Bytes wire = hex(c.wire);
        for (std::size_t behind = 0; behind <= 8; ++behind) {
            Bytes bytes = wire;
            // The filler has its high bit clear, so a read that took one byte too many would end
            // there and show a wrong position.
            bytes.insert(bytes.end(), behind, 0x7E);
            ByteArray in(bytes);
            EXPECT_EQ(in.ReadVarint32(), c.value) << c.wire << " + " << behind;
            EXPECT_EQ(in.Position(), static_cast<std::int32_t>(wire.size())) << c.wire << " + " << behind;
        }
        // Without its last byte a longer form consists only of bytes that announce another one, so
        // the read must run into the end.
        ByteArray cut(Bytes(wire.begin(), wire.end() - 1));
        if (wire.size() > 1) {
            EXPECT_THROW(cut.ReadVarint32(), EndOfDataError) << c.wire;
        }
    }
}

TEST(ByteArrayVarint, FormsAtTheirLengthLimitsReadTheSameInsideAndAtTheEnd) {
    struct Case {
        const char* wire;
        std::int32_t value;
    };
    const Case cases[] = {
        {"7F", 127},                           // longest one-byte form
        {"80 01", 128},                        // shortest two-byte form
        {"FF 7F", 16383},                      // longest two-byte form
        {"80 00", 0},                          // overlong two-byte zero
        {"80 80 80 80 00", 0},                 // overlong five-byte zero
        {"FF FF FF FF 0F", -1},                // longest five-byte form
        {"FF FF FF FF FF 01", -1},             // a sixth byte
        {"80 80 80 80 80 80 80 80 80 00", 0},  // overlong ten-byte zero
        // The least number written as 64 bits.
        {"80 80 80 80 F8 FF FF FF FF 01", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        const Bytes wire = hex(c.wire);
        // With nothing behind it the form ends the message; with sixteen bytes behind, even a
        // one-byte form has more than ten bytes in reach.
        for (const std::size_t behind :
             {std::size_t{0}, std::size_t{1}, std::size_t{4}, std::size_t{5}, std::size_t{16}}) {
            Bytes bytes = wire;
            bytes.insert(bytes.end(), behind, 0x01);
            ByteArray in(bytes);
            EXPECT_EQ(in.ReadVarint32(), c.value) << c.wire << " + " << behind;
            EXPECT_EQ(in.Position(), static_cast<std::int32_t>(wire.size())) << c.wire << " + " << behind;
        }
    }
}

TEST(ByteArrayVarint, CutOffOrOverlongFormsAtTheEndFailAfterTheBytesInReach) {
    // One to nine bytes that all announce another, then the end: the bytes are consumed and the
    // read fails at the end. Ten such bytes are a malformed form, whatever follows them.
    for (std::size_t length = 1; length <= 12; ++length) {
        Bytes bytes = {0x2A};  // a field before, so the form starts inside the message
        // 0x80 announces another byte and adds no value bits, so the outcome depends on the length
        // alone.
        bytes.insert(bytes.end(), length, 0x80);
        ByteArray in(bytes);
        in.ReadByte();
        if (length < 10) {
            EXPECT_THROW(in.ReadVarint32(), EndOfDataError) << length;
            EXPECT_EQ(in.Position(), static_cast<std::int32_t>(1 + length)) << length;
        } else {
            EXPECT_THROW(in.ReadVarint32(), VarintFormatError) << length;
            // One byte for the leading field and ten for the form. With a length of 12 two bytes
            // therefore remain unread.
            EXPECT_EQ(in.Position(), 11) << length;
        }
    }
    // From a position past the end nothing is consumed.
    ByteArray past(hex("01 02"));
    past.SetPosition(5);
    EXPECT_THROW(past.ReadVarint32(), EndOfDataError);
    EXPECT_EQ(past.Position(), 5);
}

TEST(ByteArrayBorrow, ReadsAndOverwritesThePayloadWhereItLies) {
    Bytes payload = hex("88 13 05 00 00 00 03 00 61 62 63");
    // The buffer works on the caller's storage without copying it, so the payload must outlive it
    // and must not be resized meanwhile.
    ByteArray in = ByteArray::Borrow(payload);
    EXPECT_EQ(in.Bytes().data(), payload.data());
    EXPECT_EQ(in.ReadShort(), 5000);
    EXPECT_EQ(in.ReadInt(), 5);
    EXPECT_EQ(in.ReadString(), "abc");
    EXPECT_THROW(in.ReadByte(), EndOfDataError);
    // Position 2 is where the four-byte 5 begins, right behind the command id. The 6 written there
    // shows up in the payload itself.
    in.SetPosition(2);
    in.WriteInt(6);
    EXPECT_EQ(payload[2], 6);
    in.SetPosition(11);
    // Position 11 is the end. Borrowed storage can be overwritten but not extended, and the
    // refused write leaves the length as it was.
    EXPECT_THROW(in.WriteByte(1), std::logic_error);
    EXPECT_EQ(in.Length(), 11);

    ByteArray moved = std::move(in);
    moved.SetPosition(0);
    EXPECT_EQ(moved.ReadShort(), 5000);
    EXPECT_EQ(in.Length(), 0);  // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
    EXPECT_THROW(in.ReadByte(), EndOfDataError);
}

TEST(ByteArrayPosition, IsSharedByReadingAndWriting) {
    ByteArray buffer(5000);
    buffer.WriteInt(7);
    EXPECT_EQ(buffer.Position(), 6);
    buffer.SetPosition(2);
    EXPECT_EQ(buffer.ReadInt(), 7);
    buffer.SetPosition(0);
    // 5001 is 0x1389. The write replaces the two id bytes and shifts nothing, so the integer
    // behind them stays.
    buffer.WriteShort(5001);  // overwrites in place
    EXPECT_EQ(buffer.ToArray(), hex("89 13 07 00 00 00"));
    EXPECT_EQ(buffer.Position(), 2);  // ToArray ignores the position and leaves it
    // A negative position is refused at once, whereas one past the end can be set and matters only
    // at the next read or write.
    EXPECT_THROW(buffer.SetPosition(-1), std::invalid_argument);
}

TEST(ByteArrayPosition, WritingPastTheEndOfARequestLeavesZerosBetween) {
    ByteArray buffer(5000);
    // The id fills positions 0 and 1, so a write at 5 leaves a gap from 2 to 4. The four-byte
    // count then ends at 8, which makes nine bytes, and the later write at 3 changes one byte of
    // the gap without shortening the buffer.
    buffer.SetPosition(5);
    buffer.WriteBytes({});  // the count alone
    buffer.SetPosition(3);
    buffer.WriteByte(1);
    EXPECT_EQ(buffer.ToArray(), hex("88 13 00 01 00 00 00 00 00"));
    // Far past the first room the buffer had, earlier bytes and the gap stay as they were.
    buffer.SetPosition(300);
    buffer.WriteByte(2);
    const Bytes all = buffer.ToArray();
    ASSERT_EQ(all.size(), 301u);
    EXPECT_EQ(Bytes(all.begin(), all.begin() + 4), hex("88 13 00 01"));
    // Positions 9 to 299 make up the new gap, 300 - 9 = 291 zeros; the written 2 at position 300
    // is left out of the range.
    EXPECT_EQ(std::count(all.begin() + 9, all.end() - 1, 0), 291);
    EXPECT_EQ(all.back(), 2);
}

TEST(ByteArrayPosition, AReceivedMessageKeepsItsSize) {
    ByteArray in(hex("01 02 03"));
    in.SetPosition(1);
    in.WriteByte(9);
    EXPECT_EQ(in.ToArray(), hex("01 09 03"));
    // Position 3 is the end of the three bytes. A request would grow here; a buffer made from
    // received bytes throws and keeps its length.
    in.SetPosition(3);
    EXPECT_THROW(in.WriteByte(4), std::logic_error);
    EXPECT_EQ(in.Length(), 3);
    in.SetPosition(10);
    EXPECT_THROW(in.ReadByte(), EndOfDataError);
}

TEST(ByteArrayPosition, MovingAReceivedPayloadInKeepsItsBytes) {
    Bytes payload = hex("88 13 FF FF FF FF");
    // Remembered before the move, since the vector no longer owns this storage afterwards. Finding
    // the same address in the buffer shows that the bytes were taken over and not copied.
    const std::uint8_t* storage = payload.data();
    ByteArray in(std::move(payload));
    EXPECT_EQ(in.Bytes().data(), storage);
    ByteArray moved = std::move(in);
    EXPECT_EQ(moved.ReadShort(), 5000);
    EXPECT_EQ(moved.ReadInt(), -1);
}

}  // namespace
