// The sworn decoders fed literal bytes: the group records, the formation's answers and what a
// malformed message leaves.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "features/sworn/SwornFixture.h"
#include "features/sworn/model/SwornMessage.h"

namespace sworn_test {
namespace {

using M = Message::SwornMessage;
using Bytes = std::vector<std::uint8_t>;

// 6450 holding group 12 "桃园|双|义" (14 bytes), no photo, photo allowed, limit 10, of 7001 (1)
// and 7002 (2).
const Bytes kOneGroup = {0x01, 0x00, 0x0C, 0x0E, 0x00, 0xE6, 0xA1, 0x83, 0xE5, 0x9B, 0xAD,
                         0x7C, 0xE5, 0x8F, 0x8C, 0x7C, 0xE4, 0xB9, 0x89, 0x00, 0x00, 0x01,
                         0x0A, 0x02, 0x00, 0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x01, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};

// A group record of the id and its members (role id as one byte, seniority), no name.
Bytes Record(std::uint8_t id, std::vector<std::pair<std::uint8_t, std::uint8_t>> members) {
    // The header is nine bytes: the id in one byte, an empty name and an empty photo as two zero
    // bytes apiece, photo not allowed, limit 10, and the member count in two bytes.
    Bytes out = {id, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, static_cast<std::uint8_t>(members.size()), 0x00};
    for (const auto& [role, idx] : members) {
        // The role id takes eight bytes, low byte first, and the second is fixed at 0x1B. So 0x59
        // stands for 0x1B59, or 7001, 0x5A for 7002 and 0x5B for 7003.
        out.insert(out.end(), {role, 0x1B, 0, 0, 0, 0, 0, 0});
        out.push_back(idx);
    }
    return out;
}

class SwornMessageTest : public SwornTest {};

TEST_F(SwornMessageTest, AGroupAtLoginBecomesTheConfirmedRecord) {
    // The login message fills both the confirmed and the current record from one group, and raises
    // a single notification.
    Feed(&M::CMD_SWORNSHIP, kOneGroup);
    ASSERT_TRUE(model().HasDataBaseSworn());
    const NewSwornSVO& group = *model().GetDataBaseSworn();
    EXPECT_EQ(group.GroupID, 12);
    EXPECT_EQ(group.Name, "桃园|双|义");
    EXPECT_EQ(group.CanImg, 1);
    EXPECT_EQ(group.MaxMemberAmount, 10);
    EXPECT_TRUE(group.IsTrue);
    EXPECT_EQ(group.GetRids(), (std::vector<std::int64_t>{7001, 7002}));
    EXPECT_EQ(model().GetSworn()->GroupID, 12);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATENEWSWORNSHIP1});
}

TEST_F(SwornMessageTest, NoGroupsLeavesTheGroupAndTellsOnlyWhenOneWasHeld) {
    // With no group held, a count of zero is silent.
    Feed(&M::CMD_SWORNSHIP, {0x00, 0x00});
    EXPECT_TRUE(Heard().empty());
    Feed(&M::CMD_SWORNSHIP, kOneGroup);
    // Drops the notification raised by the group just fed, so the next check hears the leaving
    // alone.
    Heard();
    Feed(&M::CMD_SWORNSHIP, {0x00, 0x00});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::EXITNEWSWORN});
    EXPECT_FALSE(model().HasSworn());
    EXPECT_FALSE(model().HasDataBaseSworn());
}

TEST_F(SwornMessageTest, TheLastOfSeveralGroupsStaysAndARepeatedMemberKeepsItsLaterPlace) {
    // The count 2 in two bytes, followed by the records back to back.
    Bytes two = {0x02, 0x00};
    for (const Bytes& r : {Record(3, {{0x59, 1}}), Record(4, {{0x59, 2}, {0x5A, 1}, {0x59, 3}})})
        two.insert(two.end(), r.begin(), r.end());
    Feed(&M::CMD_SWORNSHIP, two);
    ASSERT_TRUE(model().HasDataBaseSworn());
    EXPECT_EQ(model().GetDataBaseSworn()->GroupID, 4);
    EXPECT_EQ(model().GetSworn()->GroupID, 4);
    const auto& members = *model().GetDataBaseSworn()->Members;
    // Role 7001 is listed at place 2 and again at place 3. It is kept once, with 3, and the list
    // is ordered by place, so 7002 with place 1 comes first.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].ID, 7002);
    EXPECT_EQ(members[1].ID, 7001);
    EXPECT_EQ(members[1].Idx, 3);
}

