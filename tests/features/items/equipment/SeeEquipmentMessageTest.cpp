// Another player's equipment as the decoders read it: the summary (1100) with its worn pieces'
// table rows, and one worn piece's record (1101), none while the player is offline.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "features/items/model/PlayerRoleEquipVO.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "tests/core/net/NotificationCapture.h"

namespace {

using Message::SeeEquipmentMessage;
using N = NotificationConstant;

// Each test writes a message byte by byte, hands it to a loader and judges it by the captured
// notification and the final read position. The item rows written in SetUp decide which worn ids
// are known.
class SeeEquipmentMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "see_equip_XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, and
        // folder_ can take the finished path only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        std::string error;
        // Sword and dagger share subType 1 and the robe has subType 2; these are the slot keys
        // looked up in roleEquipList. A fatal failure here makes gtest skip the test body, while
        // TearDown still runs.
        ASSERT_TRUE(WriteNormalTableRows(
            {{"NewItem", R"(<R id="201001" name="青锋剑" type="2" subType="1" quality="4"/>)"
                         R"(<R id="201002" name="峨眉刺" type="2" subType="1" quality="3"/>)"
                         R"(<R id="202001" name="布衣" type="2" subType="2" quality="2"/>)"}},
            error))
            << error;
        capture.RegisterProxy(std::make_unique<SeeEquipmentProxy>());
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(folder_);
    }

    // A 1100 body: the fixed head (role 7, "A<b>", gender 1, clan 2, level 30, fashion 0, power
    // 1000), the worn ids, then model, weapon and dress.
    static std::vector<std::uint8_t> Summary(const std::vector<std::uint8_t>& worn,
                                             const std::vector<std::uint8_t>& tail) {
        // Integers are little-endian: the role id takes eight bytes, the name has a two-byte
        // length (04 00) before its characters, and power takes eight bytes, E8 03 being 0x03E8 =
        // 1000.
        std::vector<std::uint8_t> bytes{0x07, 0,    0,   0,   0,   0,    0,    0,    0x04,
                                        0x00, 'A',  '<', 'b', '>', 0x01, 0x02, 0x1E, 0x00,
                                        0xE8, 0x03, 0,   0,   0,   0,    0,    0};
        bytes.insert(bytes.end(), worn.begin(), worn.end());
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }

    // The engine is built from the clock, so the clock is declared first; members die in reverse
    // order, which lets the capture go before the engine and the engine before the clock.
    host::ManualClock clock;
    host::Engine engine{clock};
    NotificationCapture capture{{N::SEND_TO_GET_PLAYER_EQUIP_INFO, N::SEND_TO_GET_EQUIP_DETAIL}};
    std::filesystem::path folder_;
};

// 05 00 counts five entries, since 0 and the rowless 5 take places on the wire too. An id is a
// varint, seven bits a byte, low group first: A9 A2 0C is 41 + 34*128 + 12*16384 = 201001. A -1
// takes five bytes.
TEST_F(SeeEquipmentMessageTest, TheSummaryKeepsEveryKnownPieceAndTheLaterOfOneSlot) {
    // Four ids: the sword (201001 = A9 A2 0C), 0, an id without a row (5), the dagger (201002 = AA
    // A2 0C) in the same slot, and the robe (202001 = 91 AA 0C). Model and weapon -1, dress 9.
    ByteArray msg(Summary({0x05, 0x00, 0xA9, 0xA2, 0x0C, 0x00, 0x05, 0xAA, 0xA2, 0x0C, 0x91, 0xAA, 0x0C},
                          {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x09}));
    SeeEquipmentMessage::LoadPlayerEquipInfo(msg);
    // Ending exactly at the last byte shows that the skipped ids and both five-byte -1 values were
    // consumed whole.
    EXPECT_EQ(msg.Position(), msg.Length());
    ASSERT_EQ(capture.Heard().size(), 1u);
    // The pointer form of any_cast gives null for another body type instead of throwing, so the
    // assertion below can stop the test before s is used.
    const auto* s = std::any_cast<PlayerRoleEquipVO>(&capture.Heard()[0].Body());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->playerId, 7);
    EXPECT_EQ(s->playerName, "A<b>");
    EXPECT_EQ(s->gender, 1);
    EXPECT_EQ(s->clan, 2);
    EXPECT_EQ(s->level, 30);
    EXPECT_EQ(s->power, 1000);
    EXPECT_EQ(s->modelAvatar, -1);
    EXPECT_EQ(s->weaponAvatar, -1);
    EXPECT_EQ(s->dressId, 9);
    std::vector<std::int32_t> rows;
    for (const NewItemPo* row : s->EquipPo) rows.push_back(row->id);
    // The list keeps wire order and both weapons, while 0 and 5 leave no entry; only the slot map
    // below replaces 201001 with 201002.
    EXPECT_EQ(rows, (std::vector<std::int32_t>{201001, 201002, 202001}));
    ASSERT_EQ(s->roleEquipList.size(), 2u);
    EXPECT_EQ(s->roleEquipList.at(1)->id, 201002);
    EXPECT_EQ(s->roleEquipList.at(2)->id, 202001);
}

