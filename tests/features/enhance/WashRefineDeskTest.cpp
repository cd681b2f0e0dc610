// The realm's workshop desk through the client's commands, decoders and item model on the
// loopback: a wash rolls lines onto the item record and its keeping makes them the base lines, a
// wash without its stone or a keeping with nothing rolled is answered with result 0; the refines
// play the scripted outcomes; the options read the outcomes and refuse other words.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/workshop/RefineCommond.h"
#include "features/enhance/workshop/RefineMessage.h"
#include "features/enhance/workshop/WashEquipViewCommand.h"
#include "features/enhance/workshop/WashEquipViewMessage.h"
#include "features/items/model/ItemMessage.h"
#include "host/mvc/Mediator.h"
#include "realm/enhance/WashRefineDesk.h"
#include "realm/enhance/WashRefineOptions.h"
#include "realm/items/ItemDesk.h"

namespace enhance_test {
namespace {

using realm::WashRefineDesk;

// The id of the one equipment row that SetUp writes into NewItem; the swords of Held carry it, so
// the two must change together.
constexpr std::int32_t kSword = 310001;

// Hears the washing replies.
class WashReplies : public host::Mediator {
public:
    WashReplies() : host::Mediator("WashReplies") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::WASHEQUIPVIEW_GET_EQUIP_REMAKE, N::WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE};
    }
    void HandleNotification(const host::Notification& notification) override {
        // A body of another type is skipped, so it would show up as a wait for the next reply that
        // runs out, not as an empty entry.
        if (const auto* body = notification.BodyAs<std::vector<std::int32_t>>()) replies.push_back(*body);
    }
    std::vector<std::vector<std::int32_t>> replies;
};

// Drives the desk from the client's side: a notification runs a command, the desk answers over the
// loopback, and the decoders change the item model and raise the replies that the tests read.
class WashRefineDeskRoad : public EnhanceTest {
protected:
    void SetUp() override {
        EnhanceTest::SetUp();
        WriteTables(
            {{"NewItem",
              Records(
                  R"(<R id="105404" name="洗练石" type="1" packTab="3" lv="1" max="999"/>)"
                  R"(<R id="105405" name="重铸石" type="1" packTab="3" lv="1" max="999"/>)"
                  R"(<R id="105406" name="护符" type="1" packTab="3" lv="1" max="999"/>)"
                  R"(<R id="310001" name="剑" type="2" subType="1" packTab="1" lv="60" quality="4" max="1"/>)")}});
        // Washing and recasting, with their two savings, share one command class under four names;
        // the refine has its own command.
        for (const char* name : {N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE, N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE_SAVE,
                                 N::WASHEQUIPVIEW_CMD_EQUIP_RECAST, N::WASHEQUIPVIEW_CMD_EQUIP_RECAST_SAVE})
            capture->RegisterCommand<WashEquipViewCommand>(name);
        capture->RegisterCommand<RefineCommond>(N::CMD_ITEM_REFINE_IN);
        capture->RegisterMediator(std::make_unique<WashReplies>());
        // The registration took the ownership, so this pointer only borrows the mediator for
        // reading its replies.
        replies = dynamic_cast<WashReplies*>(capture->RetrieveMediator("WashReplies"));
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                         &Message::WashEquipViewMessage::RegisterDecoders,
                                                         &Message::RefineMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // One piece of each material in cells 1 to 3, then five equal swords. The sword in 3001 is the
    // one worked on and starts at refine level 1; those in 5 to 8 are at level 0 and serve as
    // sacrifices.
    static std::vector<realm::ItemDesk::Item> Held() {
        std::vector<realm::ItemDesk::Item> held =
            realm::ItemDesk::Stacks({{1, 105404, 1}, {2, 105405, 1}, {3, 105406, 1}});
        for (const std::int32_t cell : {3001, 5, 6, 7, 8}) {
            realm::ItemDesk::Item sword;
            sword.index = cell;
            sword.itemId = kSword;
            sword.num = 1;
            sword.type = 2;
            sword.slot = 1;
            sword.refineLv = cell == 3001 ? 1 : 0;
            sword.attributes = {{1, 100, 0}, {2, 50, 0}};
            held.push_back(sword);
        }
        return held;
    }
    // Call it first in a test, after SetUp has connected the client. The config is the test's
    // script for the desk.
    void Attach(WashRefineDesk::Config config) {
        desk = std::make_unique<WashRefineDesk>(bag, std::move(config));
        desk->AttachTo(server);
        bag.AttachTo(server);
        // The client is sent the same Held() list that the bag was built from, so both sides start
        // from equal records.
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Held())));
        // Cells 3001 and 8 are the first and the last sword of Held; with both present the client
        // has the list, and Sword() can be dereferenced.
        ASSERT_TRUE(FramesUntil([&] { return items->GetItemByIndex(3001) && items->GetItemByIndex(8); }));
    }
    ItemVOPtr Sword() const { return items->GetItemByIndex(3001); }

    // Declared before desk, which is built over it, so that it is destroyed after the desk.
    realm::ItemDesk bag{Held()};
    std::unique_ptr<WashRefineDesk> desk;
    WashReplies* replies = nullptr;
};

