/*
 * Pins down the byte layout of a photo template and its decoration entries, and of the stream
 * class that reads and writes numbers, strings and byte blocks. Values are built with setters,
 * written, compared with hand-laid bytes and read back, so a change of field order or width shows
 * up even if writing and reading still agree with each other. A field is a presence byte followed
 * by its value when present; strings and the list carry a four-byte little-endian count, and a
 * listed entry also carries its byte length. Further cases cut or falsify those counts and
 * lengths.
 */
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/wire/WireErrors.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sets all fourteen fields, so the written entry has a fixed part of 14 presence bytes plus 14
// four-byte values or string counts, 70 bytes in all. Only the bytes of the two strings vary the
// size. Adding a field here changes the sizes expected further down.
PtPhotoDecorateTemplate FullEntry(std::int32_t id, const std::string& pic, const std::string& txt) {
    PtPhotoDecorateTemplate e;
    e.SetID(id);
    e.SetPicName(pic);
    e.SetPosX(-120.5f);
    e.SetPosY(33.25f);
    e.SetPosZ(0);
    e.SetMirrorX(-1);
    e.SetQuaternionX(0);
    e.SetQuaternionY(0);
    e.SetQuaternionZ(0.38268343f);
    e.SetQuaternionW(0.9238795f);
    e.SetTargetW(96);
    e.SetTargetH(64);
    e.SetTxt(txt);
    e.SetTxtScale(1.5f);
    return e;
}

// The two entries differ in text on purpose: one is present but empty, the other holds multi-byte
// characters, so a round trip covers both.
PtPhotoDecorateTemplateList TwoEntryTemplate() {
    PtPhotoDecorateTemplateList t;
    t.SetTemplateName("模板1");
    t.SetTemplatePic("tz_01");
    t.SetIsStatic(true);
    t.SetFilterType(31003);
    t.Setlist({FullEntry(34001, "tz_01", ""), FullEntry(35001, "sy_02", "合影")});
    return t;
}

