// The realm's guild war over the loopback: the preliminaries' entry brings the waiting count, the
// pairing, the match and the day, then the finals open; the finals' entry brings the battle map,
// the kill report and the ranking; a praise is answered with the new count.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "features/activity/QOVActivityMessage.h"
#include "realm/guildwar/GuildWarDesk.h"
#include "tests/features/guildwar/GuildWarFixture.h"

namespace {

// Runs the guild war from the client's side, with one entry request setting off a whole series of
// answers from the desk. FramesUntil steps both ends in turn, and each test waits for the answers
// in the order they are due, reading every value after the wait that covers it. The two tests
// share no state, because gtest builds a new fixture and desk for each.
class GuildWarDeskTest : public GuildWarTest {
protected:
    void SetUp() override {
        GuildWarTest::SetUp();
        desk.AttachTo(realm.server);
        // The activity decoders stand beside the war's because the tests also read the stage flags
        // kept in the activity model.
        const CommandManager::Registration decoders[] = {&Message::GuildBattlePreMessage::RegisterDecoders,
                                                         &Message::QOVActivityMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        // The condition is asked before the first step, so a wait whose answer has already come
        // costs no frame.
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            clock_.Advance(0.001);
            engine_.Step();
            desk.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A last look, for an answer that came in the turn during which the deadline ran out.
        return condition();
    }

    realm::GuildWarDesk desk;
};

TEST_F(GuildWarDeskTest, ThePreliminariesRunToTheDayAndOpenTheFinals) {
    war().sendWaitEnter();
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattlePreWaitCountVo.has_value(); }));
    EXPECT_EQ(war().guildBattlePreWaitCountVo->playerCount, 12);
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattlePrePkInfoVo.has_value(); }));
    EXPECT_EQ(war().guildBattlePrePkInfoVo->guildName2, "白虎");
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattlePreDayResultVo.has_value(); }));
    // The match result has no wait of its own: it must reach the model no later than the day's
    // result awaited above.
    EXPECT_EQ(war().guildBattlePreThisTimeResultInfoVo->winPlayerList.size(), 1u);
    EXPECT_EQ(war().guildBattlePreDayResultVo->guildResultList[1].order, 2);
    // Opening the finals must also close the preliminaries, so both flags are checked.
    ASSERT_TRUE(FramesUntil([this] { return activities().isOpenGangWarsFinal; }));
    EXPECT_FALSE(activities().isOpenGangWarsPre);
}

TEST_F(GuildWarDeskTest, TheFinalsEndInTheRankingAndAPraiseIsCounted) {
    war().sendFinalWaitEnter();
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattleFinalPKInfoVo.has_value(); }));
    EXPECT_EQ(war().guildBattleFinalInfoVo->guildCountTarget, 9);
    // The ranking closes the series that the entry started, so the status and the scene entry
    // below are read without further waits.
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattleFinalBattleKillerRankVo.has_value(); }));
    EXPECT_TRUE(activities().isOpenGangWarsFinal) << "the battle map's status";
    EXPECT_EQ(war().guildBattleFinalBattleSceneEnterVo->canReliveNum, 2);
    EXPECT_EQ(war().guildBattleFinalBattleKillerRankVo->rankList.at(0).roleid,
              realm::GuildWarDesk::kRankedRole);
    // Given a role, the call brings back that role's praise count; without an argument, as further
    // down, it brings the battle map's list.
    war().sendFinalGetSmallMap(realm::GuildWarDesk::kRankedRole);
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattleFinalPraiseVo.has_value(); }));
    EXPECT_EQ(war().guildBattleFinalPraiseVo->praise, 1);
    war().sendFinalGetSmallMap();
    ASSERT_TRUE(FramesUntil([this] { return war().guildBattleFinalBattleMapInfoVo.has_value(); }));
    EXPECT_EQ(war().guildBattleFinalBattleMapInfoVo->infoList.size(), 1u);
    // The three sends in order: the finals' entry, the praise, the map. Exact equality also shows
    // that the client sent the desk nothing else it records.
    EXPECT_EQ(desk.Heard(), (std::vector<std::int32_t>{19553, 19565, 19560}));
}

}  // namespace
