// The slot message read from literal bytes: what the slot and gem models keep and what they raise,
// the awakening table, the red-point rule and the one-key strengthening's reply.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "EnhanceFixture.h"
#include "core/wire/WireErrors.h"
#include "features/enhance/MakeViewMessage.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/items/getway/QuickBuyVO.h"

namespace enhance_test {
namespace {

using Message::MakeViewMessage;
using Message::StrengthenViewMessage;

// 7016 with eight slots: the levels given, no gems.
std::vector<std::uint8_t> EightSlots(const std::vector<std::uint8_t>& levels) {
    std::vector<std::uint8_t> bytes{0x08, 0x00};
    for (std::uint8_t slot = 1; slot <= 8; ++slot) {
        bytes.insert(bytes.end(), {slot, levels[slot - 1], 0x00, 0x00, 0x00});
    }
    return bytes;
}

TEST_F(EnhanceTest, TheFirstSlotMessageSetsEveryLevelAndRaisesTheFourNotificationsInOrder) {
    // Before any message: eight slots at level 0 once the tables are built.
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots({4, 12, 37, 0, 0, 0, 0, 100}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::STRENGTHEN_GET_EQUIP_SLOT_ENHANCE, N::STRENGTHREDPOINT,
                                                 N::UPDATE_ROELGEM_ITEM, N::ROLE_EQUIP_SOLTCHANGED}));
    EXPECT_EQ(strengthen->Dic_Slot_LV,
              (std::map<std::int32_t, std::int32_t>{{1, 4}, {2, 12}, {3, 37}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 100}}));
    // Level 37 is stage 7, step 2; the top level 100 is stage 20, step 0.
    EXPECT_EQ(StrengthenViewProxy::Stage(37), 7);
    EXPECT_EQ(StrengthenViewProxy::Step(37), 2);
    EXPECT_EQ(StrengthenViewProxy::Stage(100), 20);
    EXPECT_EQ(StrengthenViewProxy::Step(100), 0);
}

TEST_F(EnhanceTest, SlotMessagesThatChangeNothingRaiseNothing) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots({4, 12, 37, 0, 0, 0, 0, 100}));
    Heard();
    const Case cases[] = {
        {"count 0", {0x00, 0x00}},
        {"a negative count", {0xFF, 0xFF}},
        {"the known levels again", EightSlots({4, 12, 37, 0, 0, 0, 0, 100})},
        {"one known slot", {0x01, 0x00, 0x03, 0x25, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        Feed(&StrengthenViewMessage::OnResponseEquipSlot, c.bytes);
        EXPECT_TRUE(Heard().empty()) << c.what;
    }
}

TEST_F(EnhanceTest, AGemOnlyChangeRaisesAllFourWithAnEmptySlotList) {
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots({4, 12, 37, 0, 0, 0, 0, 100}));
    Heard();
    // Slot 1, level 4 as before; holes: open and empty, the gem 600001 (varint C1 CF 24), locked.
    const GemVO* held = gems->getGemVOByType(1);
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x01, 0x04, 0x01, 0xC1, 0xCF, 0x24, 0x00});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::STRENGTHEN_GET_EQUIP_SLOT_ENHANCE, N::STRENGTHREDPOINT,
                                                 N::UPDATE_ROELGEM_ITEM, N::ROLE_EQUIP_SOLTCHANGED}));
    // The list object stays; its entry is replaced.
    EXPECT_EQ(gems->getGemVOByType(1), held);
    EXPECT_EQ(held->Gem1Id, GemVO::kEmpty);
    EXPECT_EQ(held->Gem2Id, kGem);
    EXPECT_EQ(held->Gem3Id, GemVO::kClosed);
    EXPECT_EQ(gems->allGemLevel(), 1);
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x01, 0x05, 0x01, 0xC1, 0xCF, 0x24, 0x00});
    const host::Notification* changed = Last(N::ROLE_EQUIP_SOLTCHANGED);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(*changed->BodyAs<std::vector<std::int32_t>>(), std::vector<std::int32_t>{1});
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x02, 0x0C, 0x02, 0x00, 0x00});
    changed = Last(N::ROLE_EQUIP_SOLTCHANGED);
    ASSERT_NE(changed, nullptr);
    EXPECT_TRUE(changed->BodyAs<std::vector<std::int32_t>>()->empty());
    // The level map handed out is the model's own.
    const host::Notification* levels = Last(N::STRENGTHEN_GET_EQUIP_SLOT_ENHANCE);
    ASSERT_NE(levels, nullptr);
    using Levels = std::map<std::int32_t, std::int32_t>;
    EXPECT_EQ(*levels->BodyAs<Levels*>(), &strengthen->Dic_Slot_LV);
    // A logout puts every hole back; the levels stay with the slots.
    gems->Reset();
    strengthen->Reset();
    EXPECT_EQ(gems->allGemLevel(), 0);
    EXPECT_EQ(strengthen->LevelOf(1), 5);
}

TEST_F(EnhanceTest, ASlotOutsideOneToEightMakesTheWholeMessageMalformedAndChangesNothing) {
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots({4, 12, 37, 0, 0, 0, 0, 100}));
    Heard();
    // Slot 1 to level 9 with a gem, then slot 9: nothing of it is applied.
    EXPECT_THROW(Feed(&StrengthenViewMessage::OnResponseEquipSlot,
                      {0x02, 0x00, 0x01, 0x09, 0x02, 0x00, 0x00, 0x09, 0x01, 0x00, 0x00, 0x00}),
                 WireFormatError);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(strengthen->LevelOf(1), 4);
    EXPECT_EQ(gems->getGemVOByType(1)->Gem1Id, 0);
    EXPECT_THROW(Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}),
                 WireFormatError);
    EXPECT_EQ(strengthen->Dic_Slot_LV.count(0), 0u);
    // A message cut short changes nothing either.
    EXPECT_THROW(Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x02, 0x00, 0x01, 0x09, 0x00, 0x00, 0x00}),
                 WireFormatError);
    EXPECT_EQ(strengthen->LevelOf(1), 4);
}