TEST_F(WashRefineDeskRoad, AWashRollsOntoTheRecordItsKeepingReplacesTheLinesAndRefusalsAnswerZero) {
    Attach({});
    capture->SendNotification(N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE, std::int32_t{3001});
    ASSERT_TRUE(FramesUntil([&] { return replies->replies.size() == 1; }));
    EXPECT_EQ(replies->replies[0], (std::vector<std::int32_t>{1, 3001}));
    // A copy, because the keeping empties the record's rolled list and the later checks still need
    // these lines. The default config rolls 100 to 90 and 50 to 55.
    const std::vector<EquipmentAttributeVO> rolled = Sword()->equipmentClearAttrList;
    EXPECT_EQ(rolled, (std::vector<EquipmentAttributeVO>{{1, 90, 0}, {2, 55, 0}}));
    EXPECT_EQ(Sword()->clearCount, 1);
    EXPECT_EQ(items->GetParcelItemNumByID(105404), 0);
    // The stone is gone: the next wash is refused and the record stays.
    capture->SendNotification(N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE, std::int32_t{3001});
    ASSERT_TRUE(FramesUntil([&] { return replies->replies.size() == 2; }));
    EXPECT_EQ(replies->replies[1], (std::vector<std::int32_t>{0, 3001}));
    EXPECT_EQ(Sword()->equipmentClearAttrList, rolled);
    // Kept: the rolled lines are the base lines; keeping again has nothing to keep.
    capture->SendNotification(N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE_SAVE, std::int32_t{3001});
    ASSERT_TRUE(FramesUntil([&] { return replies->replies.size() == 3; }));
    EXPECT_EQ(replies->replies[2], (std::vector<std::int32_t>{1, 3001}));
    EXPECT_EQ(Sword()->equipmentAttrList, rolled);
    EXPECT_TRUE(Sword()->equipmentClearAttrList.empty());
    // Not waited for here: the wait for five replies below covers this keeping and the recast, and
    // the order of the replies tells them apart.
    capture->SendNotification(N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE_SAVE, std::int32_t{3001});
    // A recast of a cell without equipment.
    capture->SendNotification(N::WASHEQUIPVIEW_CMD_EQUIP_RECAST, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] { return replies->replies.size() == 5; }));
    EXPECT_EQ(replies->replies[3], (std::vector<std::int32_t>{0, 3001}));
    // The recast's answer reaches WashReplies too, although it listens to only the two remake
    // names.
    EXPECT_EQ(replies->replies[4], (std::vector<std::int32_t>{0, 1}));
    // The refused recast leaves its 105405 unspent.
    EXPECT_EQ(items->GetParcelItemNumByID(105405), 1);
    // The desk records refused requests as well: two washes, two keepings and one recast.
    EXPECT_EQ(desk->Requests().size(), 5u);
}

