// The realm's workshop desk byte for byte and its options, and the making request through the
// command against it on the loopback: the materials leave the bag and the made item arrives in
// its cell; a full bag sends nothing; a failure or short materials change nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnhanceFixture.h"
#include "base/text/LocalizationText.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/MakeViewMessage.h"
#include "features/enhance/workshop/MakeViewCommond.h"
#include "features/items/model/ItemMessage.h"
#include "realm/enhance/WorkshopDesk.h"
#include "realm/enhance/WorkshopOptions.h"
#include "realm/items/ItemDesk.h"

namespace enhance_test {
namespace {

using realm::Bytes;
using realm::WorkshopDesk;

// These ids must match the rows SetUp writes and the costs in the demo recipes, because the tests
// count the bag by them.
constexpr std::int32_t kIron = 105601;
constexpr std::int32_t kSteel = 105602;
constexpr std::int32_t kCharm = 105603;

TEST(WorkshopDeskBytes, WritesTheMakingsAnswerAndKnowsTheFixtureRecipes) {
    // 7020: result 1, bag cell 11; result 0, cell 0.
    EXPECT_EQ(WorkshopDesk::MakeAnswer(1, 11), (Bytes{0x6C, 0x1B, 0x01, 0x0B}));
    EXPECT_EQ(WorkshopDesk::MakeAnswer(0, 0), (Bytes{0x6C, 0x1B, 0x00, 0x00}));
    // The cell is a varint: 200 has its low seven bits 0x48 sent first with the continue bit,
    // giving 0xC8, and then the remaining 1. A cell below 128, such as 11, stays one byte.
    EXPECT_EQ(WorkshopDesk::MakeAnswer(1, 200), (Bytes{0x6C, 0x1B, 0x01, 0xC8, 0x01}));
    const auto recipes = WorkshopDesk::DemoRecipes();
    ASSERT_EQ(recipes.size(), 16u);
    EXPECT_EQ(recipes.at(1).made, 303011);
    EXPECT_EQ(recipes.at(1).advancedMade, 303012);
    EXPECT_EQ(recipes.at(16).made, 304081);
    EXPECT_EQ(recipes.at(9).materials, (WorkshopDesk::Cost{{kIron, 3}, {kSteel, 1}}));
}

TEST(WorkshopDeskOptions, TakeTheMaterialsAndTheFailureAndLeaveOthers) {
    const struct {
        const char* arg;
        bool taken;
    } cases[] = {{"--workshop-materials", true}, {"--make-fail", true}, {"--onekey-reply", false}};
    // One options object runs through all the cases, so the checks after the loop see what the
    // earlier arguments set together.
    realm::WorkshopOptions options;
    for (const auto& c : cases) {
        std::string arg = c.arg;
        // Take wants a mutable char*, so the literal is copied into a string that lives through
        // the call. With a count of 1 the flags cannot draw on a following value.
        char* argv[] = {arg.data()};
        int i = 0;
        std::string error;
        EXPECT_EQ(options.Take(i, 1, argv, error), c.taken) << c.arg;
        // An option that belongs to another desk is declined without an error, so an empty error
        // alone does not mean the argument was taken.
        EXPECT_TRUE(error.empty()) << c.arg;
    }
    EXPECT_TRUE(options.config.fail);
    EXPECT_EQ(options.config.materials, (WorkshopDesk::Cost{{kIron, 4}, {kSteel, 2}}));
}

// Client and desk talk over the loopback. A test calls Attach to load both sides with the same
// three stacks, then Make, then waits with FramesUntil, since answers arrive only as frames run.
class WorkshopDeskRoad : public EnhanceTest {
protected:
    void SetUp() override {
        EnhanceTest::SetUp();
        WriteTables(
            {{"NewItem",
              Records(
                  R"(<R id="105601" name="玄铁" type="1" subType="0" packTab="3" lv="1" max="999" getWay="" gemType="0" gemLv="0"/>)"
                  R"(<R id="105602" name="精钢" type="1" packTab="3" max="999"/>)"
                  R"(<R id="105603" name="打造符" type="1" packTab="3" max="999"/>)"
                  R"(<R id="303011" name="玄铁剑" type="2" subType="1" packTab="1" lv="30" max="1"/>)"
                  R"(<R id="303012" name="玄铁剑·精" type="2" subType="1" packTab="1" lv="30" max="1"/>)")}});
        capture->RegisterCommand<MakeViewCommond>(N::MAKEVIEW_CMD_EQUIP_REBUILD);
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                         &Message::MakeViewMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        // Room for 40 cells keeps the bag-full check out of the way; the three starting stacks
        // would fill a bag of 3.
        items->bagNum = 40;
    }
    // The desk takes materials from the fixture's own bag, which tests read afterwards. The wait
    // matters: a making raised before the list arrives would meet an empty client bag. A failed
    // ASSERT here leaves only this helper, not the test.
    void Attach(WorkshopDesk::Config config) {
        desk = std::make_unique<WorkshopDesk>(bag, std::move(config));
        bag.AttachTo(server);
        desk->AttachTo(server);
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(bag.Held())));
        ASSERT_TRUE(FramesUntil([&] { return items->GetParcelItemNumByID(kIron) == 3; }));
    }
    static WorkshopDesk::Config Plain() {
        return WorkshopDesk::Config{WorkshopDesk::DemoRecipes(), {}, false};
    }
    // The command reads the body by position, recipe first and then the advanced flag.
    void Make(std::int32_t recipe, std::int32_t advanced) {
        capture->SendNotification(N::MAKEVIEW_CMD_EQUIP_REBUILD, std::vector<std::int32_t>{recipe, advanced});
    }
    static std::int32_t Held(const realm::ItemDesk& desk, std::int32_t itemId) {
        return desk.BagCount(itemId);
    }

