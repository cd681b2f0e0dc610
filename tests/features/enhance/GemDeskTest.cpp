// The realm's gem requests against the client's gem commands on the loopback: a gem goes from the
// bag into an open hole and back, a compose takes three gems for one of the next level, a quick
// compose takes bag gems, charges the bought ones in copper and raises the socketed gem, a hole
// opens for 20000 copper; refusals and the scripted faults answer result 0 and change nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/GemMessage.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/items/model/ItemMessage.h"
#include "realm/enhance/EnhanceDesk.h"
#include "realm/items/ItemDesk.h"

namespace enhance_test {
namespace gem_desk_test {
namespace {

using realm::Bytes;
using realm::EnhanceDesk;

constexpr std::int32_t kRed1 = 600001;
constexpr std::int32_t kRed2 = 600002;
constexpr std::int32_t kRed3 = 600003;

TEST(GemDeskBytes, TheReplyIsTheCommandAndOneResultByteAndTheDemoChainsHoldTheirRules) {
    EXPECT_EQ(EnhanceDesk::GemReply(7064, 0), (Bytes{0x98, 0x1B, 0x00}));
    EXPECT_EQ(EnhanceDesk::GemReply(7062, 1), (Bytes{0x96, 0x1B, 0x01}));
    const auto recipes = EnhanceDesk::DemoGemRecipes();
    EXPECT_EQ(recipes.size(), 4u * 14u + 1u);
    EXPECT_EQ(recipes.at(1).input, kRed1);
    EXPECT_EQ(recipes.at(1).made, kRed2);
    EXPECT_EQ(recipes.at(314).made, 600315);
    EXPECT_EQ(recipes.at(401).material, 105401);
    EXPECT_EQ(recipes.at(401).materialCount, 2);
    EXPECT_EQ(EnhanceDesk::DemoGemPrices().at(EnhanceDesk::GemId(3, 2)), 3000);
}

class GemDeskRoad : public EnhanceTest {
protected:
    void SetUp() override {
        EnhanceTest::SetUp();
        std::string rows;
        for (int level = 1; level <= 3; ++level)
            rows += "<R id=\"60000" + std::to_string(level) +
                    "\" name=\"红\" type=\"1\" subType=\"17\" packTab=\"3\" "
                    "max=\"999\" gemType=\"1\" gemLv=\"" +
                    std::to_string(level) + "\"/>";
        WriteTables({{"NewItem", Records(rows)}});
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                         &Message::StrengthenViewMessage::RegisterDecoders,
                                                         &Message::GemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // Slot 1 with hole 1 open and empty, hole 2 holding a level-1 gem, hole 3 locked; the bag holds
    // four level-1 gems; the role 5000 copper unless told otherwise.
    void Attach(EnhanceDesk::Config config) {
        for (std::size_t i = 0; i < 8; ++i) config.slots[i].gems = {1, 0, 0};
        config.slots[0].gems = {1, kRed1, 0};
        if (!config.copper) config.copper = 5000;
        config.gemRecipes = EnhanceDesk::DemoGemRecipes();
        config.gemPrices = EnhanceDesk::DemoGemPrices();
        desk = std::make_unique<EnhanceDesk>(bag, config);
        bag.AttachTo(server);
        desk->AttachTo(server);
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(realm::ItemDesk::Stacks({{1, kRed1, 4}}))));
        std::vector<std::pair<std::int32_t, EnhanceDesk::Slot>> slots;
        for (std::int32_t i = 0; i < 8; ++i)
            slots.push_back({i + 1, config.slots[static_cast<std::size_t>(i)]});
        ASSERT_TRUE(server.Send(EnhanceDesk::SlotMessage(slots)));
        ASSERT_TRUE(FramesUntil([&] { return gems->gemList[0].Gem2Id == kRed1 && Bag(kRed1) == 4; }));
        Heard();
    }
    std::int32_t Bag(std::int32_t itemId) const { return items->GetParcelItemNumByID(itemId); }
    bool HeardNow(const std::string& name) { return Last(name) != nullptr; }

    realm::ItemDesk bag{realm::ItemDesk::Stacks({{1, kRed1, 4}})};
    std::unique_ptr<EnhanceDesk> desk;
};

TEST_F(GemDeskRoad, AGemGoesIntoAnOpenHoleAndBackIntoTheBag) {
    Attach({});
    capture->SendNotification(N::SEND_SETGEM, GemAgreement{1, 1, kRed1});
    ASSERT_TRUE(FramesUntil([&] { return gems->gemList[0].Gem1Id == kRed1; }));
    ASSERT_TRUE(FramesUntil([&] { return Bag(kRed1) == 3; }));
    // A locked hole takes no gem: result 0, nothing moves.
    capture->SendNotification(N::SEND_SETGEM, GemAgreement{1, 3, kRed1});
    capture->SendNotification(N::SEND_REMOVEGEM, GemAgreement{1, 2, 0});
    ASSERT_TRUE(FramesUntil([&] { return gems->gemList[0].Gem2Id == GemVO::kEmpty && Bag(kRed1) == 4; }));
    EXPECT_EQ(gems->gemList[0].Gem3Id, GemVO::kClosed);
    EXPECT_TRUE(HeardNow(N::GEMSYNTHESISRESULT));
    const std::vector<EnhanceDesk::Request> asked = desk->Requests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].commandId, ProtocolIn::CMD_GEM_REMOVE);
}

