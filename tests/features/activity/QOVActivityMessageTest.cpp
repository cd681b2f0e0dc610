// The activity messages from literal bytes: the records, the boxes, the bosses and what each
// message announces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/DungeonAccountData.h"
#include "core/seam/SeamOverride.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/activity/RecvBoxInfoData.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
using M = Message::QOVActivityMessage;
using activity_test::ActivityTest;

// Hands literal payload bytes to the message decoders and checks the model fields they set and the
// notifications they send. The payloads start after the command id, and no network is involved.
// Activity ids and box numbers are written seven bits to a byte, low part first, with the top bit
// meaning that another byte follows. The activity and swap-box list counts, string lengths and
// boss health are two plain bytes, low byte first.
ByteArray Bytes(std::vector<std::uint8_t> bytes) { return ByteArray::Create(bytes); }

class ActivityMessages : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        Make();
    }
};

TEST_F(ActivityMessages, NumbersSetTheRecordsAndTheRewardRate) {
    struct Case {
        std::uint8_t rewardNum;
        // The rates match the reward count over the 3 recommended times, rounded up: 4 / 3 gives 2
        // and 7 / 3 gives 3.
        std::int32_t rate;
    };
    // 5102 recommends 3 times.
    for (const Case c : {Case{3, 1}, Case{4, 2}, Case{7, 3}}) {
        // n = 1: id 5102, num 2, open, box 0, reward count.
        ByteArray msg = Bytes({0x01, 0x00, 0xEE, 0x27, 0x02, 0x01, 0x00, c.rewardNum});
        M::RecvActivityNumber(msg);
        const ActivityVO* vo = activities->getActivityVO(5102);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->rewardRate, c.rate) << int(c.rewardNum);
        EXPECT_EQ(vo->num, 2);
        EXPECT_TRUE(vo->openStateByServer);
        EXPECT_EQ(vo->boxState, 0);
    }
    const std::vector<std::string> heard = Heard();
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard[0], N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM);
    EXPECT_EQ(heard[1], N::ACTIVITY_NUMER_UPDATE);
}

TEST_F(ActivityMessages, NumbersSkipUnknownIdsAndStillAnnounce) {
    // n = 2: id 9 (no row) and 5120 with num 2, closed, box 1, reward 0; then n = 0.
    ByteArray msg = Bytes({0x02, 0x00, 0x09, 0x05, 0x01, 0x00, 0x00, 0x80, 0x28, 0x02, 0x00, 0x01, 0x00});
    // Id 9 has no record, but its other four bytes still have to be read, or the entry for 5120
    // would start in the wrong place.
    M::RecvActivityNumber(msg);
    EXPECT_EQ(activities->getActivityVO(5120)->boxState, 1);
    ByteArray none = Bytes({0x00, 0x00});
    M::RecvActivityNumber(none);
    // The empty list announces as well, so two messages count two.
    EXPECT_EQ(Count(N::ACTIVITY_NUMER_UPDATE), 2u);
    // 0xEE says that another byte follows and none does, so the read throws.
    ByteArray cut = Bytes({0x01, 0x00, 0xEE});
    EXPECT_ANY_THROW(M::RecvActivityNumber(cut));
}

TEST_F(ActivityMessages, OpenAndCloseEffectsPerActivity) {
    // 0x7B + 0x27 * 128 = 123 + 4992 = 5115.
    ByteArray race = Bytes({0xFB, 0x27});
    M::RecvActivityOpen(race);
    EXPECT_TRUE(activities->getActivityVO(5115)->openStateByServer);
    EXPECT_EQ(Bodies<std::int32_t>(N::UPDATE_ACTIVITY_STATE), std::vector<std::int32_t>{5115});
    // This notification goes out on opening and closing alike, but the matching UI is closed on
    // closing alone.
    EXPECT_EQ(Count(N::PARKOUR_OPEN_OR_CLOSE), 1u);
    EXPECT_EQ(Count(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI), 0u);
    ByteArray closed = Bytes({0xFB, 0x27});
    M::RecvActivityClose(closed);
    EXPECT_FALSE(activities->getActivityVO(5115)->openStateByServer);
    EXPECT_EQ(Count(N::PARKOUR_OPEN_OR_CLOSE), 2u);
    EXPECT_EQ(Count(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI), 1u);

    // 5128 carries the preliminaries flag in its notification.
    M::OnActivityOpenState(5128, true);
    EXPECT_TRUE(activities->isOpenGangWarsPre);
    M::OnActivityOpenState(5128, false);
    EXPECT_FALSE(activities->isOpenGangWarsPre);
    EXPECT_EQ(Bodies<bool>(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE), (std::vector<bool>{true, false}));
    M::OnActivityOpenState(5199, true);
    EXPECT_TRUE(activities->isOpenGangWarsFinal);
}

