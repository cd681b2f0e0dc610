// The realm's enhancement desk byte for byte, and the strengthening and stage requests through the
// commands and the models against it on the loopback: the materials leave the bag, the slot's
// new level comes back; a slot the bag cannot pay goes unanswered; the scripted faults are
// malformed messages that change nothing.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/AdvancedMessage.h"
#include "features/enhance/GemMessage.h"
#include "features/enhance/MakeViewMessage.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/items/getway/QuickBuyVO.h"
#include "features/items/model/ItemMessage.h"
#include "realm/enhance/EnhanceDesk.h"
#include "realm/enhance/EnhanceOptions.h"
#include "realm/items/ItemDesk.h"

namespace enhance_test {
namespace {

using realm::Bytes;
using realm::EnhanceDesk;

TEST(EnhanceDeskBytes, WritesTheSlotTheStageAndTheOneKeyMessages) {
    EnhanceDesk::Slot slot;
    slot.level = 37;
    slot.gems = {1, 600001, 0};
    // 7016: one record, slot 3, level 37, holes 1, 600001 (C1 CF 24), 0.
    EXPECT_EQ(EnhanceDesk::SlotMessage({{3, slot}}),
              (Bytes{0x68, 0x1B, 0x01, 0x00, 0x03, 0x25, 0x01, 0xC1, 0xCF, 0x24, 0x00}));
    // 16004: stage 2, 5 washes, "1,2" kept, nothing rolled.
    EXPECT_EQ(EnhanceDesk::StageMessage({{2, EnhanceDesk::Stage{5, "1,2", ""}}}),
              (Bytes{0x84, 0x3E, 0x01, 0x00, 0x02, 0x05, 0x03, 0x00, '1', ',', '2', 0x00, 0x00}));
    EXPECT_EQ(EnhanceDesk::OneKeyReply(2, 0, 1), (Bytes{0x73, 0x1B, 0x02, 0x00, 0x01}));
    // The demo's costs: one stone at level 4, two stones and a 105402 at level 12, none at the top.
    const std::vector<EnhanceDesk::Cost> costs = EnhanceDesk::DemoCosts();
    ASSERT_EQ(costs.size(), 101u);
    EXPECT_EQ(costs[4], (EnhanceDesk::Cost{{105401, 1}}));
    EXPECT_EQ(costs[12], (EnhanceDesk::Cost{{105401, 2}, {105402, 1}}));
    EXPECT_TRUE(costs[100].empty());
}

TEST(EnhanceDeskOptions, TakeTheOneKeyReplyAndTheFaultsAndRefuseOtherValues) {
    struct Case {
        std::vector<std::string> args;
        bool taken;
        bool error;
    };
    const Case cases[] = {
        {{"--onekey-reply", "2"}, true, false},
        {{"--onekey-reply", "3"}, true, true},
        {{"--enhance-fault", "slot9"}, true, false},
        {{"--enhance-fault", "stage0"}, true, false},
        {{"--enhance-fault", "bag"}, true, true},
        {{"--onekey-reply"}, true, true},
        {{"--full-bag"}, false, false},
        {{"--enhance-worn"}, true, false},
        {{"--vip-exp", "400"}, true, false},
        {{"--vip-exp", "-1"}, true, true},
        {{"--vip-exp", "4x"}, true, true},
        {{"--vip-exp"}, true, true},
        {{"--enhance-fault", "compose0"}, true, false},
        {{"--enhance-fault", "unlock0"}, true, false},
        {{"--gem-bag"}, true, false},
    };
    for (const Case& c : cases) {
        realm::EnhanceOptions options;
        std::vector<char*> argv;
        std::vector<std::string> words = c.args;
        for (std::string& word : words) argv.push_back(word.data());
        int i = 0;
        std::string error;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken) << c.args[0];
        EXPECT_EQ(!error.empty(), c.error) << c.args[0];
    }
    realm::EnhanceOptions options;
    std::string one = "--onekey-reply", two = "1", three = "--enhance-fault", four = "slot9";
    char* argv[] = {one.data(), two.data(), three.data(), four.data()};
    std::string error;
    int i = 0;
    ASSERT_TRUE(options.Take(i, 4, argv, error));
    ++i;
    ASSERT_TRUE(options.Take(i, 4, argv, error));
    EXPECT_EQ(options.config.oneKeyReply, 1);
    EXPECT_TRUE(options.config.worn.empty()) << "the role is dressed only when asked";
    std::string worn = "--enhance-worn";
    char* dress[] = {worn.data()};
    i = 0;
    ASSERT_TRUE(options.Take(i, 1, dress, error));
    ASSERT_EQ(options.config.worn.size(), 7u);
    EXPECT_EQ(options.config.worn.front().index, 3002);
    EXPECT_EQ(options.config.worn.back().itemId, 300802);
    EXPECT_TRUE(options.config.slotFault);
    EXPECT_FALSE(options.config.stageFault);
    // The VIP experience reaches the demo roles only when given.
    realm::RoleFixture roles;
    roles.vipExp = 250;
    options.Apply(roles);
    EXPECT_EQ(roles.vipExp, 250);
    std::string vip = "--vip-exp", exp = "400";
    char* grant[] = {vip.data(), exp.data()};
    i = 0;
    ASSERT_TRUE(options.Take(i, 2, grant, error));
    options.Apply(roles);
    EXPECT_EQ(roles.vipExp, 400);
}

// Three stones and no 105402 in the bag; slots at the demo's levels (4, 12, 37, 0, 0, 0, 0, 99).
std::vector<realm::ItemDesk::Item> Bag() { return realm::ItemDesk::Stacks({{1, 105401, 3}}); }

class EnhanceDeskRoad : public EnhanceTest {
protected:
    void SetUp() override {
        EnhanceTest::SetUp();
        Connect();
        const CommandManager::Registration decoders[] = {
            &Message::ItemMessage::RegisterDecoders, &Message::StrengthenViewMessage::RegisterDecoders,
            &Message::AdvancedMessage::RegisterDecoders, &Message::MakeViewMessage::RegisterDecoders,
            &Message::GemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    void Attach(EnhanceDesk::Config config) {
        desk = std::make_unique<EnhanceDesk>(bag, std::move(config));
        bag.AttachTo(server);
        desk->AttachTo(server);
        // What a role login tells, sent as the desks' role entries would.
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Bag())));
        std::vector<std::pair<std::int32_t, EnhanceDesk::Slot>> slots;
        const std::int32_t levels[] = {4, 12, 37, 0, 0, 0, 0, 99};
        for (std::int32_t i = 0; i < 8; ++i) slots.push_back({i + 1, EnhanceDesk::Slot{levels[i], {}}});
        ASSERT_TRUE(server.Send(EnhanceDesk::SlotMessage(slots)));
        ASSERT_TRUE(server.Send(EnhanceDesk::StageMessage({{1, EnhanceDesk::Stage{0, "1,2", ""}}})));
        ASSERT_TRUE(
            FramesUntil([&] { return strengthen->LevelOf(8) == 99 && advanced->List_Data.size() == 1; }));
        ASSERT_EQ(items->GetParcelItemNumByID(kStone), 3);
        Heard();
    }
    static EnhanceDesk::Config Plain() {
        EnhanceDesk::Config config;
        config.costs = EnhanceDesk::DemoCosts();
        for (std::size_t i = 0; i < 8; ++i)
            config.slots[i].level = std::array<std::int32_t, 8>{4, 12, 37, 0, 0, 0, 0, 99}[i];
        config.stages.push_back({0, "1,2", ""});
        return config;
    }
    realm::ItemDesk bag{Bag()};
    std::unique_ptr<EnhanceDesk> desk;
};

