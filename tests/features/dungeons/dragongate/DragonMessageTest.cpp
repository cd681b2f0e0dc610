// The dragon gate's messages fed as literal bytes through the decoder table, its model's working
// out of the team's gate, and its requests as the realm's loopback server receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragonGateFixture.h"
#include "core/wire/WireErrors.h"
#include "features/dungeons/dragongate/DragonInfoViewMediator.h"

namespace dungeons_test {
namespace {

// Checks how the dragon gate's answers are decoded and which bytes its requests put on the wire.
// Feed runs a literal message through the decoder table into the model, dragon, and the tests then
// read the model's records, the notifications it raised and the tips it showed. In the other
// direction the model's request methods write to a connection that Connect must have opened, and
// the loopback server hands back the frames it received. Message ids are little-endian; gates are
// varints in the answers but fixed four-byte integers in the requests.
class DragonMessageTest : public DragonGateTest {};

// 19594 (8A 4C): byte n, then per member int64 role id and the varint gates of today and month.
std::vector<std::uint8_t> TeamProgress(const std::vector<std::vector<std::uint8_t>>& members) {
    // The count is one byte taken from the list itself, so it agrees with the members that follow
    // for up to 255 of them; an empty list gives just 8A 4C 00.
    std::vector<std::uint8_t> bytes{0x8A, 0x4C, static_cast<std::uint8_t>(members.size())};
    for (const auto& member : members) bytes.insert(bytes.end(), member.begin(), member.end());
    return bytes;
}

TEST_F(DragonMessageTest, TheTeamGateIsOneAboveTheLowestGateClearedToday) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> members;
        std::int32_t gate;
    };
    // A gate of 305 is B1 02 on the wire: 0x31 + 2 * 128. In the first case the lowest gate of
    // today is 303, so the team's gate is 304. The month's gate is 305 for every member here and
    // must not influence the result.
    const std::vector<Case> cases = {
        // 305, 303, 304 (B1 02, AF 02, B0 02) cleared today.
        {"three members",
         {{0xF5, 1, 0, 0, 0, 0, 0, 0, 0xB1, 0x02, 0xB1, 0x02},
          {0xF6, 1, 0, 0, 0, 0, 0, 0, 0xAF, 0x02, 0xB1, 0x02},
          {0xF7, 1, 0, 0, 0, 0, 0, 0, 0xB0, 0x02, 0xB1, 0x02}},
         304},
        // One member with nothing today: the first gate of parameter 294's first scene.
        {"a member with nothing today",
         {{0xF5, 1, 0, 0, 0, 0, 0, 0, 0xB1, 0x02, 0xB1, 0x02}, {0xF6, 1, 0, 0, 0, 0, 0, 0, 0x00, 0xB1, 0x02}},
         301},
        {"no members", {}, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture->ClearHeard();
        Feed(TeamProgress(c.members));
        EXPECT_EQ(dragon->curRaidId, c.gate);
        ASSERT_TRUE(dragon->dragonGetTeamProgressVOList);
        // Each message replaces the list instead of adding to it: after three and then two
        // members, the last case must leave a list that exists but is empty.
        EXPECT_EQ(dragon->dragonGetTeamProgressVOList->size(), c.members.size());
        EXPECT_EQ(Heard(), std::vector<std::string>{N::DRAGON_UPDATE_TEAM_JIN_DU_INFO});
    }
}

// A member's best gate beyond the table's last (306) has no gate after it: the message is refused
// and the team's gate and list stay as the last good message left them.
TEST_F(DragonMessageTest, ABestGateBeyondTheTablesLastIsRefusedAndChangesNothing) {
    // A good message comes first, 305 giving 306, so that there is a state for the refused ones to
    // leave alone.
    Feed(TeamProgress({{0xF5, 1, 0, 0, 0, 0, 0, 0, 0xB1, 0x02, 0xB1, 0x02}}));
    ASSERT_EQ(dragon->curRaidId, 306);
    capture->ClearHeard();
    // The refused gates are 307 (0x33 + 2 * 128), one past the last, and 0x7fffffff, to which one
    // cannot be added without overflow.
    const std::vector<std::vector<std::uint8_t>> gates = {{0xB3, 0x02}, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}};
    for (const std::vector<std::uint8_t>& gate : gates) {
        std::vector<std::uint8_t> member{0xF6, 1, 0, 0, 0, 0, 0, 0};
        member.insert(member.end(), gate.begin(), gate.end());
        member.push_back(0x00);
        // The first member's 305 is both valid and the lowest, so the minimum alone would still
        // give 306. The refusal therefore depends on the second member's gate being checked as
        // well.
        EXPECT_THROW(
            FeedMessage(table, TeamProgress({{0xF5, 1, 0, 0, 0, 0, 0, 0, 0xB1, 0x02, 0xB1, 0x02}, member})),
            WireFormatError);
        EXPECT_EQ(dragon->curRaidId, 306);
        ASSERT_TRUE(dragon->dragonGetTeamProgressVOList);
        EXPECT_EQ(dragon->dragonGetTeamProgressVOList->size(), 1u);
        EXPECT_TRUE(Heard().empty());
    }
}