TEST_F(ActivityMessages, TheGuildLordOpensOnlyWithAChallenge) {
    bool markedOpen = false;
    std::int32_t challenge = 0;
    SeamOverride seams;
    // Both lambdas refer to locals declared before the override, so changing challenge later
    // changes what the decoder sees.
    seams.Set(ActivitySeams::Instance().challengeGuildBossId, [&] { return challenge; });
    seams.Set(ActivitySeams::Instance().setGangLingZhuOpen, [&](bool open) { markedOpen = open; });
    // 0x15 + 0x28 * 128 = 5141. With challenge 0 the open marks the lord through the seam and
    // refreshes the guild view, but announces no opening.
    ByteArray first = Bytes({0x95, 0x28});
    M::RecvActivityOpen(first);
    EXPECT_EQ(Count(N::GANG_VIEWREFRESH), 1u);
    EXPECT_EQ(Count(N::GANGLINGZHU_OPEN), 0u);
    EXPECT_TRUE(markedOpen);

    // Cleared by hand, so that false at the end shows the second open did not mark it again.
    markedOpen = false;
    challenge = 7;
    ByteArray second = Bytes({0x95, 0x28});
    M::RecvActivityOpen(second);
    EXPECT_EQ(Count(N::GANG_VIEWREFRESH), 2u);
    EXPECT_EQ(Count(N::GANGLINGZHU_OPEN), 1u);
    EXPECT_FALSE(markedOpen);

    // Closing the guild lord has no effect of its own.
    ByteArray closed = Bytes({0x95, 0x28});
    M::RecvActivityClose(closed);
    EXPECT_EQ(Count(N::GANG_VIEWREFRESH), 2u);
}

TEST_F(ActivityMessages, AnActivitySceneResultOpensTheWinOrLosePanel) {
    struct Case {
        std::uint8_t result;
        const char* panel;
    };
    for (const Case c : {Case{1, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE},
                         Case{0, N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_CREATE}, Case{2, nullptr}}) {
        facade->heard.clear();
        // Leading 9, the result, award "1|5", time 300, trailing 4.
        ByteArray msg = Bytes({0x09, c.result, 0x03, 0x00, '1', '|', '5', 0xAC, 0x02, 0x04});
        M::activityFinish(msg);
        const std::vector<std::string> heard = Heard();
        ASSERT_GE(heard.size(), 2u);
        // The order matters here: auto attack is stopped before the raid's finish goes out, and a
        // panel comes after both.
        EXPECT_EQ(heard[0], N::ROLE_CONTROL_STOP_AUTO_ATTACK);
        EXPECT_EQ(heard[1], N::CMD_RAID_FINISH_OUT);
        EXPECT_EQ(Bodies<std::string>(N::ROLE_CONTROL_STOP_AUTO_ATTACK),
                  std::vector<std::string>{"活动场景结算 QOVActivityMessage"});
        if (!c.panel) {
            // Result 2 is neither win nor loss: the two common notifications go out and no panel
            // opens.
            EXPECT_EQ(heard.size(), 2u);
            continue;
        }
        const auto bodies = Bodies<DungeonAccountData>(c.panel);
        ASSERT_EQ(bodies.size(), 1u) << int(c.result);
        // 60001 is not in the message bytes; the decoder gets it from elsewhere, while win, award
        // and time are the message's own.
        EXPECT_EQ(bodies[0].raidTemId, 60001);
        EXPECT_EQ(bodies[0].win, c.result);
        EXPECT_EQ(bodies[0].award, "1|5");
        // 0xAC, 0x02 is 44 + 2 * 128 = 300.
        EXPECT_EQ(bodies[0].time, 300);
    }
}

