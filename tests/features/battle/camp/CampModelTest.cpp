// The camp model: its two red-point questions, every camp message with its result codes, the
// camp PvP scores and the loss tip, the requests' bytes, and short messages that change nothing.

#include <any>

#include "core/seam/SeamOverride.h"
#include "features/activity/ActivitySeams.h"
#include "realm/battle/CampDesk.h"
#include "tests/features/battle/camp/CampFixture.h"

namespace {

// Adds nothing to the fixture but a suite name of its own. The tests feed message bodies as bytes
// and compare the record, the role, the tips and the notifications, and for the requests the bytes
// that reach the server.
class CampModelTest : public CampTest {};

// The reward needs a target above 0 and at least that many kills, so 0 of 0 and 5 of 0 stay dark.
// A rank-up needs the rank's own row, enough experience and a higher rank to go to: 108 lights at
// 800 and not at 799, while 109, the highest in the table, stays dark even at 5000.
TEST_F(CampModelTest, TheRedPointsFollowTheKillRewardAndTheRankExperience) {
    struct Case {
        const char* what;
        std::int32_t grade, exp, killNum, maxKillNum;
        bool reward, gradeUp;
    };
    const std::vector<Case> cases = {
        {"a fresh record", 0, 0, 0, 0, false, false},
        {"10 of 10 kills", 0, 0, 10, 10, true, false},
        {"11 of 10 kills", 0, 0, 11, 10, true, false},
        {"9 of 10 kills", 0, 0, 9, 10, false, false},
        {"kills without a target", 0, 0, 5, 0, false, false},
        {"rank 108 at its need", 108, 800, 0, 0, false, true},
        {"rank 108 one below", 108, 799, 0, 0, false, false},
        {"rank 109 past its need", 109, 5000, 0, 0, false, false},
        {"a rank without a row", 50, 5000, 0, 0, false, false},
    };
    ActivitySeams& hall = ActivitySeams::Instance();
    for (const Case& c : cases) {
        // A new record for each case, so no field is left over from the row before.
        vo() = CampVO{};
        vo().m_grade = c.grade;
        vo().m_exp = c.exp;
        vo().m_killNum = c.killNum;
        vo().m_maxKillNum = c.maxKillNum;
        EXPECT_EQ(hall.campHaveRewardToReceive(), c.reward) << c.what;
        EXPECT_EQ(hall.campCanGradePointExp(), c.gradeUp) << c.what;
    }
}

TEST_F(CampModelTest, BasicInfoFillsTheRecordRedrawsThePageAndTheRedPoints) {
    QOVActivityUIPanelCampView& page = OpenCampPanel();
    // Drops what opening the page raised, so the later check sees only the message's own
    // notification.
    Heard();
    // 45 %, 55 %, camp 2, rank 108 (varint 6C), exp 800, kills 300 (varint AC 02), target 10.
    Feed(19301, {45, 55, 2, 0x6C, 0x20, 0x03, 0x00, 0x00, 0xAC, 0x02, 10});
    // The experience is four bytes, low byte first: 20 03 00 00 is 0x320, or 800. The kills AC 02
    // are 44 + 2 x 128 = 300. Rank 108 needs 800, which is why the page reads 800/800.
    EXPECT_EQ(vo().m_zhangJianNum, 45);
    EXPECT_EQ(vo().m_yinRenNum, 55);
    EXPECT_EQ(vo().m_camp, 2);
    EXPECT_EQ(vo().m_grade, 108);
    EXPECT_EQ(vo().m_exp, 800);
    EXPECT_EQ(vo().m_killNum, 300);
    EXPECT_EQ(vo().m_maxKillNum, 10);
    EXPECT_EQ(role().camp, 0) << "the role record follows the join answers only";
    EXPECT_EQ(page.m_zhangJianPercentText->text, "45%") << "the camp page redrawn";
    EXPECT_EQ(page.m_gradeExpText->text, "800/800");
    EXPECT_EQ(Heard(), std::vector<std::string>{N::CAMP_RED_POINT_INFO_UPDATE});
    camp().Reset();
    EXPECT_EQ(vo().m_grade, 0) << "the per-login reset starts a fresh record";
}

TEST_F(CampModelTest, EachResultCodeShowsItsTipAndOnlySuccessChangesTheRecord) {
    struct Case {
        std::int32_t id;
        std::vector<std::uint8_t> body;
        std::vector<std::string> tips;
    };
    const std::vector<Case> cases = {
        {19302, {2}, {"已经有了阵营！"}},
        {19302, {3}, {"参数错误！"}},
        {19302, {9}, {}},
        {19303, {2}, {"等级不足！"}},
        {19303, {3}, {"必须无帮派才能转换阵营！"}},
        {19303, {4}, {"元宝不足！"}},
        {19303, {5}, {"参数错误！"}},
        {19303, {6}, {"cd时间未到！"}},
        {19303, {7}, {"不能转换超过55%的阵营！"}},
        {19303, {8}, {}},
        // Rank and experience travel with a failure too; they are read and dropped.
        {19304, {2, 5, 1, 0, 0, 0}, {"您还没有加入阵营！"}},
        {19304, {3, 5, 1, 0, 0, 0}, {"未达到突破等级！"}},
        {19304, {4, 5, 1, 0, 0, 0}, {"已经是最高军阶了！"}},
        {19304, {0, 5, 1, 0, 0, 0}, {}},
        {19307, {2}, {"您还没有加入阵营！"}},
        {19307, {3}, {"未达到领取条件！"}},
        {19307, {4}, {}},
        {19309, {2}, {"等级不足！"}},
        {19309, {3}, {"没有阵营不能加入！"}},
        {19309, {4}, {"活动未开启！"}},
        {19309, {0}, {}},
    };
    // Values that differ from those in the bodies below: 19304 carries rank 5 and experience 1, so
    // a failure that was stored by mistake would show up as 5 and 1 instead of 3 and 7.
    vo().m_grade = 3;
    vo().m_exp = 7;
    for (const Case& c : cases) {
        Feed(c.id, c.body);
        // Codes without a text of their own, such as 9 for 19302 or 0 for 19304, must show no tip.
        // The cast prints the code as a number, where a byte would print as a character.
        EXPECT_EQ(Tips(), c.tips) << c.id << " result " << int(c.body[0]);
        EXPECT_TRUE(Heard().empty()) << c.id;
        EXPECT_EQ(vo().m_grade, 3);
        EXPECT_EQ(vo().m_exp, 7);
        EXPECT_EQ(role().camp, 0);
    }
}

// The body is the result, then the camp. Success writes the camp into the role and raises the same
// two notifications in the same order for joining and for changing. The camp record is left alone
// and still says 0.
TEST_F(CampModelTest, AJoinChangesTheRoleRecordBeforeItsTipAndAChangeAfterIt) {
    Feed(19302, {1, 2});
    EXPECT_EQ(role().camp, 2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ROLE_BASE_INFO_UPDATE, N::CHANGE_CAMP}));
    EXPECT_EQ(Tips(), std::vector<std::string>{"阵营加入成功！"});
    Feed(19303, {1, 1});
    EXPECT_EQ(role().camp, 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ROLE_BASE_INFO_UPDATE, N::CHANGE_CAMP}));
    EXPECT_EQ(Tips(), std::vector<std::string>{"阵营转换成功！"});
    EXPECT_EQ(vo().m_camp, 0) << "the record's camp waits for the next 19301";
}