TEST_F(EnhanceTest, TheAwakeningTableHasOneEntryPerStageActiveOnceTheSlotReachedIt) {
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots({10, 0, 0, 0, 0, 0, 0, 0}));
    const auto* slot1 = StrengthenViewProxy::GetAwakeAttr(1);
    ASSERT_NE(slot1, nullptr);
    ASSERT_EQ(slot1->size(), 20u);
    EXPECT_EQ((*slot1)[0], (StrengthenViewProxy::AttrPair{1, 11}));   // level 5
    EXPECT_EQ((*slot1)[19], (StrengthenViewProxy::AttrPair{1, 201})); // level 100
    EXPECT_EQ((*StrengthenViewProxy::GetAwakeAttr(6))[1], (StrengthenViewProxy::AttrPair{2, 26}));
    EXPECT_EQ(StrengthenViewProxy::GetAwakeAttr(0), nullptr);
    EXPECT_EQ(StrengthenViewProxy::GetAwakeAttr(9), nullptr);
    // At level 10, entries 0 and 1 are active and entry 2 is not.
    const std::int32_t stage = StrengthenViewProxy::Stage(strengthen->LevelOf(1));
    EXPECT_TRUE(stage > 0);
    EXPECT_TRUE(stage > 1);
    EXPECT_FALSE(stage > 2);
}

TEST_F(EnhanceTest, TheRedPointLightsForTheFirstSlotTheBagCanPayBelowTheTop) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> levels;
        std::int32_t stones;
        std::int32_t crystals;
        bool red;
    };
    const Case cases[] = {
        {"nothing in the bag", {4, 4, 4, 4, 4, 4, 4, 4}, 0, 0, false},
        {"a stone pays level 4", {4, 100, 100, 100, 100, 100, 100, 100}, 1, 0, true},
        {"level 5 needs the crystal too", {5, 100, 100, 100, 100, 100, 100, 100}, 1, 0, false},
        {"both pay level 5", {5, 100, 100, 100, 100, 100, 100, 100}, 1, 1, true},
        {"level 37 needs four stones", {37, 100, 100, 100, 100, 100, 100, 100}, 3, 1, false},
        {"every slot at the top, all materials held", {100, 100, 100, 100, 100, 100, 100, 100}, 99, 99, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        bagCell_ = 0;
        if (c.stones) Hold(kStone, c.stones);
        if (c.crystals) Hold(kCrystal, c.crystals);
        Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots(c.levels));
        const host::Notification* red = Last(N::STRENGTHREDPOINT);
        ASSERT_NE(red, nullptr) << c.what;
        EXPECT_EQ(*red->BodyAs<bool>(), c.red) << c.what;
        EXPECT_EQ(strengthen->ShowRedPoint(), c.red) << c.what;
    }
}

TEST_F(EnhanceTest, ALevelTheTableLacksEndsTheRedPointScan) {
    Hold(kStone, 10);
    Hold(kCrystal, 10);
    // Slot 1 at level 120 (no row) stops the scan before the payable slot 2.
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x02, 0x00, 0x01, 0x78, 0x00, 0x00, 0x00, 0x02, 0x04, 0x00,
                                                       0x00, 0x00});
    EXPECT_FALSE(strengthen->ShowRedPoint());
}

TEST_F(EnhanceTest, TheOneKeyReplyTipsAtTheLimitAndOffersTheFirstShortMaterial) {
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, EightSlots({4, 12, 37, 0, 0, 0, 0, 100}));
    Hold(kStone, 2);
    Heard();
    // Result 1: the tip only.
    Feed(&MakeViewMessage::OneKeyReinforce, {0x01, 0x00, 0x01});
    EXPECT_EQ(Tips(), std::vector<std::string>{"等级已达上限"});
    EXPECT_TRUE(Heard().empty());
    // Result 2 with a code other than 0, or a slot the model lacks: nothing.
    Feed(&MakeViewMessage::OneKeyReinforce, {0x02, 0x01, 0x02});
    Feed(&MakeViewMessage::OneKeyReinforce, {0x02, 0x00, 0x09});
    Feed(&MakeViewMessage::OneKeyReinforce, {0x03, 0x00, 0x02});
    EXPECT_TRUE(Heard().empty());
    // Slot 2 at level 12: two stones are held, the crystal is short: one unit of it is offered.
    Feed(&MakeViewMessage::OneKeyReinforce, {0x02, 0x00, 0x02});
    const host::Notification* offer = Last(N::SHOW_QUICK_BUY_VIEW);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->BodyAs<QuickBuyVO>()->buyItemId, kCrystal);
    EXPECT_EQ(offer->BodyAs<QuickBuyVO>()->buyNum, 1);
    EXPECT_EQ(offer->BodyAs<QuickBuyVO>()->getWaysId, (std::vector<std::int32_t>{7, 8}));
    Heard();
    // Slot 1 at level 4 is paid: nothing is offered.
    Feed(&MakeViewMessage::OneKeyReinforce, {0x02, 0x00, 0x01});
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace enhance_test
