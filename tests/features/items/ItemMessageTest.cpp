#include <gtest/gtest.h>

#include <vector>

#include "core/wire/ByteArray.h"
#include "features/items/model/ItemMessage.h"
#include "ui/tips/PopTips.h"

namespace {

// 7005 before any world scene runs: the gain is dropped unread, and nothing is tipped.
TEST(ItemMessageTest, AGainBeforeTheWorldSceneIsDroppedUnread) {
    ByteArray msg(std::vector<std::uint8_t>{0x03, 0x01});
    Message::ItemMessage::GetItem(msg);
    EXPECT_EQ(msg.Position(), 0);
    EXPECT_TRUE(PopTips::waiting().empty());
}

// The record's wire form: the cell's index and the count, each a varint.
TEST(ItemMessageTest, TheGainRecordIsTwoVarints) {
    ByteArray msg(std::vector<std::uint8_t>{0xE9, 0x07, 0x02});
    const Message::ItemGetRecord record = Message::ItemGetRecord::Read(msg);
    EXPECT_EQ(record.index, 1001);
    EXPECT_EQ(record.count, 2);
}

}  // namespace