TEST_F(CampModelTest, RankUpKillRewardRecommendPriceAndEnterUpdateTheirFields) {
    QOVActivityUIPanelCampView& page = OpenCampPanel();
    Heard();
    // Rank 3, then 2C 01 00 00 = 300. The need shown is that of the new rank, 200, and the
    // experience is not cut down to it, so the page reads 300/200.
    Feed(19304, {1, 3, 0x2C, 0x01, 0, 0});
    EXPECT_EQ(vo().m_grade, 3);
    EXPECT_EQ(vo().m_exp, 300);
    EXPECT_EQ(role().grade, 3);
    EXPECT_EQ(page.m_gradeExpText->text, "300/200") << "the camp page redrawn";
    EXPECT_EQ(Tips(), std::vector<std::string>{"进阶成功！"});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::CAMP_RED_POINT_INFO_UPDATE, N::UPDATA_CAMPFIGHTINFO}));

    Feed(19307, {1, 12, 20});
    EXPECT_EQ(vo().m_killNum, 12);
    EXPECT_EQ(vo().m_maxKillNum, 20);
    EXPECT_EQ(Tips(), std::vector<std::string>{"领取成功！"});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::CAMP_RED_POINT_INFO_UPDATE});
    EXPECT_EQ(page.m_defectExpText->text, "12/20") << "the camp page redrawn";
    // 12 of 20 leaves the reward open; only when the kills reach the target does the page show its
    // finished text.
    Feed(19307, {1, 20, 20});
    EXPECT_TRUE(page.m_defectFinishTxt->GetGameObject().ActiveSelf()) << "the kill reward shows as taken";
    // Both calls only discard what the second 19307 produced, so that the check after 19305 starts
    // from nothing.
    Tips();
    Heard();

    Feed(19305, {1, 2});
    EXPECT_EQ(vo().m_limitCamp, 1);
    EXPECT_EQ(vo().m_recommendCamp, 2);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UI_CHANGE_CAMP_OPEN});

    // The price is a plain two-byte number, low byte first: F4 01 is 0x1F4 = 500.
    Feed(19308, {2, 0xF4, 0x01});
    EXPECT_EQ(vo().m_limitCamp, 2);
    EXPECT_EQ(vo().m_needGold, 500);

    // The scene id is a varint, unlike the price above: 89 27 is 9 + 39 x 128 = 5001. Read as a
    // plain two-byte number it would be 10121.
    Feed(19309, {1, 0x89, 0x27});
    EXPECT_EQ(vo().m_jinDiID, 5001);
}