TEST_F(EnhanceDeskRoad, AStrengtheningTheBagPaysTakesTheMaterialsAndRaisesTheSlot) {
    Attach(Plain());
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] { return strengthen->LevelOf(1) == 5; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kStone), 2);
    EXPECT_EQ(Last(N::ROLE_EQUIP_SOLTCHANGED)->BodyAs<std::vector<std::int32_t>>()->front(), 1);
    // Slot 2 at level 12 needs a 105402, which the bag lacks: no answer, no change.
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::int32_t{2});
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::int32_t{4});
    ASSERT_TRUE(FramesUntil([&] { return strengthen->LevelOf(4) == 1; }));
    EXPECT_EQ(strengthen->LevelOf(2), 12);
    EXPECT_EQ(items->GetParcelItemNumByID(kStone), 1);
    const std::vector<EnhanceDesk::Request> asked = desk->Requests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].commandId, ProtocolIn::CMD_EQUIP_SLOT_ENHANCE);
    EXPECT_EQ(asked[1].value, 2);
}

TEST_F(EnhanceDeskRoad, TheOneKeyStrengtheningRaisesEverySlotTheBagPaysOnce) {
    Attach(Plain());
    strengthen->RequestOneKeyReinforce();
    // Slot 1 (one stone), then slots 4 to 7 at level 0 (one stone each) until the three run out.
    ASSERT_TRUE(FramesUntil([&] { return strengthen->LevelOf(5) == 1; }));
    EXPECT_EQ(strengthen->LevelOf(1), 5);
    EXPECT_EQ(strengthen->LevelOf(4), 1);
    EXPECT_EQ(strengthen->LevelOf(6), 0);
    EXPECT_EQ(*Last(N::ROLE_EQUIP_SOLTCHANGED)->BodyAs<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{1, 4, 5}));
    ASSERT_TRUE(FramesUntil([&] { return items->GetParcelItemNumByID(kStone) == 0; }));
    // Nothing left to pay: the reply says materials are short, and one stone is offered for slot 1.
    Heard();
    strengthen->RequestOneKeyReinforce();
    ASSERT_TRUE(FramesUntil([&] { return Last(N::SHOW_QUICK_BUY_VIEW) != nullptr; }));
    EXPECT_EQ(Last(N::SHOW_QUICK_BUY_VIEW)->BodyAs<QuickBuyVO>()->buyItemId, kStone);
}