TEST_F(WashRefineDeskRoad, TheRefinesPlayTheScriptedRiseSameFallAndFailure) {
    Attach({{},
            {WashRefineDesk::Refine::Rise, WashRefineDesk::Refine::Same, WashRefineDesk::Refine::Fall,
             WashRefineDesk::Refine::Fail},
            false});
    struct Step {
        std::int32_t sacrifice;
        std::int32_t level;
    };
    // From level 1 the rise gives 2, the same outcome stays at 2 and the fall returns to 1. Each
    // step uses up another sword, so cell 8 is left for the failure.
    for (const Step& step : {Step{5, 2}, Step{6, 2}, Step{7, 1}}) {
        capture->SendNotification(N::CMD_ITEM_REFINE_IN, std::vector<std::int32_t>{3001, step.sacrifice, 0});
        // The sacrifice's removal and the refined sword come as two messages, the removal first.
        ASSERT_TRUE(FramesUntil([&] {
            // Both conditions are needed. In the second step the level is 2 beforehand, so only
            // the missing sacrifice shows that the answer came.
            return items->GetItemByIndex(step.sacrifice) == nullptr && Sword()->refineLv == step.level;
        })) << step.sacrifice
            << ": level " << Sword()->refineLv;
    }
    // Drops earlier tips, so the one awaited below can only come from the failure.
    PopTips::ResetForTests();
    // The last number is cell 3, the 105406 stack; the steps above sent 0 there. The failure must
    // leave this piece and the sacrifice in place.
    capture->SendNotification(N::CMD_ITEM_REFINE_IN, std::vector<std::int32_t>{3001, 8, 3});
    ASSERT_TRUE(FramesUntil([] { return !Tips().empty(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"精炼失败！请检查是否符合精炼资格~"});
    EXPECT_NE(items->GetItemByIndex(8), nullptr) << "a failure takes nothing";
    EXPECT_EQ(items->GetParcelItemNumByID(105406), 1);
    const std::vector<WashRefineDesk::Request> asked = desk->Requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[3].cells, (std::vector<std::int32_t>{3001, 8, 3}));
}

// Needs no fixture: the options are parsed from words alone, without a server or client.
TEST(WashRefineDeskOptions, ReadTheRefineOutcomesAndTheWashFailureAndRefuseOtherWords) {
    struct Case {
        std::vector<std::string> args;
        bool taken;
        bool error;
        std::size_t outcomes;
    };
    // A flag can be taken and still report an error, as when its value is missing. In "rise,up"
    // the outcome before the unknown word stays, hence 1, and "0" counts as an outcome. A foreign
    // flag is neither taken nor an error.
    const Case cases[] = {
        {{"--refine-results", "rise,same,fall,0"}, true, false, 4},
        {{"--refine-results", "rise,up"}, true, true, 1},
        {{"--refine-results"}, true, true, 0},
        {{"--wash-fail"}, true, false, 0},
        {{"--enhance-worn"}, false, false, 0},
    };
    for (const Case& c : cases) {
        realm::WashRefineOptions options;
        // A mutable copy, since argv needs char pointers. The words must not be moved or resized
        // once their addresses are in argv.
        std::vector<std::string> words = c.args;
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        int i = 0;
        std::string error;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken) << c.args[0];
        EXPECT_EQ(!error.empty(), c.error) << c.args[0];
        EXPECT_EQ(options.config.refines.size(), c.outcomes) << c.args[0];
        // Also checks that the other cases leave the wash failure off.
        EXPECT_EQ(options.config.failWashes, c.args[0] == "--wash-fail") << c.args[0];
    }
}

}  // namespace
}  // namespace enhance_test