TEST_F(ActivityMessages, LivePointsOpenTheBoxes) {
    // The list does not exist until the first live-point message builds it, so readers must expect
    // null.
    EXPECT_EQ(boxes->getListActiveBox(), nullptr);
    // 17306 before the first 1021: every box not taken is short of points.
    ByteArray taken = Bytes({0x01, 0x00, '2'});
    M::RecvPlayerLiveBoxGet(taken);
    ASSERT_NE(boxes->getListActiveBox(), nullptr);
    // The taken text arrives without points, so today's count keeps its starting -1.
    EXPECT_EQ(boxes->LivePointToday, -1);
    std::vector<BoxState> states;
    for (const ActiveDegreeBoxVO& box : *boxes->getListActiveBox()) states.push_back(box.boxState);
    EXPECT_EQ(states,
              (std::vector<BoxState>{BoxState::cannotReceived, BoxState::received, BoxState::cannotReceived,
                                     BoxState::cannotReceived, BoxState::cannotReceived}));
    // 1021: 90 in all, 45 today.
    ByteArray points = Bytes({0x5A, 0x2D});
    M::RecvPlayerLivePoint(points);
    EXPECT_EQ(boxes->LivePoint, 90);
    states.clear();
    for (const ActiveDegreeBoxVO& box : *boxes->getListActiveBox()) states.push_back(box.boxState);
    // Today's 45 points decide, and box 2 stays taken although the points now cover it.
    EXPECT_EQ(states, (std::vector<BoxState>{BoxState::receive, BoxState::received, BoxState::cannotReceived,
                                             BoxState::cannotReceived, BoxState::cannotReceived}));
    EXPECT_EQ(Count(N::ACTIVE_DEGREE_BOX_STATE_UPDATE), 2u);
}

TEST_F(ActivityMessages, TakingABoxMarksItTakenOrTellsTheFailure) {
    // The points come first, so that the list exists and box 1 is due before it is taken.
    ByteArray points = Bytes({0x5A, 0x2D});
    M::RecvPlayerLivePoint(points);
    // The answer carries no box id, so the request has to be on record before the answer is
    // decoded.
    boxes->LivePointGetRequest(1);
    ByteArray ok = Bytes({0x00});
    M::BoxGetResult(ok);
    EXPECT_EQ(boxes->LiveBoxGetStr, ",1");
    EXPECT_EQ(boxes->getListActiveBox()->front().boxState, BoxState::received);
    EXPECT_EQ(Bodies<std::int32_t>(N::START_DO_NOVICE), std::vector<std::int32_t>{283});
    EXPECT_EQ(Count(N::LIVE_POINT_BOX_UPDATE), 1u);

    boxes->LivePointGetRequest(2);
    ByteArray failed = Bytes({0x01});
    M::BoxGetResult(failed);
    EXPECT_EQ(boxes->LiveBoxGetStr, ",1");
    EXPECT_EQ(Count(N::START_DO_NOVICE), 1u);
    // The box update goes out after a refusal too, while START_DO_NOVICE and the longer taken text
    // follow success alone.
    EXPECT_EQ(Count(N::LIVE_POINT_BOX_UPDATE), 2u);
}