TEST_F(CampModelTest, PvpScoresReplaceTheStoredArrayWholesaleAndHandItOn) {
    Feed(18428, {50, 100, 0, 1, 2, 0});
    ASSERT_TRUE(camp().PvpScores);
    EXPECT_EQ(*camp().PvpScores, (std::vector<std::int32_t>{50, 100, 0, 1, 2, 0}));
    // Kept to compare with later: the notification must carry this same array, and the next
    // message must store another one instead of writing into it. Whoever still holds the first
    // therefore keeps consistent values.
    const CampPvpScores first = camp().PvpScores;
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(std::any_cast<CampPvpScores>(capture->Heard()[0].Body()), first) << "the stored array itself";
    capture->ClearHeard();
    Feed(18428, {0, 0, 0, 2, 2, 2});
    EXPECT_NE(camp().PvpScores, first);
    EXPECT_EQ(*camp().PvpScores, (std::vector<std::int32_t>{0, 0, 0, 2, 2, 2}));
    // Reset starts a fresh camp record, but the scores are kept outside that record.
    camp().Reset();
    EXPECT_TRUE(camp().PvpScores) << "the scores survive a new login";
}

// The body is two strings, the killer's name and a list of id|count pieces split by commas. Each
// piece becomes its count, the item's name and a space, so 1001|5 gives "5金疮药 " and the tip ends
// in a space. In the second list only 1002|3 has a count, a numeric id and a row, and the bad
// pieces before it do not stop it from being shown.
TEST_F(CampModelTest, TheLossTipNamesTheKillerAndEveryPieceItCanName) {
    std::vector<std::uint8_t> body = Text("刀客");
    const std::vector<std::uint8_t> items = Text("1001|5,1002|2");
    body.insert(body.end(), items.begin(), items.end());
    Feed(18429, body);
    EXPECT_EQ(Tips(), std::vector<std::string>{"你被刀客击杀，损失了5金疮药 2铜钱袋 "});

    // A piece without a count, one of an unknown item and one that is no number are left out.
    body = Text("刀客");
    const std::vector<std::uint8_t> odd = Text("1001,9999|1,abc|2,1002|3");
    body.insert(body.end(), odd.begin(), odd.end());
    Feed(18429, body);
    EXPECT_EQ(Tips(), std::vector<std::string>{"你被刀客击杀，损失了3铜钱袋 "});
}

// Each frame starts with a four-byte length, high byte first, that counts the id and the fields
// but not itself. The id follows low byte first: joining camp 2 with the flag set has length 4,
// then 66 4B for 19302, then 02 01. Requests without fields have length 2. The comparison also
// fixes their order.
TEST_F(CampModelTest, TheRequestsGoOutWithTheirFields) {
    CampProxy::RequestJoinCamp(2, true);
    CampProxy::RequestJoinCamp(1, false);
    CampProxy::RequestChangeCamp(1);
    CampProxy::RequestCampBasicInfo();
    CampProxy::RequestJunJieUp();
    CampProxy::RequestRecommend();
    CampProxy::RequestKillReward();
    CampProxy::RequestChangeInfo();
    CampProxy::RequestEnter();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{
                          {0x00, 0x00, 0x00, 0x04, 0x66, 0x4B, 0x02, 0x01},
                          {0x00, 0x00, 0x00, 0x04, 0x66, 0x4B, 0x01, 0x00},
                          {0x00, 0x00, 0x00, 0x03, 0x67, 0x4B, 0x01},
                          {0x00, 0x00, 0x00, 0x02, 0x65, 0x4B},
                          {0x00, 0x00, 0x00, 0x02, 0x68, 0x4B},
                          {0x00, 0x00, 0x00, 0x02, 0x69, 0x4B},
                          {0x00, 0x00, 0x00, 0x02, 0x6B, 0x4B},
                          {0x00, 0x00, 0x00, 0x02, 0x6C, 0x4B},
                          {0x00, 0x00, 0x00, 0x02, 0x6D, 0x4B},
                      }));
}