TEST_F(GemDeskRoad, AComposeTakesThreeGemsForOneOfTheNextLevelAndItsFaultTips) {
    Attach({});
    capture->SendNotification(N::SEND_SYNTHESISGEM, GemAgreement{1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return Bag(kRed2) == 1; }));
    EXPECT_EQ(Bag(kRed1), 1);
    ASSERT_TRUE(FramesUntil([&] { return HeardNow(N::GEMSYNTHESISRESULT); }));
    // The bag cannot pay a second one: refused with the tip, the bag as it was.
    capture->SendNotification(N::SEND_SYNTHESISGEM, GemAgreement{1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return !Tips().empty(); }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"合成失败！"}));
    EXPECT_EQ(Bag(kRed1), 1);
}

TEST_F(GemDeskRoad, TheScriptedFaultsAnswerResultZero) {
    EnhanceDesk::Config config;
    config.composeFault = true;
    config.unlockFault = true;
    config.copper = 50000;
    Attach(config);
    capture->SendNotification(N::SEND_SYNTHESISGEM, GemAgreement{1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return !Tips().empty(); }));
    EXPECT_EQ(Bag(kRed1), 4);
    capture->SendNotification(N::SEND_GEMUNLOCK, GemAgreement{1, 3, 0});
    // A failed opening still refreshes the listeners, without a tip of its own.
    ASSERT_TRUE(FramesUntil([&] { return HeardNow(N::UPDATE_ROELGEM_ITEM); }));
    EXPECT_EQ(gems->gemList[0].Gem3Id, GemVO::kClosed);
    EXPECT_EQ(desk->Copper(), 50000);
}

TEST_F(GemDeskRoad, OpeningAHoleChargesTwentyThousandCopperOrIsRefused) {
    Attach({});
    capture->SendNotification(N::SEND_GEMUNLOCK, GemAgreement{1, 3, 0});
    ASSERT_TRUE(FramesUntil([&] { return HeardNow(N::UPDATE_ROELGEM_ITEM); }));
    EXPECT_EQ(gems->gemList[0].Gem3Id, GemVO::kClosed) << "5000 copper do not open a hole";
    desk->CreditCopper(15000);
    capture->SendNotification(N::SEND_GEMUNLOCK, GemAgreement{1, 3, 0});
    ASSERT_TRUE(FramesUntil([&] { return gems->gemList[0].Gem3Id == GemVO::kEmpty; }));
    EXPECT_EQ(desk->Copper(), 0);
}

TEST_F(GemDeskRoad, AQuickComposeUsesBagGemsBuysTheRestAndRaisesTheSocketedGem) {
    Attach({});
    // The gem in hole 2 (level 1) to level 3: nine worth; the hole's own, four from the bag and
    // four bought (one level-1 at 1000, one level-2 at 3000).
    SendGemQuickSysnthesisData data;
    data.UseGemList = {{kRed1, 4}};
    data.useGemsize = 1;
    data.BuyGemList = {{kRed1, 1}, {kRed2, 1}};
    data.buyGemsize = 2;
    data.targetItemID = kRed3;
    data.equipSlotIdx = 1;
    data.gemIdx = 2;
    capture->SendNotification(N::SEND_QUICKSYNTHESISGEM, data);
    ASSERT_TRUE(FramesUntil([&] { return gems->gemList[0].Gem2Id == kRed3; }));
    ASSERT_TRUE(FramesUntil([&] { return Bag(kRed1) == 0; }));
    EXPECT_EQ(desk->Copper(), 1000);
    ASSERT_TRUE(FramesUntil([&] { return HeardNow(N::GEMQUICKSYNTHESISRESULT); }));
    Heard();
    // The same purchases again cost more than is left: refused, nothing changes.
    data.UseGemList.clear();
    data.useGemsize = 0;
    capture->SendNotification(N::SEND_QUICKSYNTHESISGEM, data);
    ASSERT_TRUE(FramesUntil([&] { return HeardNow(N::GEMQUICKSYNTHESISRESULT); }));
    EXPECT_EQ(desk->Copper(), 1000);
    EXPECT_EQ(gems->gemList[0].Gem2Id, kRed3);
}

}  // namespace
}  // namespace gem_desk_test
}  // namespace enhance_test