TEST_F(ActivityMessages, SwapBoxesAnnounceOnlyWithEntries) {
    ByteArray none = Bytes({0x02, 0x00, 0x00});
    M::RecvBoxInfo(none);
    // The swap number is static and is stored even when no entries follow.
    EXPECT_EQ(QOVActivityLivePointBoxProxy::toDaySwapNumber, 2);
    EXPECT_EQ(Count(N::LIVE_POINT_BOX_UPDATE), 0u);
    // One entry: idx 1, box 300, time 5.
    ByteArray one = Bytes({0x03, 0x01, 0x00, 0x01, 0xAC, 0x02, 0x05});
    M::RecvBoxInfo(one);
    EXPECT_EQ(QOVActivityLivePointBoxProxy::toDaySwapNumber, 3);
    const auto lists = Bodies<std::vector<RecvBoxInfoData>>(N::UI_QOVACTIVITY_RECV_UPDATE_BOX_STATE);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0].boxID, 300);
    EXPECT_EQ(Count(N::LIVE_POINT_BOX_UPDATE), 1u);
    ByteArray value = Bytes({0x07});
    M::SendGetBox(value);
    EXPECT_EQ(Bodies<std::int32_t>(N::UI_QOVACTIVITY_PANEL_BOXAWARD_OPEN), std::vector<std::int32_t>{7});
}

TEST_F(ActivityMessages, WorldBosses) {
    // 19450: two entries, boss 1 up, boss 9 unknown.
    ByteArray info = Bytes({0x02, 0x01, 0x01, 0x3C, 0x09, 0x02, 0x00});
    // An entry is id, state and time; boss 9 is unknown and skipped, while 0x3C gives boss 1 its
    // 60.
    M::ResponseBossInfo(info);
    ASSERT_NE(bosses->Boss(1), nullptr);
    EXPECT_EQ(bosses->Boss(1)->state, 1);
    EXPECT_EQ(bosses->Boss(1)->time, 60);
    EXPECT_EQ(bosses->Boss(1)->monsterId, 9001);
    EXPECT_EQ(Count(N::UI_QOVACTIVITY_BOSS_INFO), 1u);
    // 19451: 2500 and 10000 ten-thousandths.
    ByteArray quarter = Bytes({0x01, 0xC4, 0x09});
    M::ResponseBossHPInfo(quarter);
    EXPECT_FLOAT_EQ(bosses->Boss(1)->HP, 0.25f);
    ByteArray full = Bytes({0x02, 0x10, 0x27});
    M::ResponseBossHPInfo(full);
    EXPECT_FLOAT_EQ(bosses->Boss(2)->HP, 1.0f);
    // 19454 then 19452.
    ByteArray up = Bytes({0x01});
    M::bossReflush(up);
    EXPECT_TRUE(bosses->Boss(1)->isAlive);
    ByteArray died = Bytes({0x01, 0x03});
    M::ResponseBossBoxInfo(died);
    EXPECT_FALSE(bosses->Boss(1)->isAlive);
    // Appearance and death announce the red point once each.
    EXPECT_EQ(Count(N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT), 2u);
    ByteArray unknown = Bytes({0x09});
    // Unlike the list message, an appearance of an unknown boss throws rather than being skipped.
    EXPECT_ANY_THROW(M::bossReflush(unknown));
    // 19456.
    ByteArray open = Bytes({0x01});
    M::OnResponseWorldBossNianOpenState(open);
    EXPECT_TRUE(bosses->WorldBossNianOpenState);
    ByteArray other = Bytes({0x02});
    M::OnResponseWorldBossNianOpenState(other);
    // 2 clears the flag that 1 has set, so not every nonzero value means open.
    EXPECT_FALSE(bosses->WorldBossNianOpenState);
}

TEST(ActivityBoxError, TipsByKindAndReason) {
    struct Case {
        std::int32_t kind;
        std::int32_t reason;
        std::string tip;
    };
    // The kind has to be read together with the reason: reason 2 is the daily limit under kind 1
    // but has no text under kind 2, so an empty tip is a valid result.
    const std::vector<Case> cases = {{1, 1, "每轮领主宝箱只能拾取1次"},
                                     {1, 2, "今日领主宝箱数拾取已达上限"},
                                     {2, 1, "每次击杀BOSS的宝箱只能拾取1次"},
                                     {2, 2, ""},
                                     {3, 1, "今日击杀BOSS的宝箱数拾取已达上限"}};
    for (const Case& c : cases) EXPECT_EQ(M::BoxErrorTip(c.kind, c.reason), c.tip) << c.kind << c.reason;
}

}  // namespace