    // Three iron, one steel, one charm.
    realm::ItemDesk bag{realm::ItemDesk::Stacks({{1, kIron, 3}, {2, kSteel, 1}, {3, kCharm, 1}})};
    // Declared after the bag so that it is destroyed before the bag it works on.
    std::unique_ptr<WorkshopDesk> desk;
};

TEST_F(WorkshopDeskRoad, AnAdvancedMakingTakesEveryCostAndPutsTheAdvancedResultInTheBag) {
    Attach(Plain());
    Make(1, 1);
    const std::vector<Bytes> sent = Requests(ProtocolIn::CMD_EQUIP_REBUILD, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The length comes first, high byte first: 7 = 2 for the id, 4 for the recipe, 1 for the flag.
    // The id and the recipe are low byte first.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x00, 0x00, 0x07, 0x6C, 0x1B, 0x01, 0x00, 0x00, 0x00, 0x01}));
    // The counts below are read once without waiting, so the removals must have reached the client
    // by the time the made item shows.
    ASSERT_TRUE(FramesUntil([&] { return items->GetParcelItemNumByID(303012) == 1; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kIron), 1);
    EXPECT_EQ(items->GetParcelItemNumByID(kSteel), 0);
    EXPECT_EQ(items->GetParcelItemNumByID(kCharm), 0);
    ASSERT_EQ(desk->Requests().size(), 1u);
    EXPECT_EQ(desk->Requests()[0].recipeId, 1);
    EXPECT_EQ(desk->Requests()[0].advanced, 1);
}

TEST_F(WorkshopDeskRoad, AFullBagSendsNoRequest) {
    Attach(Plain());
    items->bagNum = 3;
    Make(1, 0);
    EXPECT_EQ(Tips().size(), 1u) << "the bag's own tip";
    items->bagNum = 40;
    // This second making acts as a fence: once recipe 2 has arrived and is the only request, the
    // refused recipe 1 is known not to be merely late.
    Make(2, 0);
    const std::vector<Bytes> sent = Requests(ProtocolIn::CMD_EQUIP_REBUILD, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x00, 0x00, 0x07, 0x6C, 0x1B, 0x02, 0x00, 0x00, 0x00, 0x00}));
    // 303021 is not held at the start either, so what this really waits for is the desk noting its
    // single request.
    ASSERT_TRUE(FramesUntil(
        [&] { return items->GetParcelItemNumByID(303021) == 0 && desk->Requests().size() == 1; }));
}

TEST_F(WorkshopDeskRoad, AScriptedFailureTipsAndTakesNothing) {
    WorkshopDesk::Config config = Plain();
    // The bag holds enough for recipe 1, so only the script can make this fail.
    config.fail = true;
    Attach(config);
    Make(1, 0);
    ASSERT_TRUE(FramesUntil([] { return !PopTips::waiting().empty(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationText::GetText("EQUIPMAKE_FAIL")});
    EXPECT_EQ(Held(bag, kIron), 3);
    EXPECT_EQ(items->GetParcelItemNumByID(303011), 0);
}

TEST_F(WorkshopDeskRoad, AnUnknownRecipeOrShortMaterialsFailAndTakeNothing) {
    Attach(Plain());
    // The demo recipes end at 16, so 99 finds none.
    Make(99, 0);
    ASSERT_TRUE(FramesUntil([] { return !PopTips::waiting().empty(); }));
    EXPECT_EQ(Held(bag, kIron), 3);
    // The first making takes two of the three iron; the second lacks one.
    Make(1, 0);
    ASSERT_TRUE(FramesUntil([&] { return items->GetParcelItemNumByID(303011) == 1; }));
    // The tip of recipe 99 is still queued; left there, it would end the next wait before the new
    // answer came.
    PopTips::ResetForTests();
    Make(1, 0);
    ASSERT_TRUE(FramesUntil([] { return !PopTips::waiting().empty(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationText::GetText("EQUIPMAKE_FAIL")});
    EXPECT_EQ(Held(bag, kIron), 1);
    // The charm is still held after a plain making; the advanced one is what uses it up.
    EXPECT_EQ(Held(bag, kCharm), 1);
    EXPECT_EQ(items->GetParcelItemNumByID(303011), 1);
}

}  // namespace
}  // namespace enhance_test