// The bodies stop inside or just before a field. Those that begin with a result code use 1,
// success, so a handler that applied fields while still reading would leave a trace. In 19308 the
// limit camp is complete and only the price is cut, and in 18429 the string claims 4 bytes but has
// 1.
TEST_F(CampModelTest, AShortMessageIsRefusedBeforeItChangesAnything) {
    const std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> cases = {
        {19301, {45, 55, 2, 5, 1, 0}},
        {19302, {1}},
        {19303, {1}},
        {19304, {1, 5}},
        {19305, {1}},
        {19307, {1, 12}},
        {19308, {1, 0xF4}},
        {19309, {1}},
        {18428, {1, 2, 3, 4, 5}},
        {18429, {0x04, 0x00, 'a'}},
    };
    for (const auto& [id, body] : cases) {
        // The bytes are put together here because Feed expects the message to be accepted.
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(id & 0xFF),
                                        static_cast<std::uint8_t>(id >> 8)};
        bytes.insert(bytes.end(), body.begin(), body.end());
        EXPECT_ANY_THROW(FeedMessage(table, bytes)) << id;
        EXPECT_TRUE(Heard().empty()) << id;
        EXPECT_TRUE(Tips().empty()) << id;
    }
    EXPECT_EQ(vo().m_grade, 0);
    EXPECT_EQ(vo().m_limitCamp, 0);
    EXPECT_FALSE(camp().PvpScores);
    EXPECT_EQ(role().camp, 0);
}

TEST_F(CampModelTest, TheRealmsCampAnswersCarryTheirBytesAndTheModelTakesThem) {
    using realm::CampDesk;
    // A default record already has values: shares 45 and 55, no camp, rank 2, experience 100, and
    // 10 of 10 kills, as the first expected row shows.
    const CampDesk::Record record;
    struct Case {
        Bytes payload, expected;
    };
    const std::vector<Case> cases = {
        {CampDesk::BasicInfo(record), {0x65, 0x4B, 45, 55, 0, 2, 100, 0, 0, 0, 10, 10}},
        {CampDesk::JoinAnswer(19302, 1, 2), {0x66, 0x4B, 1, 2}},
        {CampDesk::JoinAnswer(19303, 4, 0), {0x67, 0x4B, 4}},
        {CampDesk::JunJieUp(1, 3, 0), {0x68, 0x4B, 1, 3, 0, 0, 0, 0}},
        {CampDesk::Recommend(record), {0x69, 0x4B, 0, 2}},
        {CampDesk::KillReward(1, 0, 20), {0x6B, 0x4B, 1, 0, 20}},
        {CampDesk::ChangeInfo(record), {0x6C, 0x4B, 0, 0xF4, 0x01}},
        {CampDesk::Enter(1, 4007), {0x6D, 0x4B, 1, 0xA7, 0x1F}},
        {CampDesk::PvpScores({50, 100, 0, 1, 2, 0}), {0xFC, 0x47, 50, 100, 0, 1, 2, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.payload, c.expected) << realm::Hex(c.expected);
    // Fed in the listed order, and the end state depends on it: rank 2 from the basic info becomes
    // 3 with the rank-up, and the kill target goes from 10 to 20. The refused change leaves the
    // role in camp 2, which it joined just before.
    for (const Case& c : cases) ASSERT_TRUE(FeedMessage(table, c.payload)) << realm::Hex(c.payload);
    EXPECT_EQ(vo().m_grade, 3);
    EXPECT_EQ(vo().m_recommendCamp, 2);
    EXPECT_EQ(vo().m_jinDiID, 4007);
    EXPECT_EQ(vo().m_maxKillNum, 20);
    EXPECT_EQ(role().camp, 2);
}

}  // namespace