TEST_F(DragonMessageTest, AFirstSceneWithoutGatesLeavesNoTeamGate) {
    WriteTables({{"Dungeon", Records(kDragonDungeonRows)},
                 {"Longmen", Records(kLongmenRows)},
                 {"SystemParam", Records(R"(<R id="294" param="205009|205001"/>)")}});
    // The tables change in the middle of the test, so what was loaded before is dropped and the
    // model reads the new rows, where parameter 294 starts with scene 205009.
    StaticDataManager::ResetForTests();
    // A member with nothing today normally leads to the first gate of the first scene (301 with
    // the usual tables). Here that scene has none, and the model falls back to 0.
    Feed(TeamProgress({{0xF5, 1, 0, 0, 0, 0, 0, 0, 0x00, 0x00}}));
    EXPECT_EQ(dragon->curRaidId, 0);
    // The gate NPC's enter command then sends nothing.
    capture->RegisterMediator(std::make_unique<DragonInfoViewMediator>());
    Connect();
    NotifyFacade(N::DRAGON_SEND_NPC_CMD);
    // This request is a marker: once 19593 has reached the server, a 19591 sent earlier on the
    // same connection would have arrived too, so its absence below means something.
    dragon->RequestDragonGetLast();
    EXPECT_EQ(Requests(19593, 1).size(), 1u);
    EXPECT_TRUE(loopback.server.ReceivedWithId(19591).empty());
}

TEST_F(DragonMessageTest, RecordsAreKeptAsTheyCameAndAnnounced) {
    // 19592 (88 4C): role 501, gate 304, card 2.
    Feed({0x88, 0x4C, 0xF5, 0x01, 0, 0, 0, 0, 0, 0, 0xB0, 0x02, 0x02});
    ASSERT_TRUE(dragon->dragonSelectOneVO);
    EXPECT_EQ(dragon->dragonSelectOneVO->roleId, 501);
    EXPECT_EQ(dragon->dragonSelectOneVO->raidId, 304);
    EXPECT_EQ(dragon->dragonSelectOneVO->index, 2);
    // 19593 (89 4C): scene 205002 (CA C1 0C), count 5, today 304, month 305.
    Feed({0x89, 0x4C, 0xCA, 0xC1, 0x0C, 0x05, 0xB0, 0x02, 0xB1, 0x02});
    ASSERT_TRUE(dragon->dragonGetLastVO);
    EXPECT_EQ(dragon->dragonGetLastVO->sceneId, 205002);
    EXPECT_EQ(dragon->dragonGetLastVO->count, 5);
    EXPECT_EQ(dragon->dragonGetLastVO->todayMaxId, 304);
    EXPECT_EQ(dragon->dragonGetLastVO->monthMaxId, 305);
    // 19595 (8B 4C): gate 301 (AD 02), "1|甲" (6 bytes).
    Feed({0x8B, 0x4C, 0xAD, 0x02, 0x06, 0x00, '1', '|', 0xE7, 0x94, 0xB2, ','});
    ASSERT_TRUE(dragon->dragonGetFirstTeamInfoVO);
    EXPECT_EQ(dragon->dragonGetFirstTeamInfoVO->raidId, 301);
    // The text is stored whole, trailing comma included; splitting it into members is not the
    // model's work.
    EXPECT_EQ(dragon->dragonGetFirstTeamInfoVO->teamInfo, "1|甲,");
    // 19596 (8C 4C): role 602, "4001|2".
    Feed({0x8C, 0x4C, 0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0x06, 0x00, '4', '0', '0', '1', '|', '2'});
    ASSERT_TRUE(dragon->dragonDropInfoVO);
    EXPECT_EQ(dragon->dragonDropInfoVO->roleId, 602);
    EXPECT_EQ(dragon->dragonDropInfoVO->dropInfo, "4001|2");
    // Two 19597 (8D 4C) before the HUD shows them: both wait, in arrival order.
    Feed({0x8D, 0x4C, 0xA9, 0x46, 0x88, 0x13});
    // The monster id is a varint (AA 46 is 0x2A + 0x46 * 128 = 9002), but the percent is two
    // little-endian bytes: 10 27 is 0x2710 = 10000.
    Feed({0x8D, 0x4C, 0xAA, 0x46, 0x10, 0x27});
    ASSERT_EQ(dragon->dragonBossHpInfoVOList->size(), 2u);
    EXPECT_EQ((*dragon->dragonBossHpInfoVOList)[0].monsterId, 9001);
    EXPECT_EQ((*dragon->dragonBossHpInfoVOList)[0].percent, 5000);
    EXPECT_EQ((*dragon->dragonBossHpInfoVOList)[1].monsterId, 9002);
    EXPECT_EQ((*dragon->dragonBossHpInfoVOList)[1].percent, 10000);
    // Six messages give six notifications in the order they were fed; the two boss updates are not
    // merged into one.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::DRAGON_CHOOSE_ONE_CARD, N::DRAGON_UPDATE_LOCK_INFO,
                                                 N::DRAGON_UPDATE_FIRST_INFO, N::DRAGON_DROP_INFO,
                                                 N::DRAGON_UPDATE_BOSS_INFO, N::DRAGON_UPDATE_BOSS_INFO}));

    // A reset forgets every record; the boss list stays, empty.
    dragon->curRaidId = 304;
    dragon->Reset();
    // The gate was set to 304 just before, so this zero has to come from Reset.
    EXPECT_EQ(dragon->curRaidId, 0);
    EXPECT_FALSE(dragon->dragonSelectOneVO || dragon->dragonGetLastVO || dragon->dragonGetFirstTeamInfoVO ||
                 dragon->dragonDropInfoVO || dragon->dragonGetTeamProgressVOList);
    ASSERT_TRUE(dragon->dragonBossHpInfoVOList);
    EXPECT_TRUE(dragon->dragonBossHpInfoVOList->empty());
}