TEST(PtPhotoDecorateTemplateListTest, TheWorkedExampleIsItsTwentyFiveBytesBothWays) {
    // In order: name 1+4+2 bytes, picture 1+4+1, static flag 1+1, filter 1+4 and list 1+4, which
    // makes 25. The filter 31000 is 0x7918 and so appears as 18 79 00 00.
    const Bytes example{0x01, 0x02, 0x00, 0x00, 0x00, 0x61, 0x62, 0x01, 0x01, 0x00, 0x00, 0x00, 0x63,
                        0x01, 0x01, 0x01, 0x18, 0x79, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    PtPhotoDecorateTemplateList t;
    t.SetTemplateName("ab");
    t.SetTemplatePic("c");
    t.SetIsStatic(true);
    t.SetFilterType(31000);
    // Setting an empty list still marks the list present: it is written as flag 1 and count 0, not
    // as a lone 0 flag.
    t.Setlist({});
    EXPECT_EQ(PtPhotoDecorateTemplateList::Write(t), example);

    const auto read = PtPhotoDecorateTemplateList::Read(example);
    EXPECT_EQ(read.TemplateName(), "ab");
    EXPECT_EQ(read.TemplatePic(), "c");
    EXPECT_TRUE(read.has_IsStatic());
    EXPECT_TRUE(read.IsStatic());
    EXPECT_EQ(read.FilterType(), 31000);
    EXPECT_TRUE(read.has_list());
    EXPECT_TRUE(read.list().empty());
    EXPECT_EQ(read, t);
}

TEST(PtPhotoDecorateTemplateListTest, AnIdOnlyEntryIsEighteenBytesAndReadsBackWithTheOtherFlagsOff) {
    PtPhotoDecorateTemplate e;
    e.SetID(34001);  // 0x84D1
    Bytes expected{0x01, 0xD1, 0x84, 0x00, 0x00};
    // The ID takes 5 bytes; the 13 fields left unset add one zero presence byte each, giving 18.
    expected.resize(18, 0x00);
    EXPECT_EQ(PtPhotoDecorateTemplate::Write(e), expected);

    const auto read = PtPhotoDecorateTemplate::Read(expected);
    EXPECT_TRUE(read.has_ID());
    EXPECT_EQ(read.ID(), 34001);
    EXPECT_FALSE(read.has_PicName());
    EXPECT_FALSE(read.has_PosX());
    EXPECT_FALSE(read.has_Txt());
    EXPECT_FALSE(read.has_TxtScale());
    EXPECT_EQ(read, e);
}

// Presence is part of a value's identity: a name set to "" costs its flag and a zero count, so the
// template takes 9 bytes rather than 5, and the two results compare unequal.
TEST(PtPhotoDecorateTemplateListTest, EmptyAndAbsentStringsAreToldApart) {
    PtPhotoDecorateTemplateList absent;
    PtPhotoDecorateTemplateList empty;
    empty.SetTemplateName("");
    EXPECT_EQ(PtPhotoDecorateTemplateList::Write(absent), (Bytes{0, 0, 0, 0, 0}));
    EXPECT_EQ(PtPhotoDecorateTemplateList::Write(empty), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    const auto readEmpty = PtPhotoDecorateTemplateList::Read(Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(readEmpty.has_TemplateName());
    EXPECT_EQ(readEmpty.TemplateName(), "");
    const auto readAbsent = PtPhotoDecorateTemplateList::Read(Bytes{0, 0, 0, 0, 0});
    EXPECT_FALSE(readAbsent.has_TemplateName());
    EXPECT_FALSE(readAbsent.has_list());
    EXPECT_TRUE(readAbsent.list().empty());
    EXPECT_NE(readEmpty, readAbsent);
}

TEST(PtPhotoDecorateTemplateListTest, AnyNonZeroPresenceByteReadsPresent) {
    for (std::uint8_t presence : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{0xFF}}) {
        // Three absent fields come first, so the fourth byte is the filter's presence flag; 19 79
        // 00 00 is 31001.
        const Bytes bytes{0, 0, 0, presence, 0x19, 0x79, 0x00, 0x00, 0};
        const auto read = PtPhotoDecorateTemplateList::Read(bytes);
        EXPECT_TRUE(read.has_FilterType()) << int(presence);
        EXPECT_EQ(read.FilterType(), 31001) << int(presence);
    }
    // A bool value byte of 2 reads true as well.
    EXPECT_TRUE(PtPhotoDecorateTemplateList::Read(Bytes{0, 0, 1, 2, 0, 0}).IsStatic());
}

TEST(PtPhotoDecorateTemplateListTest, StringsCountTheirUtf8Bytes) {
    // Two characters take three bytes each, so the count is 6. Counting characters would write 2
    // and make the reader take the rest of the text for the next fields.
    PtPhotoDecorateTemplateList t;
    t.SetTemplateName("合影");
    const Bytes expected{0x01, 0x06, 0x00, 0x00, 0x00, 0xE5, 0x90, 0x88, 0xE5, 0xBD, 0xB1, 0, 0, 0, 0};
    EXPECT_EQ(PtPhotoDecorateTemplateList::Write(t), expected);
    EXPECT_EQ(PtPhotoDecorateTemplateList::Read(expected).TemplateName(), "合影");
}

TEST(PtPhotoDecorateTemplateListTest, AFullTemplateRoundTripsAndEachEntryIsSeventyBytesPlusItsTexts) {
    const auto t = TwoEntryTemplate();
    const Bytes bytes = PtPhotoDecorateTemplateList::Write(t);
    // The 5 is "tz_01"; the empty text adds nothing beyond its count. The second entry adds 6
    // bytes for its text, giving 75 and 81.
    EXPECT_EQ(PtPhotoDecorateTemplate::Write(t.list()[0]).size(), 70u + 5u);
    EXPECT_EQ(PtPhotoDecorateTemplate::Write(t.list()[1]).size(), 70u + 5u + 6u);
    // Header (name 4+7, picture 4+5, flag, filter) then the count and two length-prefixed entries.
    EXPECT_EQ(bytes.size(), (1 + 4 + 7) + (1 + 4 + 5) + 2 + 5 + 1 + 4 + (4 + 75) + (4 + 81));
    const auto read = PtPhotoDecorateTemplateList::Read(bytes);
    EXPECT_EQ(read, t);
    EXPECT_EQ(read.list()[1].Txt(), "合影");
    EXPECT_FLOAT_EQ(read.list()[0].PosX(), -120.5f);
    EXPECT_FLOAT_EQ(read.list()[0].MirrorX(), -1.0f);
}

TEST(PtPhotoDecorateTemplateListTest, ACutArrayFailsWholeAtEveryLength) {
    const Bytes bytes = PtPhotoDecorateTemplateList::Write(TwoEntryTemplate());
    // The loop stops one short of the full size, because the whole array is valid. Every shorter
    // prefix must throw, including those that end exactly between two fields, since even an absent
    // field needs its flag byte.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(PtPhotoDecorateTemplateList::Read(cut), WireFormatError) << "length " << n;
    }
    const Bytes entry = PtPhotoDecorateTemplate::Write(FullEntry(1, "a", "b"));
    for (std::size_t n = 0; n < entry.size(); ++n) {
        const Bytes cut(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(PtPhotoDecorateTemplate::Read(cut), WireFormatError) << "entry length " << n;
    }
}

TEST(PtPhotoDecorateTemplateListTest, CountsAndLengthsAreBoundByTheBytesLeft) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The bytes FF FF FF 7F are 2147483647, and FF FF FF FF is -1. In the two-entry case a single
    // 14-byte entry of absent fields follows, so reading fails at the second length. An entry of
    // length 0 fails because it lacks its 14 flags. In the last case the entry is 3 bytes long: an
    // absent ID, a present picture name and one byte of its count. More bytes follow in the array,
    // but the entry may not borrow them.
    const Case cases[] = {
        {"a string count past the end", {1, 0xFF, 0xFF, 0xFF, 0x7F, 0x61}},
        {"a negative string count", {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"an entry count of two billion over no entries", {0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"an entry count beyond the entries present",
         {0, 0, 0, 0, 1, 2, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an entry length past the end", {0, 0, 0, 0, 1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0}},
        {"a negative entry length", {0, 0, 0, 0, 1, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0}},
        {"an empty entry", {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"an entry whose string runs past its own length",
         {0, 0, 0, 0, 1, 1, 0, 0, 0, 3, 0, 0, 0, 0, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(PtPhotoDecorateTemplateList::Read(c.bytes), WireFormatError) << c.what;
}

TEST(PtPhotoDecorateTemplateListTest, ANonPositiveCountIsAnEmptyListAndTrailingBytesAreIgnored) {
    // The list count here is -1. Unlike a negative string count, which throws, it gives a list
    // that is present and empty.
    const auto negative = PtPhotoDecorateTemplateList::Read(Bytes{0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(negative.has_list());
    EXPECT_TRUE(negative.list().empty());

    Bytes trailing = PtPhotoDecorateTemplateList::Write(TwoEntryTemplate());
    trailing.insert(trailing.end(), {0xDE, 0xAD});
    EXPECT_EQ(PtPhotoDecorateTemplateList::Read(trailing), TwoEntryTemplate());

    // An entry's length may cover bytes after its fourteen fields; they are ignored too.
    PtPhotoDecorateTemplate idOnly;
    idOnly.SetID(7);
    Bytes entry = PtPhotoDecorateTemplate::Write(idOnly);
    // The entry is now 19 bytes, one more than its fields use.
    entry.push_back(0x55);
    EXPECT_EQ(PtPhotoDecorateTemplate::Read(entry), idOnly);
}

TEST(BfsTest, NumbersAreLittleEndianSignedAndWritesGoAtThePosition) {
    Bfs bfs;
    // Widths are 2, 8 and 4 bytes, then a four-byte count before the two raw bytes: 20 in total.
    // The lowest 64-bit value plus 5 shows the low byte 05 first and the sign byte 80 last.
    bfs.WriteShort(-2);
    bfs.WriteLong(std::numeric_limits<std::int64_t>::min() + 5);
    bfs.WriteFloat(1.0f);
    bfs.WriteBytes(Bytes{9, 8});
    EXPECT_EQ(bfs.source(),
              (Bytes{0xFE, 0xFF, 0x05, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0x80, 0x3F, 2, 0, 0, 0, 9, 8}));
    // Reads and writes share one position, which stands at the end after the writes; without the
    // reset the first read would find no data.
    bfs.ResetPosition();
    EXPECT_EQ(bfs.ReadShort(), -2);
    EXPECT_EQ(bfs.ReadLong(), std::numeric_limits<std::int64_t>::min() + 5);
    EXPECT_EQ(bfs.ReadFloat(), 1.0f);
    EXPECT_EQ(bfs.ReadBytes(), (Bytes{9, 8}));
    EXPECT_THROW(bfs.ReadByte(), EndOfDataError);

    // A write in the middle overwrites in place; one past the end grows the stream.
    bfs.ResetPosition();
    bfs.WriteShort(0x0102);
    EXPECT_EQ(bfs.source().size(), 20u);
    EXPECT_EQ(bfs.source()[0], 0x02);
    // Replacing the source also rewinds. Reading the single byte moves the position to 1, so the
    // four-byte write lands wholly past the end and the stream grows to 5.
    bfs.SetSource(Bytes{0xAA});
    EXPECT_EQ(bfs.Position(), 0);
    bfs.ReadByte();
    bfs.WriteInt32(1);
    EXPECT_EQ(bfs.source(), (Bytes{0xAA, 1, 0, 0, 0}));
}

TEST(BfsTest, AFailedCountedReadLeavesThePositionWhereItWas) {
    // The count promises 5 bytes but only 2 follow. The four count bytes are given back as well,
    // so the same count can be read again as a plain number.
    Bfs bfs(Bytes{5, 0, 0, 0, 'a', 'b'});
    EXPECT_THROW(bfs.ReadString(), EndOfDataError);
    EXPECT_EQ(bfs.Position(), 0);
    EXPECT_EQ(bfs.ReadInt32(), 5);
}

}  // namespace