TEST_F(SwornMessageTest, AGroupUnderFormationReplacesTheCurrentRecordOnly) {
    Feed(&M::CMD_SWORNSHIP, kOneGroup);
    // This message holds a single record with no count in front and one flag byte behind it. The
    // flag is 0 here.
    Bytes forming = Record(20, {{0x59, 1}, {0x5B, 2}});
    forming.push_back(0x00);
    Heard();
    Feed(&M::CMD_SWORNSHIP1, forming);
    EXPECT_EQ(model().GetSworn()->GroupID, 20);
    EXPECT_FALSE(model().GetSworn()->IsTrue);
    // The confirmed record keeps group 12 while group 20 is being formed, so the two records now
    // differ.
    EXPECT_EQ(model().GetDataBaseSworn()->GroupID, 12);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATENEWSWORNSHIP1});
}

TEST_F(SwornMessageTest, FriendlinessCountsFromFiveHundred) {
    struct Case {
        Bytes bytes;
        bool allFriends;
    };
    // The first byte is the count. The values carry seven bits per byte, low part first: 0xF4,
    // 0x03 is 0x74 + 3 * 128 = 500, and 0xF3, 0x03 is 499. In the last case 800 passes but 499
    // does not, and one such value fails the whole team. An empty list passes.
    for (const Case& c : {Case{{0x00}, true}, Case{{0x01, 0xF4, 0x03}, true}, Case{{0x01, 0xF3, 0x03}, false},
                          Case{{0x02, 0xA0, 0x06, 0xF3, 0x03}, false}}) {
        // Starts from the opposite answer, so a decoder that leaves the field untouched fails.
        model().IsTeamAllFriend = !c.allFriends;
        Feed(&M::CMD_FRIENDLY_SEARCH, c.bytes);
        EXPECT_EQ(model().IsTeamAllFriend, c.allFriends) << c.bytes.size();
    }
}

TEST_F(SwornMessageTest, CreationAnswersTipTheirRefusalsAndCloseOnSuccess) {
    struct Case {
        Bytes bytes;
        std::vector<std::string> tips;
        bool closes;
    };
    // The first two bytes are a signed code, low byte first: 0xFE, 0xFF is -2, 0xFB, 0xFF is -5,
    // and 1 is success. The third byte has to be 1 for anything to happen: with 0 there, the
    // refusal -2 gives no tip and the success does not close. Code -7 gives no tip either.
    const Case cases[] = {
        {{0xFE, 0xFF, 0x01}, {" 成员中有人离线"}, false},
        {{0xFB, 0xFF, 0x01}, {" 成员之间互相好友度不满足"}, false},
        {{0x00, 0x00, 0x01}, {"自己有一个以上的老大位置时，不能主动创建结义圈"}, false},
        {{0xFA, 0xFF, 0x01}, {"费用不足"}, false},
        {{0xF9, 0xFF, 0x01}, {}, false},
        {{0x01, 0x00, 0x00}, {}, false},
        {{0xFE, 0xFF, 0x00}, {}, false},
        {{0x01, 0x00, 0x01}, {}, true},
    };
    for (const Case& c : cases) {
        // Tips and notifications are both cleared, so the lists compared below belong to one case.
        PopTips::ResetForTests();
        capture->ClearHeard();
        Feed(&M::CMD_SWORN_CREATE, c.bytes);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(Opened(), c.closes ? std::vector<NewSwornViewType>{NewSwornViewType::ClosePanel}
                                     : std::vector<NewSwornViewType>{});
    }
}