TEST_F(DragonMessageTest, TheChallengeAndEnterAnswersLeadToTheReadyCheckOrTheResult) {
    // 19590 (86 4C): scene 205002 as the body.
    Feed({0x86, 0x4C, 0xCA, 0xC1, 0x0C});
    const auto* scene = LastBody<std::int32_t>(N::DRAGON_CAN_SHOW_MANY_PLAYER_CONFIRM_UI);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(*scene, 205002);
    capture->ClearHeard();
    struct Case {
        std::uint8_t result;
        std::vector<std::string> heard;
        std::size_t tips;
    };
    // No clear stands between the cases, so each comparison relies on Heard() giving only what its
    // own case raised. Result 3 is accepted silently, while the unknown 99 shows a tip.
    for (const Case& c : {Case{1, {N::DRAGON_CAN_SHOW_MANY_PLAYER_CONFIRM_UI}, 0},
                          Case{2, {N::DRAGON_OPEN_RESULT_UI}, 0}, Case{3, {}, 0}, Case{99, {}, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        PopTips::ResetForTests();
        // 19591 (87 4C): result, gate 303.
        Feed({0x87, 0x4C, c.result, 0xAF, 0x02});
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_EQ(Tips().size(), c.tips);
    }
    // Tips are reset at the start of each case, so what remains after the loop is the tip of
    // result 99 alone.
    EXPECT_EQ(Tips(), std::vector<std::string>{"Dragon_hbntzgfb"});
}

TEST_F(DragonMessageTest, AlertsShowTheirTips) {
    struct Case {
        std::uint8_t type;
        std::vector<std::string> tips;
    };
    // The same text travels with each type, yet only type 6 puts it in front of its tip. Types 1
    // and 10 lie just outside the handled range and show nothing.
    for (const Case& c :
         {Case{2, {"Dragon_bsdzbnkq"}}, Case{3, {"Dragon_dwrsbz"}}, Case{4, {"Dragon_hdwkq"}},
          Case{5, {"Dragon_jryjdwzhygl"}}, Case{6, {"五十级LevelNotEnough"}}, Case{7, {"Dragon_hwjs"}},
          Case{8, {"Dragon_gcjbntz"}}, Case{9, {"Dragon_dyldty"}}, Case{1, {}}, Case{10, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PopTips::ResetForTests();
        // 19598 (8E 4C): type, then "五十级" (9 bytes).
        Feed({0x8E, 0x4C, c.type, 0x09, 0x00, 0xE4, 0xBA, 0x94, 0xE5, 0x8D, 0x81, 0xE7, 0xBA, 0xA7});
        EXPECT_EQ(Tips(), c.tips);
    }
}

TEST_F(DragonMessageTest, RequestsOnTheWire) {
    Connect();
    // The card request takes only the card number; the gate it sends is read from curRaidId.
    dragon->curRaidId = 304;
    dragon->RequestDragonSelectOne(2);
    dragon->RequestDragonChallenge();
    dragon->RequestDragonEnterGate(304);
    dragon->RequestDragonGetTeamProgress();
    dragon->RequestDragonGetFirstTeamInfo(301);
    dragon->RequestDragonBossHpInfo();
    dragon->RequestDragonLeaveScene();
    // A frame opens with a big-endian length that counts the id and the body but not itself: 2 for
    // the id, 4 for the gate and 1 for the card make 7. The gate 304 is 0x0130, sent as 30 01 00
    // 00.
    EXPECT_EQ(Requests(19592, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x88, 0x4C, 0x30, 0x01, 0x00, 0x00, 0x02}}));
    EXPECT_EQ(Requests(19590, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x86, 0x4C}}));
    EXPECT_EQ(Requests(19591, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x87, 0x4C, 0x30, 0x01, 0, 0}}));
    EXPECT_EQ(Requests(19594, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x8A, 0x4C}}));
    EXPECT_EQ(Requests(19595, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x8B, 0x4C, 0x2D, 0x01, 0, 0}}));
    EXPECT_EQ(Requests(19597, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x8D, 0x4C}}));
    EXPECT_EQ(Requests(19599, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x8F, 0x4C}}));
}

}  // namespace
}  // namespace dungeons_test
