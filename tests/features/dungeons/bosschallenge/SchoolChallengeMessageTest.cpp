// The school challenge's messages fed as literal bytes, and its requests on the loopback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossChallengeFixture.h"
#include "SchoolBytes.h"

namespace bosschallenge_test {
namespace {

class SchoolChallengeMessageTest : public BossChallengeTest {};

// The time bytes are varints, low seven bits first: AC 02 is 44 + 2 * 128 = 300. A time of 0
// stands for an opponent not yet beaten.
TEST_F(SchoolChallengeMessageTest, TheOpponentsFillTheThreeGradesInMessageOrder) {
    // Chiefs beaten in 300 (AC 02), 400 (90 03) and 500 (F4 03) seconds, one not yet; a teacher.
    Feed(Message({Opponent(0xAC, 0x02, 1, 1), Opponent(0x90, 0x03, 2, 2), Opponent(0xF4, 0x03, 3, 6),
                  Opponent(0x00, 0, 4, 4)},
                 {Opponent(0x00, 0, 5, 5)}, Opponent(0x00, 0, 6, 3)));
    // One message fills all three grades, yet a single update is sent for it.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_ACTIVITY_SCHOOL_CHALLENGE_UPDATE}));
    const SchoolChallengeVO& chiefs = school->m_schoolFirstChallengeVO;
    EXPECT_EQ(chiefs.m_challengeGrade, 3);
    // The number of opponents to beat belongs to the grade: 4 chiefs, 3 teachers and 1 master, so
    // the lone teacher below still has a target of 3.
    EXPECT_EQ(chiefs.m_passSum, 4);
    ASSERT_EQ(chiefs.m_currentGradeRoleInfo.size(), 4u);
    EXPECT_EQ(chiefs.m_currentGradeRoleInfo[0].raidId, 9201);
    // The role is eight bytes, lowest first, so 01 03 reads as 0x301.
    EXPECT_EQ(chiefs.m_currentGradeRoleInfo[0].roleId, 0x301);
    EXPECT_EQ(chiefs.m_currentGradeRoleInfo[2].clan, 6);
    EXPECT_EQ(chiefs.m_currentGradeRoleInfo[2].name, "甲");
    EXPECT_EQ(chiefs.m_currentPass(), 3);
    // 300 + 400 + 500; the fourth chief is listed but adds neither a pass nor seconds.
    EXPECT_EQ(chiefs.m_totalTime(), 1200);
    EXPECT_EQ(school->m_schoolTeacherChallengeVO.m_challengeGrade, 2);
    EXPECT_EQ(school->m_schoolTeacherChallengeVO.m_passSum, 3);
    EXPECT_EQ(school->m_schoolTeacherChallengeVO.m_currentGradeRoleInfo.size(), 1u);
    EXPECT_EQ(school->m_schoolProfessionChallengeVO.m_challengeGrade, 1);
    EXPECT_EQ(school->m_schoolProfessionChallengeVO.m_passSum, 1);
    ASSERT_EQ(school->m_schoolProfessionChallengeVO.m_currentGradeRoleInfo.size(), 1u);
    EXPECT_EQ(school->m_schoolProfessionChallengeVO.m_currentGradeRoleInfo[0].clan, 3);
}

TEST_F(SchoolChallengeMessageTest, TheGradesKeepTheirPassesWhateverTheCounts) {
    // Both lists have a count of 0, so the master's bytes follow the counts directly. C2 03 is 66
    // + 3 * 128 = 450.
    Feed(Message({}, {}, Opponent(0xC2, 0x03, 9, 2)));
    EXPECT_TRUE(school->m_schoolFirstChallengeVO.m_currentGradeRoleInfo.empty());
    EXPECT_TRUE(school->m_schoolTeacherChallengeVO.m_currentGradeRoleInfo.empty());
    ASSERT_EQ(school->m_schoolProfessionChallengeVO.m_currentGradeRoleInfo.size(), 1u);
    EXPECT_EQ(school->m_schoolProfessionChallengeVO.m_totalTime(), 450);
    // Five chiefs against a target of four: the rows follow the message while the target stays.
    Feed(Message({Opponent(0, 0, 1, 1), Opponent(0, 0, 2, 1), Opponent(0, 0, 3, 1), Opponent(0, 0, 4, 1),
                  Opponent(0, 0, 5, 1)},
                 {}, Opponent(0, 0, 9, 2)));
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_currentGradeRoleInfo.size(), 5u);
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_passSum, 4);
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_currentPass(), 0);
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_totalTime(), 0);
}

TEST_F(SchoolChallengeMessageTest, TheBoxesTakenChangeOnlyTheReward) {
    Feed(Message({Opponent(0xAC, 0x02, 1, 1)}, {}, Opponent(0, 0, 9, 2)));
    // Heard() hands over the names and empties the list, so the next check sees only the update
    // that the reward message causes.
    Heard();
    // "0,2"
    Feed({0x8B, 0x4E, 0x03, 0x00, '0', ',', '2'});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_ACTIVITY_SCHOOL_CHALLENGE_UPDATE}));
    // The list of taken boxes is kept as the text that arrived, not split into numbers here.
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_reward, "0,2");
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_currentGradeRoleInfo.size(), 1u);
}

TEST_F(SchoolChallengeMessageTest, ANewLoginForgetsTheChallengedNameButKeepsTheGrades) {
    Feed(Message({Opponent(0xAC, 0x02, 1, 1)}, {}, Opponent(0, 0, 9, 2)));
    // Both fields get values other than the ones Reset() leaves, so the checks can't pass by
    // accident.
    school->m_currentName = "甲";
    school->m_currentIndex = SchoolChallengeProxy::kProfessionRank;
    school->Reset();
    EXPECT_EQ(school->m_currentName, "");
    EXPECT_EQ(school->m_currentIndex, SchoolChallengeProxy::kChiefRank);
    EXPECT_EQ(school->m_schoolFirstChallengeVO.m_currentGradeRoleInfo.size(), 1u);
}

TEST_F(SchoolChallengeMessageTest, TheRequestsOnTheWire) {
    Connect();
    school->RequestChallengeInfo();
    // A request is a four-byte length, highest byte first, then the command, lowest byte first:
    // 20106 is 0x4E8A. The length counts the command and the body but not itself.
    EXPECT_EQ(Requests(20106, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0x8A, 0x4E}));
    // The argument becomes a one-byte body, which raises the length to 3.
    school->RequestReward(0);
    EXPECT_EQ(Requests(20107, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x03, 0x8B, 0x4E, 0x00}));
}

}  // namespace
}  // namespace bosschallenge_test