TEST_F(SwornMessageTest, AdditionAnswersFailWithATipOrClose) {
    // The result comes first, then a flag. A failure gives its tip with the flag at 1 and is
    // silent with it at 0.
    Feed(&M::CMD_SWORN_UP, {0x00, 0x01});
    EXPECT_EQ(Tips(), std::vector<std::string>{"结义不成功"});
    PopTips::ResetForTests();
    Feed(&M::CMD_SWORN_UP, {0x00, 0x00});
    EXPECT_TRUE(Tips().empty());
    Feed(&M::CMD_SWORN_UP, {0x01, 0x01});
    EXPECT_EQ(Opened(), std::vector<NewSwornViewType>{NewSwornViewType::ClosePanel});
}

TEST_F(SwornMessageTest, ScreensAndVotesReachTheModel) {
    // Step 2 of group 12 opens the ordering.
    Feed(&M::CMD_SWORN_UI, {0x02, 0x0C});
    EXPECT_EQ(Opened(), std::vector<NewSwornViewType>{NewSwornViewType::Sorting});
    capture->ClearHeard();
    // The vote is one byte, then the voter's role id in eight bytes and one more byte. A 1 is
    // recorded for 7002.
    Feed(&M::CMD_SWORN_VOTE, {0x01, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x00});
    EXPECT_TRUE(model().GetIsVoteByRoleID(7002));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATE_ROLEVOTESTATE});
    // Any value but 1 refuses and ends the formation for everyone.
    Feed(&M::CMD_SWORN_VOTE, {0x02, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x00});
    EXPECT_FALSE(model().GetIsVoteByRoleID(7002));
    EXPECT_EQ(Opened(), std::vector<NewSwornViewType>{NewSwornViewType::ClosePanel});
    EXPECT_EQ(Tips(), std::vector<std::string>{"有玩家不同意结义，结义终止"});
    // Role id first, then the value, which is stored under that id.
    Feed(&M::CMD_SWORNSHIP_SEARCHHandler, {0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x07});
    EXPECT_EQ(model().m_GroupSearch.at(7002), 7);
}

TEST_F(SwornMessageTest, TheTitleAnswerTipsOnlyASuccessAndThePhotoAnswerChangesNothing) {
    Feed(&M::CMD_SWORN_TITLE_QUALITY, {0x00});
    EXPECT_TRUE(Tips().empty());
    Feed(&M::CMD_SWORN_TITLE_QUALITY, {0x01});
    EXPECT_EQ(Tips(), std::vector<std::string>{"升阶成功"});
    Feed(&M::CMD_SWORN_IMG, {0x01});
    // Nothing was cleared in this test, so the empty list covers the title answers as well as the
    // photo answer.
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SwornMessageTest, AShortMessageIsRefusedAndTheModelKeepsWhatItHad) {
    Feed(&M::CMD_SWORNSHIP, kOneGroup);
    Heard();
    // The cuts end inside the count, inside the name and just before the last member's place. The
    // second call skips the two count bytes, which leaves it 0, 9 and 41 bytes.
    for (std::size_t cut : {std::size_t{1}, std::size_t{10}, kOneGroup.size() - 1}) {
        EXPECT_ANY_THROW(Feed(&M::CMD_SWORNSHIP, Bytes(kOneGroup.begin(), kOneGroup.begin() + cut))) << cut;
        EXPECT_ANY_THROW(Feed(&M::CMD_SWORNSHIP1, Bytes(kOneGroup.begin() + 2, kOneGroup.begin() + 1 + cut)))
            << cut;
    }
    // The whole record without the flag after it.
    EXPECT_ANY_THROW(Feed(&M::CMD_SWORNSHIP1, Bytes(kOneGroup.begin() + 2, kOneGroup.end())));
    // A decoder must read the message to its end before it touches the model or notifies. Group 12
    // with both members and the silence below depend on that order.
    EXPECT_EQ(model().GetSworn()->GroupID, 12);
    EXPECT_EQ(model().GetDataBaseSworn()->GetRids().size(), 2u);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace sworn_test