TEST_F(SeeEquipmentMessageTest, ASummaryWithoutWornPiecesStillCarriesThePlayer) {
    // The zero count is followed at once by the tail: model 1, weapon 2, dress 0.
    ByteArray msg(Summary({0x00, 0x00}, {0x01, 0x02, 0x00}));
    SeeEquipmentMessage::LoadPlayerEquipInfo(msg);
    ASSERT_EQ(capture.Heard().size(), 1u);
    const auto* s = std::any_cast<PlayerRoleEquipVO>(&capture.Heard()[0].Body());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->playerName, "A<b>");
    EXPECT_TRUE(s->EquipPo.empty());
    EXPECT_TRUE(s->roleEquipList.empty());
    EXPECT_EQ(s->modelAvatar, 1);
}

TEST_F(SeeEquipmentMessageTest, ACutSummaryIsAReadFailureAndAnnouncesNothing) {
    // The count promises two ids but the bytes end after the first. Announcing has to wait until
    // the whole body is read, or listeners would get a half-filled player.
    std::vector<std::uint8_t> bytes = Summary({0x02, 0x00, 0xA9, 0xA2, 0x0C}, {});
    ByteArray msg(bytes);
    EXPECT_ANY_THROW(SeeEquipmentMessage::LoadPlayerEquipInfo(msg));
    EXPECT_TRUE(capture.Heard().empty());
}

TEST_F(SeeEquipmentMessageTest, AnOfflinePieceIsOneVarintAndGivesNoRecord) {
    ByteArray msg(std::vector<std::uint8_t>{0x00});
    SeeEquipmentMessage::LoadAppointEquipInfo(msg);
    EXPECT_EQ(msg.Position(), msg.Length());
    ASSERT_EQ(capture.Heard().size(), 1u);
    EXPECT_EQ(capture.Heard()[0].Name(), N::SEND_TO_GET_EQUIP_DETAIL);
    // The answer is still announced: an empty body, not a missing notification, says that there is
    // no piece.
    EXPECT_FALSE(capture.Heard()[0].Body().has_value());
}

TEST_F(SeeEquipmentMessageTest, AWornPieceReadsItsWholeDetailForm) {
    // Index 3001, enhance 1, base {1:120, 3:45}, wash {5:12}, washes 2, recasts 1, recast entries
    // (row 11, 30, x1) and (row 12, 18, x2), no unsaved recast, inscription {7:9}, inscription item
    // 0, special 0, slot level 13, gems 0, 0, 0.
    ByteArray msg(std::vector<std::uint8_t>{0xB9, 0x17, 0x01, 0x02, 0x00, 0x01, 0x78, 0x03, 0x2D,
                                            0x01, 0x00, 0x05, 0x0C, 0x02, 0x01, 0x02, 0x00, 0x0B,
                                            0x1E, 0x01, 0x0C, 0x12, 0x02, 0x00, 0x00, 0x01, 0x00,
                                            0x07, 0x09, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00});
    // B9 17 is 57 + 23*128 = 3001. Lists open with a two-byte count, so 02 00 01 78 03 2D is two
    // pairs, and the 00 00 after the recast entries is an empty list that must still be read to
    // reach the inscription.
    SeeEquipmentMessage::LoadAppointEquipInfo(msg);
    EXPECT_EQ(msg.Position(), msg.Length());
    ASSERT_EQ(capture.Heard().size(), 1u);
    const auto* handle = std::any_cast<ItemVOPtr>(&capture.Heard()[0].Body());
    ASSERT_TRUE(handle && *handle);
    const ItemVO* v = handle->get();
    EXPECT_EQ(v->index, 3001);
    EXPECT_EQ(v->enhance, 1);
    ASSERT_EQ(v->equipmentAttrList.size(), 2u);
    EXPECT_EQ(v->equipmentAttrList[1].attrKey, 3);
    EXPECT_EQ(v->equipmentAttrList[1].attrValue, 45);
    ASSERT_EQ(v->equipmentRecastAttrList.size(), 2u);
    // Recast entries keep their recast-attribute row.
    EXPECT_EQ(v->equipmentRecastAttrList[0].attrKey, 11);
    EXPECT_EQ(v->equipmentRecastAttrList[1].attrKey, 12);
    EXPECT_EQ(v->equipmentRecastAttrList[1].mul, 2);
    // Recast lines are kept by position, whatever their row.
    ASSERT_EQ(v->equipmentRecastAttrMap.size(), 2u);
    EXPECT_EQ(v->equipmentRecastAttrMap.at(0).attrKey, 11);
    EXPECT_EQ(v->equipmentRecastAttrMap.at(1).attrKey, 12);
    // These maps are keyed by the attribute number from the wire, unlike the recast map's
    // positions.
    EXPECT_EQ(v->equipmentAttrMap.at(1), 120);
    EXPECT_EQ(v->equipmentClearAttrMap.at(5), 12);
    EXPECT_EQ(v->clearCount, 2);
    EXPECT_EQ(v->recastCount, 1);
    EXPECT_EQ(v->equipSlotLv, 13);
    ASSERT_TRUE(v->equipmentGems);
    EXPECT_EQ(v->equipmentGems->Gem3Id, 0);
    ASSERT_EQ(v->equipmentInscriptionAttrList.size(), 1u);
    EXPECT_EQ(v->equipmentInscriptionAttrList[0].attrValue, 9);
}

}  // namespace
