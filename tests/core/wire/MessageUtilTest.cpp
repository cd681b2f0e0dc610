/*
 * Pins how MessageUtil reads optional lists and single records from a ByteArray, by feeding it hex
 * images and checking both the values and the position left behind. Lists open with a
 * little-endian 16-bit count, where -1 means no list and the other negative counts tried here mean
 * an empty one. A single record has no count: its presence is told from its first varint, which is
 * then read again as a field.
 */
#include "core/wire/MessageUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/wire/WireBytes.h"
#include "core/wire/WireErrors.h"
#include "core/wire/WireRecords.h"

namespace {

// A record with a text, read without the IReadable base.
struct Named {
    std::int32_t id = 0;
    std::string name;
    void ReadFromByteArray(ByteArray& bytes) {
        id = bytes.ReadVarint32();
        name = bytes.ReadString();
    }
};

TEST(MessageUtilList, CountsSelectNoListEmptyOrRecords) {
    ByteArray none(hex("FF FF 05"));
    EXPECT_FALSE(MessageUtil::ReadIReadableList<WireIdNumber>(none).has_value());
    EXPECT_EQ(none.Position(), 2);

    // As counts these are 0, -2 and -32768. Unlike FF FF, which is -1, they give a list that is
    // present but empty.
    for (const char* count : {"00 00", "FE FF", "00 80"}) {
        ByteArray empty(hex(count));
        auto list = MessageUtil::ReadIReadableList<WireIdNumber>(empty);
        ASSERT_TRUE(list.has_value()) << count;
        EXPECT_TRUE(list->empty()) << count;
    }

    // Count 2, then the records 01 | 0A and 96 01 | FF FF FF FF 0F. 96 01 is 0x16 + 1 * 128 = 150,
    // and the five-byte varint sets all 32 bits, which is -1.
    ByteArray two(hex("02 00 01 0A 96 01 FF FF FF FF 0F"));
    auto list = MessageUtil::ReadIReadableList<WireIdNumber>(two);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].id, 1);
    EXPECT_EQ((*list)[0].number, 10);
    EXPECT_EQ((*list)[1].id, 150);
    EXPECT_EQ((*list)[1].number, -1);
    EXPECT_EQ(two.BytesLeft(), 0u);
}

TEST(MessageUtilList, RecordsMayReadTextsAndAShortMessageFails) {
    ByteArray in(hex("01 00 07 06 00 E5 B8 AE E4 BC 9A"));
    auto list = MessageUtil::ReadIReadableList<Named>(in);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->at(0).name, "帮会");

    // A count far beyond the data fails on the first missing byte instead of allocating for it.
    ByteArray shortMessage(hex("FF 7F 01 02"));
    // FF 7F is a count of 32767; 01 02 fills one record and the second finds no id.
    EXPECT_THROW(MessageUtil::ReadIReadableList<WireIdNumber>(shortMessage), EndOfDataError);
}

TEST(MessageUtilIntegerList, ReadsVarints) {
    ByteArray none(hex("FF FF"));
    EXPECT_FALSE(MessageUtil::ReadIntegerList(none).has_value());

    // Here -1 is a ten-byte varint, 9 * 7 + 1 = 64 bits, read into a 32-bit element.
    ByteArray three(hex("03 00 00 96 01 FF FF FF FF FF FF FF FF FF 01"));
    EXPECT_EQ(MessageUtil::ReadIntegerList(three), (std::vector<std::int32_t>{0, 150, -1}));

    ByteArray negative(hex("F0 FF 01"));
    EXPECT_EQ(MessageUtil::ReadIntegerList(negative), std::vector<std::int32_t>{});
    EXPECT_EQ(negative.Position(), 2);
}

TEST(MessageUtilObject, ZeroMarksAnAbsentRecordAndAnythingElseIsItsFirstField) {
    ByteArray absent(hex("00 09"));
    EXPECT_FALSE(MessageUtil::ReadIReadableObject<WireIdNumber>(absent).has_value());
    EXPECT_EQ(absent.Position(), 1);

    ByteArray present(hex("07 03 09"));
    auto record = MessageUtil::ReadIReadableObject<WireIdNumber>(present);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->id, 7);
    EXPECT_EQ(record->number, 3);
    EXPECT_EQ(present.Position(), 2);

    // The marker is a varint, so a long one is read whole before the record re-reads it.
    ByteArray wide(hex("96 01 05"));
    // Stepping back one byte instead of two would start the record at 01 and give id 1.
    auto named = MessageUtil::ReadIReadableObject<WireIdNumber>(wide);
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->id, 150);
    EXPECT_EQ(named->number, 5);
}

}  // namespace
