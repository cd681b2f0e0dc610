// The realm's guild tasks over the loopback: a take, a second take refused while one is held, a
// completion that counts for the guild (22051) and a give-up, each told in the member's state
// (22055); and the escort's trace that finds the cart further along its road each time.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "realm/guildwar/GuildActivityDesk.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"

namespace {

// Plays the member's side of guild tasks against a realm desk living in the same process. Requests
// go out through tasks(), FramesUntil steps engine and desk together until the answer shows in the
// model, and the checks then read model, tips and desk. The first test is one conversation: each
// step starts from the state the step before left, so its sends can't be reordered. The cart test
// uses none of this and calls the desk's static functions directly.
class GuildTaskDeskTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // The limit of 10 in row 5132 is the one the remainder is later checked against: four
        // completions leave 10 - 4 = 6.
        WriteTables({{"GuildTask", Records(R"(<R id="1" name="帮会采集" star="2" awardDes="帮贡|经验"/>)"
                                           R"(<R id="2" name="帮会除害" star="3" awardDes="帮贡|资金"/>)")},
                     {"SystemParam", Records(R"(<R id="143" param="5|8|12"/>)")},
                     {"GameSystem", Records(R"(<R id="5132" name="帮会任务" maxTimes="10"/>)")}});
        StaticDataManager::ResetForTests();
        role().guildId = realm::GuildActivityDesk::kGuild;
        desk.AttachTo(realm.server);
        const CommandManager::Registration decoders[] = {&Message::CashCarrierMessage::RegisterDecoders,
                                                         &Message::GangTaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    template <class Condition>
    bool FramesUntil(Condition condition) {
        // The deadline runs on real time, so a missing answer ends the wait even though clock_
        // moves by a fixed 0.001 a turn.
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            clock_.Advance(0.001);
            engine_.Step();
            // The desk is stepped in the same loop as the engine, so a wait for an answer gives
            // both ends their turn.
            desk.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asking once more after the loop lets an answer from the last turn count, even if the
        // deadline passed meanwhile.
        return condition();
    }
    bool Tipped(const std::string& text) {
        // The whole text must match. The tips are not cleared here, so an old one keeps matching
        // until PopTips is reset.
        for (const std::string& tip : TipTexts())
            if (tip == text) return true;
        return false;
    }

    realm::GuildActivityDesk desk;
};

TEST_F(GuildTaskDeskTest, TakesCompletionsAndGiveUpsReachTheMembersStateAndTheGuildsCounts) {
    tasks().SendToServerGetData(false);
    ASSERT_TRUE(FramesUntil([this] { return tasks().m_stepCount == 2; }));
    // The starting count for task 2, which the completion below raises to 3.
    EXPECT_EQ(tasks().m_taskNums.at(2), 2);

    tasks().SendToDoTask(2);
    ASSERT_TRUE(FramesUntil([this] { return tasks().m_curTaskId == 2; })) << "the take is told in 22055";
    EXPECT_TRUE(Tipped("已领取帮会任务，请前去完成!"));
    // Without this reset a tip from the first take could still be in the list while the refusal is
    // awaited.
    PopTips::ResetForTests();
    tasks().SendToDoTask(1);
    ASSERT_TRUE(FramesUntil([this] { return Tipped("已经领取了帮会任务，请不要重复领取！"); }))
        << "one held task at a time";

    tasks().SendToCompleteTask(2);
    ASSERT_TRUE(FramesUntil([this] { return tasks().m_taskNums.at(2) == 3; }))
        << "22051 counts it for the guild";
    // The cleared task has its own wait because it may arrive in a later frame than the guild's
    // count. The two figures below have none, so they must be there by the time the task clears.
    ASSERT_TRUE(FramesUntil([this] { return tasks().m_curTaskId == 0; }));
    EXPECT_EQ(tasks().m_completeCount, 4);
    EXPECT_EQ(tasks().m_remainderNum, 10 - 4);
    EXPECT_EQ(desk.TaskCounts().at(2), 3);

    tasks().SendToDoTask(1);
    ASSERT_TRUE(FramesUntil([this] { return tasks().m_curTaskId == 1; }));
    tasks().SendToGiveUpTask(1);
    // Both halves are needed: a task id of 0 alone would not show that the give-up time arrived.
    ASSERT_TRUE(FramesUntil([this] { return tasks().m_curTaskId == 0 && tasks().m_giveUpTaskTime > 0; }))
        << "the give-up time is the member's";
    // One id for each send above, in order: data, take 2, refused take 1, complete, take 1, give
    // up. The refused take is listed too, since the desk hears it before turning it down.
    EXPECT_EQ(desk.Heard(), (std::vector<std::int32_t>{22050, 22052, 22052, 22054, 22052, 22053}));
}

TEST(GuildActivityDeskCartTest, TheCartMovesAlongItsRoad) {
    using Desk = realm::GuildActivityDesk;
    EXPECT_EQ(Desk::CartX(0), Desk::kCartStartX);
    EXPECT_EQ(Desk::CartX(-1), Desk::kCartStartX) << "never behind its start";
    // Part of a time unit moves the cart as well: 2.5 gives two full speeds and half of another.
    EXPECT_EQ(Desk::CartX(2.5), Desk::kCartStartX + 2 * Desk::kCartSpeed + Desk::kCartSpeed / 2);
    EXPECT_LT(Desk::CartX(1), Desk::CartX(2));
    // The cart's spawn record: unit 77001 of the cart's monster row, at its road's start.
    const realm::SceneHandshake::Spawn cart = Desk::Cart(Desk::kFirstCart + 5, Desk::CartX(0));
    EXPECT_EQ(cart.id, Desk::kRunningCartUid);
    EXPECT_EQ(cart.monsterId, 40006);
    EXPECT_EQ(cart.x, Desk::kCartStartX);
    EXPECT_EQ(cart.z, Desk::kCartZ);
    // 204000 and 204004 lie directly outside the three escort maps, so a range wrong by one at
    // either end fails here.
    for (const std::int32_t scene : {204001, 204002, 204003}) EXPECT_TRUE(Desk::EscortMap(scene)) << scene;
    for (const std::int32_t scene : {204000, 204004, 1001}) EXPECT_FALSE(Desk::EscortMap(scene)) << scene;
}

}  // namespace