TEST_F(EnhanceDeskRoad, StagesAreActivatedWashedAndTheirWashKept) {
    Attach(Plain());
    capture->SendNotification(N::ADVANCED_CMD_STAGE_ACTIVE, std::int32_t{2});
    ASSERT_TRUE(FramesUntil([&] { return advanced->List_Data.size() == 2; }));
    capture->SendNotification(N::ADVANCED_CMD_STAGE_WASH, std::int32_t{2});
    ASSERT_TRUE(FramesUntil([&] { return advanced->List_Data[1].mCount == 1; }));
    EXPECT_EQ(advanced->List_Data[1].mTempAttr.size(), 2u);
    capture->SendNotification(N::ADVANCED_CMD_STAGE_WASH_SAVE, std::int32_t{2});
    ASSERT_TRUE(FramesUntil([&] { return advanced->List_Data[1].mTempAttr.empty(); }));
    EXPECT_EQ(advanced->List_Data[1].mOldAttr.front().id, 3);
    EXPECT_EQ(Heard().back(), N::ADVANCED_CMD_STAGE_INFO);
}

TEST_F(EnhanceDeskRoad, TheScriptedFaultsAreMalformedMessagesThatChangeNothing) {
    EnhanceDesk::Config config = Plain();
    config.slotFault = true;
    config.stageFault = true;
    Attach(config);
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::int32_t{1});
    capture->SendNotification(N::ADVANCED_CMD_STAGE_ACTIVE, std::int32_t{2});
    // The server answers in order: once the wash of stage 1 is back, both faults have come and
    // been refused (a slot 9 after slot 1 at level 4 again, a stage 0).
    capture->SendNotification(N::ADVANCED_CMD_STAGE_WASH, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] { return advanced->List_Data[0].mCount == 1; }));
    EXPECT_EQ(strengthen->LevelOf(1), 4);
    EXPECT_EQ(advanced->List_Data.size(), 1u);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ADVANCED_CMD_STAGE_INFO});
}

}  // namespace
}  // namespace enhance_test
