// The friend model fed the server's friend messages as literal bytes: the lists, groups, recent
// contacts, applications, online states and wishes, and the answers it gives the rest of the client.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/text/LocalizationText.h"

#include "features/friends/FriendsFixture.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/friend/FriendTexts.h"

namespace {

// Each test feeds message bytes to one friend model, then checks its lists and the notifications
// it raised. Heard() returns the notifications as "name" or "name:type" strings and empties the
// record, so a bare Heard() call only drops what the setup raised. capture->Heard() leaves the
// record in place and gives access to the bodies, so those tests clear it themselves with
// ClearHeard().
class FriendModelTest : public FriendsTest {
protected:
    // Three friends (7002 and 7003 online, 7004 offline), one blacklisted and one in custom group 9.
    void ThreeFriends() {
        // The offline friend is sent first, so a list that comes out as 7002, 7003, 7004 proves
        // the model sorted it and did not just keep the order of arrival. Status picks the list: 1
        // (the default here) is a friend, 2 the blacklist, and 9 a custom group's id.
        Feed(FriendInfo({{.id = 7004, .name = "丙", .online = 0},
                         {.id = 7002, .name = "甲"},
                         {.id = 7003, .name = "乙"},
                         {.id = 7010, .name = "黑", .status = 2, .online = 0},
                         {.id = 7020, .name = "组", .status = 9}}));
    }
};

// A friend's name is text someone else chose: a placeholder in it stays as it was typed.
TEST(FriendTextsTest, AnArgumentIsNotFilledAgain) {
    // Filling must be one pass over the pattern. If the inserted "{1}" were scanned again, the
    // result would be "花送你花，花". A placeholder whose index has no argument, such as {2} with one
    // argument, stays in the text.
    EXPECT_EQ(FormatFriendText("{0}送你{1}，{0}", {"{1}", "花"}), "{1}送你花，{1}");
    EXPECT_EQ(FormatFriendText("{0}{2}", {"甲"}), "甲{2}");
}

// The cases sit on the edges of the bands: 999 is still the lowest title and 1000 starts the next,
// 26999 and 27000 split the two highest. A negative value falls into the lowest band.
TEST_F(FriendModelTest, FriendlinessTitles) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {-5, "点头之交"},   {999, "点头之交"},   {1000, "萍水相逢"}, {2000, "志同道合"},
        {4500, "亲密无间"}, {26999, "心有灵犀"}, {27000, "生死之交"}};
    for (const auto& [points, title] : cases) {
        FriendVO f;
        f.friendly = points;
        EXPECT_EQ(f.M_FriendLy(), title) << points;
    }
}

TEST_F(FriendModelTest, TagsCutAtUnderscores) {
    // An underscore cuts only when something follows it. "a__b" therefore gives an empty middle
    // tag and "_a" an empty first one, but the last underscore of "a_" or "ab_cd_" stays part of
    // the final tag. An empty string gives no tags, not one empty tag.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},       {"剑客_侠士", {"剑客", "侠士"}}, {"a__b", {"a", "", "b"}}, {"_a", {"", "a"}},
        {"a_", {"a_"}}, {"ab_cd_", {"ab", "cd_"}},
    };
    for (const auto& [tags, expected] : cases) {
        FriendVO f;
        f.tags = tags;
        std::vector<std::string> got;
        for (const CircleTips& tip : f.ParseTags()) {
            got.push_back(tip.tip);
            EXPECT_TRUE(tip.isChoose);
        }
        EXPECT_EQ(got, expected) << tags;
    }
}

// A fresh record has sex 0, which reads as male. The valid values are 0 to 2, and a value beyond
// them throws instead of falling back to a default text.
TEST_F(FriendModelTest, SexTextsAndAWrongOne) {
    FriendVO f;
    EXPECT_EQ(f.M_Sex(), "男");
    f.sex = 1;
    EXPECT_EQ(f.M_Sex(), "女");
    f.sex = 2;
    EXPECT_EQ(f.M_Sex(), "保密");
    f.sex = 3;
    EXPECT_THROW(f.M_Sex(), std::invalid_argument);
}

TEST_F(FriendModelTest, ListsSortedOnlineFirstAndOnlyTheAskedListOpensTheWindow) {
    ThreeFriends();
    // m_isRequest is still false here, so the lists are filled silently.
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7002, 7003, 7004}));
    EXPECT_EQ(Ids(friends().m_onLineFriend), (std::vector<std::int64_t>{7002, 7003}));
    EXPECT_EQ(Ids(friends().m_darkList), (std::vector<std::int64_t>{7010}));
    EXPECT_EQ(Ids(friends().m_otherGroupList), (std::vector<std::int64_t>{7020}));
    const FriendRef first = friends().m_friendDataList[0];
    EXPECT_EQ(first->name, "甲");
    EXPECT_EQ(first->team, "青云阁");
    EXPECT_EQ(first->clan, 2);
    EXPECT_EQ(first->camp, 1);
    EXPECT_EQ(first->fzGender, 2);
    EXPECT_EQ(first->thanks, "你好");

    // With the flag set, the next list raises the refresh once and clears the flag. An empty list
    // is still a full answer: it replaces the old lists instead of being ignored.
    friends().m_isRequest = true;
    Feed(FriendInfo({}));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::FRIEND_REFRESH_ALL_DATA});
    EXPECT_TRUE(friends().m_friendDataList.empty());
    EXPECT_TRUE(friends().m_darkList.empty());
    EXPECT_FALSE(friends().m_isRequest);
}

TEST_F(FriendModelTest, GroupsAfterTheirListShareTheFriendRecords) {
    ThreeFriends();
    // Group 9 lists one known friend and one id nobody has sent a record for; group 11 has no
    // members, which is valid.
    Feed(Groups({{9, "同门", "7003,7099"}, {11, "空", ""}}));
    EXPECT_EQ(Heard(), std::vector<std::string>{std::string(N::FRIEND_SEND_TO_SHOW_VIEW) + ":1"});
    const auto& groups = friends().m_friendGroupList;
    // The two built-in groups, 1 for friends and 2 for the blacklist, come before the groups of
    // the message, so group 9 is at index 2 and group 11 at index 3.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0]->id, 1);
    EXPECT_EQ(groups[1]->id, 2);
    EXPECT_EQ(groups[2]->name, "同门");
    // The other list's record at the front, then each member id's record: 7020 and 7099 are in no
    // friend list, so each adds an empty one (offline, after the online records).
    EXPECT_EQ(groups[2]->frindsId, (std::vector<std::int64_t>{7020, 7003, 7099}));
    EXPECT_EQ(Ids(groups[2]->friendVO), (std::vector<std::int64_t>{7020, 7003, 0, 0}));
    EXPECT_EQ(groups[2]->friendVO[3]->status, 9);
    EXPECT_TRUE(groups[3]->frindsId.empty());
    // Joining a custom group overwrites the friend's status with the group's id, here 1 becomes 9.
    // Friends outside custom groups keep 1.
    EXPECT_EQ(friends().SearchOneFriendInfo(7003)->status, 9);
    EXPECT_EQ(friends().SearchOneFriendInfo(7002)->status, 1);
    EXPECT_EQ(friends().m_darkList[0]->status, 2);
    // The grouped friend leaves the ungrouped list and the friends group's ids, not its records.
    EXPECT_EQ(Ids(friends().m_allFriendDataList), (std::vector<std::int64_t>{7002, 7004}));
    EXPECT_EQ(groups[0]->frindsId, (std::vector<std::int64_t>{7002, 7004}));
    EXPECT_EQ(Ids(groups[0]->friendVO), (std::vector<std::int64_t>{7002, 7003, 7004}));
    // This compares pointers: the group and the friend list hold the same record, so a change made
    // through one shows in the other.
    EXPECT_EQ(groups[2]->friendVO[1], friends().SearchOneFriendInfo(7003));

    // The answers are 1 for a friend, 2 for the blacklist, 3 for a member of a custom group who is
    // no friend, and -1 for an unknown role. 7099 counts as 3 though the message gave only its id.
    const std::pair<std::int64_t, std::int32_t> relations[] = {
        {7002, 1}, {7010, 2}, {7020, 3}, {7099, 3}, {8000, -1}};
    for (const auto& [id, relation] : relations) EXPECT_EQ(friends().CheckIsFriend(id), relation) << id;
    EXPECT_TRUE(friends().CheckIfFriend(7004));
    EXPECT_FALSE(friends().CheckIfFriend(7010));
    EXPECT_EQ(friends().GetFriendlyByRoleId(7002), 100);
    EXPECT_EQ(friends().GetFriendlyByRoleId(8000), 0);
}

// Group 12 is well formed and comes first in each bad message, yet it must not appear afterwards.
// The member lists have to be parsed before the model's groups are touched, or a failure in the
// second group would leave a half-applied list.
TEST_F(FriendModelTest, AMalformedMemberListFailsTheWholeGroupMessage) {
    ThreeFriends();
    Feed(Groups({{9, "同门", "7003"}}));
    Heard();
    // The cases are a trailing, a leading and a doubled comma, a letter inside a number, and a
    // number too large for 64 bits. Each must throw the same exception type, the overflow
    // included.
    for (const char* members : {"7003,", ",7003", "7003,,7004", "70x3", "99999999999999999999"}) {
        EXPECT_THROW(Feed(Groups({{12, "新", "7002"}, {9, "同门", members}})), std::invalid_argument)
            << members;
        EXPECT_EQ(friends().m_friendGroupList.size(), 3u);
        EXPECT_EQ(friends().m_friendGroupList[2]->id, 9);
    }
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    EXPECT_EQ(Message::FriendFunctionMessage::ParseMemberIds("5,7"), (std::vector<std::int64_t>{5, 7}));
    EXPECT_TRUE(Message::FriendFunctionMessage::ParseMemberIds("").empty());
}

// The lookups must work on empty lists, since other code can ask before the server has sent
// anything: the record is null, the relation -1 and the friendliness 0.
TEST_F(FriendModelTest, BeforeAnyListEveryoneIsUnknown) {
    EXPECT_EQ(friends().CheckIsFriend(7002), -1);
    EXPECT_FALSE(friends().CheckIfFriend(7002));
    EXPECT_EQ(friends().SearchOneFriendInfo(7002), nullptr);
    EXPECT_EQ(friends().GetFriendlyByRoleId(7002), 0);
}

TEST_F(FriendModelTest, OneRecordByItsStatus) {
    ThreeFriends();
    Feed(Groups({{9, "同门", "7003"}}));
    Heard();
    // A known friend is replaced where he stands: in the friend list and in the first group that
    // holds him (the friends group keeps every friend among its records).
    Feed(OneFriend({.id = 7003, .name = "乙二"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::FRIEND_REFRESH_DATA, N::REFRESH_SEND_GIFTS_VIEW}));
    EXPECT_EQ(friends().m_friendGroupList[0]->friendVO[1]->name, "乙二");
    EXPECT_EQ(friends().m_friendDataList.size(), 3u);
    EXPECT_EQ(friends().SearchOneFriendInfo(7003)->name, "乙二");
    // A new friend.
    Feed(OneFriend({.id = 7005, .name = "丁"}));
    // Someone not yet in the friend list takes the other path: the view notification with type 2
    // is raised, and the id goes to the front of the friends group.
    EXPECT_EQ(Heard(), std::vector<std::string>{std::string(N::FRIEND_SEND_TO_SHOW_VIEW) + ":2"});
    EXPECT_EQ(friends().m_friendGroupList[0]->frindsId.front(), 7005);
    EXPECT_EQ(friends().CheckIsFriend(7005), 1);
    // A blacklisted role taken back as a friend.
    Feed(OneFriend({.id = 7010, .name = "黑"}));
    // Accepting a blacklisted role has to remove it from the blacklist as well as add the friend,
    // or one id would stand in both lists.
    EXPECT_EQ(Heard(), std::vector<std::string>{std::string(N::FRIEND_SEND_TO_SHOW_VIEW) + ":2"});
    EXPECT_TRUE(friends().m_darkList.empty());
    EXPECT_EQ(friends().CheckIsFriend(7010), 1);
    // Blacklisting a friend.
    Feed(OneFriend({.id = 7002, .name = "甲", .status = 2}));
    // The move to the blacklist changes the lists without a notification.
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    EXPECT_EQ(friends().CheckIsFriend(7002), 2);
    EXPECT_FALSE(friends().CheckIfFriend(7002));
    // A recent contact or a group id changes nothing.
    const std::size_t count = friends().m_friendDataList.size();
    // Only statuses 1 and 2 alter the lists through this message. Status 9 is ignored even though
    // group 9 exists.
    Feed(OneFriend({.id = 7030, .status = 3}));
    Feed(OneFriend({.id = 7031, .status = 9}));
    EXPECT_EQ(friends().m_friendDataList.size(), count);
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

// No group list has arrived, so there is no group in which to find the friend. The model must
// still recognise him from the friend list and replace the record there and among the online
// friends, or 7002 would be listed twice.
TEST_F(FriendModelTest, AKnownFriendsRecordBeforeAnyGroupListIsNotListedTwice) {
    ThreeFriends();
    Heard();
    Feed(OneFriend({.id = 7002, .name = "甲二"}));
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7002, 7003, 7004}));
    EXPECT_EQ(Ids(friends().m_onLineFriend), (std::vector<std::int64_t>{7002, 7003}));
    EXPECT_EQ(friends().SearchOneFriendInfo(7002)->name, "甲二");
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::FRIEND_REFRESH_DATA, N::REFRESH_SEND_GIFTS_VIEW}));
}

TEST_F(FriendModelTest, DeletionLeavesTheBlacklistAndRecentContacts) {
    ThreeFriends();
    Feed(Groups({{9, "同门", "7003"}}));
    // The recent contact is the very record the friend list holds, so the last check shows that
    // deletion takes it out of the lists of friends without taking it out of the recent contacts.
    friends().InsetNewLatelyLinkMan(friends().SearchOneFriendInfo(7003), false);
    Heard();
    Bytes del = Id(6008);
    Int64(del, 7003);
    Feed(del);
    EXPECT_EQ(Heard(), std::vector<std::string>{std::string(N::FRIEND_SEND_TO_SHOW_VIEW) + ":2"});
    EXPECT_FALSE(friends().CheckIfFriend(7003));
    EXPECT_EQ(Ids(friends().m_onLineFriend), (std::vector<std::int64_t>{7002}));
    // 7003 leaves the custom group too. The empty record that was made for 7020 stays, which is
    // the trailing 0.
    EXPECT_EQ(Ids(friends().m_friendGroupList[2]->friendVO), (std::vector<std::int64_t>{7020, 0}));
    EXPECT_EQ(Ids(friends().m_latelyList), (std::vector<std::int64_t>{7003}));
}

TEST_F(FriendModelTest, OnlineStateReordersEveryList) {
    ThreeFriends();
    Feed(Groups({{9, "同门", "7003,7004"}}));
    Heard();
    Feed(Online(7004, true));
    // 7004 comes online and joins the end of the online part, where it already stood, so the order
    // does not change.
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7002, 7003, 7004}));
    Feed(Online(7002, false));
    // A friend who goes offline drops behind those online, and the others keep their relative
    // order. If someone is already offline, the newcomer stands in front of him, as 7003 does
    // before the empty record in the group below.
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7003, 7004, 7002}));
    EXPECT_EQ(Ids(friends().m_onLineFriend), (std::vector<std::int64_t>{7003, 7004}));
    Feed(Online(7003, false));
    EXPECT_EQ(Ids(friends().m_friendGroupList[2]->friendVO),
              (std::vector<std::int64_t>{7020, 7004, 7003, 0}));
    const auto heard = capture->Heard();
    ASSERT_EQ(heard.size(), 3u);
    ASSERT_NE(heard.back().BodyAs<FriendRef>(), nullptr);
    EXPECT_EQ((*heard.back().BodyAs<FriendRef>())->id, 7003);
    capture->ClearHeard();
    // Nobody's id: the refresh without a record; the player's own id reads nothing further.
    Feed(Online(9999, true));
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(*capture->Heard()[0].BodyAs<FriendRef>(), nullptr);
    capture->ClearHeard();
    // This message ends after the id. The model has to compare the id with the player's own before
    // it reads a state, or it would run past the end of the bytes.
    Bytes own = Id(6114);
    Int64(own, kSelf);
    Feed(own);
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(FriendModelTest, ApplicationsFilteredByTheSettingAndByFriendship) {
    ThreeFriends();
    // A repeated application is announced again but stored once, so the list has one entry after
    // two notifications.
    Feed(Application(7100, "申"));
    Feed(Application(7100, "申"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::FRIEND_HANDLE_RECEIVE_NEW_APPLY,
                                                 N::FRIEND_HANDLE_RECEIVE_NEW_APPLY}));
    ASSERT_EQ(friends().m_friRequestList.size(), 1u);
    EXPECT_EQ(friends().m_friRequestList[0]->name, "申");
    EXPECT_EQ(friends().m_friRequestList[0]->clan, 3);
    EXPECT_EQ(friends().m_friRequestList[0]->tags, "剑客_侠士");
    // An applicant who is already a friend is dropped without a notification or an entry.
    Feed(Application(7002, "甲"));
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    // With the setting off, a stranger's application is dropped in the same silent way.
    SettingProxy::Current()->settingModel.bBulletScreen_Friend = false;
    Feed(Application(7101, "乙"));
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    EXPECT_EQ(friends().m_friRequestList.size(), 1u);
}

TEST_F(FriendModelTest, RecentContactsKeepFortyEightOnTheLimitedPath) {
    // Insertion is at the front, so ids 100 to 147 end with 147 first and 100 last.
    for (int i = 0; i < 48; ++i) {
        auto f = std::make_shared<FriendVO>();
        f->id = 100 + i;
        friends().InsetNewLatelyLinkMan(f, false);
    }
    ASSERT_EQ(friends().m_latelyList.size(), 48u);
    EXPECT_EQ(friends().m_latelyList.back()->id, 100);
    auto newer = std::make_shared<FriendVO>();
    newer->id = 500;
    // Passing true applies the limit and announces the contact: 500 enters at the front, 100 falls
    // off the back, and 101 becomes the last. The 48 earlier calls with false raised nothing.
    friends().InsetNewLatelyLinkMan(newer, true);
    EXPECT_EQ(friends().m_latelyList.size(), 48u);
    EXPECT_EQ(friends().m_latelyList.front()->id, 500);
    EXPECT_EQ(friends().m_latelyList.back()->id, 101);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::FRIEND_INSERT_ONE_LATELY_LINKMAN});
    // Moving one already there keeps the count.
    friends().InsetNewLatelyLinkMan(newer, false);
    EXPECT_EQ(friends().m_latelyList.size(), 48u);
    // The answer to a search by id inserts without a limit, and serves the tab asked for.
    friends().InsertOneLatelyLinkMan(900, 2);
    Bytes found = Id(6006);
    Int64(found, 900);
    Text(found, "远");
    found.push_back(1);
    found.push_back(2);
    Varint(found, 40);
    Text(found, "");
    Text(found, "");
    Varint(found, 4);
    Varint(found, 1);
    Text(found, "");
    Text(found, "");
    // The fields must be written in the order the model reads them. This last one comes back as
    // the friendliness.
    Varint(found, 1500);
    Feed(found);
    // The count goes over the limit here: 48 contacts plus 900 make 49.
    EXPECT_EQ(friends().m_latelyList.size(), 49u);
    EXPECT_EQ(friends().m_latelyList.front()->id, 900);
    EXPECT_EQ(friends().m_latelyList.front()->friendly, 1500);
    EXPECT_EQ(friends().m_latelyList.front()->isOnline, 1);
    EXPECT_EQ(friends().m_tabIndex, -1);
    const auto heard = capture->Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(*heard.back().BodyAs<std::int32_t>(), 2);
    // Nobody found.
    Bytes none = Id(6006);
    // An id of 0 means that nobody was found. No fields follow it, and the player gets a tip.
    Int64(none, 0);
    Feed(none);
    EXPECT_EQ(Tips(), std::vector<std::string>{"该玩家暂不在线，无法私聊！"});
}

TEST_F(FriendModelTest, SearchAndRecommendationsShowCandidates) {
    Bytes miss = Id(6007);
    // Id 0 again stands for no match and ends the message, but this search has its own tip text.
    Int64(miss, 0);
    Feed(miss);
    EXPECT_EQ(Tips(), std::vector<std::string>{"该玩家不存在或已下线！"});
    Bytes hit = Id(6007);
    Int64(hit, 7200);
    Text(hit, "寻");
    hit.push_back(1);
    hit.push_back(2);
    Varint(hit, 50);
    Text(hit, "");
    Varint(hit, 3);
    Varint(hit, 2);
    Text(hit, "嗨");
    Text(hit, "a_b");
    Feed(hit);
    const auto heard = capture->Heard();
    ASSERT_EQ(heard.size(), 1u);
    // A hit goes out as a list of candidates with notification type "4", even when it holds a
    // single role.
    EXPECT_EQ(*heard[0].Type(), "4");
    const FriendList* list = heard[0].BodyAs<FriendList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->name, "寻");
    EXPECT_EQ((*list)[0]->lv, 50);
    EXPECT_EQ((*list)[0]->camp, 2);
}

TEST_F(FriendModelTest, ASwornBrotherIsNotDeletedOnceTheSeamAnswers) {
    // The sworn check goes through a replaceable hook. Once it answers true for 7002, the request
    // to delete him produces the tip to dissolve the bond first.
    seams.Set(FriendsSeams::Instance().IsSworn, [](std::int64_t id) { return id == 7002; });
    friends().SendDelOneFriend(7002);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请先解除与目标的结义关系！"});
}

TEST_F(FriendModelTest, WishesQueueAnswerAndNotify) {
    LocalizationText::ResetForTests();
    // This message carries the name before the id, unlike the other messages built here.
    auto wish = [this](std::int64_t id, const std::string& name) {
        Bytes out = Id(6022);
        Text(out, name);
        Int64(out, id);
        Varint(out, 1);
        Varint(out, 40);
        Feed(out);
    };
    wish(7002, "甲");
    wish(7003, "乙");
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::FRIEND_SHOW_WISH_UI, N::FRIEND_SHOW_WISH_UI}));
    // No answer sent yet: the answer message changes nothing.
    Feed(Id(6023));
    EXPECT_EQ(friends().m_friendWishVoList.size(), 2u);
    // The choice stays set after the first answer: one call is enough for both of the following
    // answer messages. Each takes the front wish off the queue; the first leaves 7003 and
    // refreshes the window, the second leaves none and closes it. A third finds an empty queue and
    // does nothing.
    friends().SendRoleWishtype(1);
    Feed(Id(6023));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::FRIEND_REFRESH_WISH_UI});
    EXPECT_EQ(friends().m_friendWishVoList.front().roldId, 7003);
    Feed(Id(6023));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::FRIEND_CLOSE_WISH_UI});
    Feed(Id(6023));
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    Bytes answer = Id(6024);
    Int64(answer, 7002);
    Text(answer, "甲");
    Varint(answer, 2);
    Feed(answer);
    const auto heard = capture->Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(*heard[0].BodyAs<std::string>(), "FlowerEffect");
}

TEST_F(FriendModelTest, ResetEmptiesTheListsAndKeepsTheRequestFlag) {
    ThreeFriends();
    Feed(Groups({{9, "同门", "7003"}}));
    // The flag survives the reset, so a list asked for beforehand would still be announced when it
    // arrives. The tab and the wish choice do go back to -1.
    friends().m_isRequest = true;
    friends().m_tabIndex = 3;
    friends().Reset();
    EXPECT_TRUE(friends().m_friendDataList.empty());
    EXPECT_TRUE(friends().m_friendGroupList.empty());
    EXPECT_TRUE(friends().m_otherGroupList.empty());
    EXPECT_EQ(friends().m_tabIndex, -1);
    EXPECT_EQ(friends().m_friendWishType, -1);
    EXPECT_TRUE(friends().m_isRequest);
    EXPECT_EQ(friends().MaxLatelyCount, 48);
}

// The lists an online change touches, as the model had them before the change walked its lists:
// a deep copy that keeps which lists share a record, changed the way a walk and a new
// arrangement change them.
struct ArrangedCopy {
    // The key is the address of the model's record, not its id, because two separate records may
    // carry the same id and must stay separate in the copy.
    std::map<const FriendVO*, FriendRef> copies;
    // Change picks lists by position, so this order and the constructor's must stay the same.
    // Index 3 is the online list, and the groups start at index 7.
    std::vector<FriendList> lists;  // friends, blacklist, all, online, recent, other, requests, groups

    explicit ArrangedCopy(FriendFunctionProxy& model) {
        std::vector<const FriendList*> from{&model.m_friendDataList,    &model.m_darkList,
                                            &model.m_allFriendDataList, &model.m_onLineFriend,
                                            &model.m_latelyList,        &model.m_otherGroupList,
                                            &model.m_friRequestList};
        for (const FriendGroupRef& group : model.m_friendGroupList) from.push_back(&group->friendVO);
        for (const FriendList* list : from) {
            FriendList copy;
            for (const FriendRef& f : *list) {
                // This refers to the map's slot, which is null on the first meeting with a record.
                // The next line fills it, and later lists that hold the same record get the same
                // copy.
                FriendRef& made = copies[f.get()];
                if (!made) made = std::make_shared<FriendVO>(*f);
                copy.push_back(made);
            }
            lists.push_back(copy);
        }
    }

    // What the model's walk over every list and its new arrangement make of one change.
    std::int64_t Change(std::int64_t id, std::int32_t state) {
        FriendRef last;
        auto find = [id](FriendList& list) {
            const auto it =
                std::find_if(list.begin(), list.end(), [id](const FriendRef& f) { return f->id == id; });
            return it == list.end() ? nullptr : *it;
        };
        // Each list is searched by id on its own, so a separate record with the same id, such as a
        // recent contact's, is updated as well. A shared record is simply set to the same value
        // again. The last list with a match decides which record is reported.
        for (std::size_t i = 0; i < lists.size(); ++i) {
            FriendRef f = find(lists[i]);
            if (!f) continue;
            last = f;
            // The online list can still decide the reported record, but it needs no update: it is
            // rebuilt from the friends below.
            if (i == 3) continue;
            f->isOnline = state;
        }
        auto online = [](const FriendRef& f) { return f->M_IsOnLine(); };
        // Only friends, blacklist, recent contacts and groups are put online first. The other
        // lists keep their order. The partition must be stable: with A and B online and C offline,
        // C coming online after B goes offline gives A, C, B.
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{4}})
            std::stable_partition(lists[i].begin(), lists[i].end(), online);
        for (std::size_t i = 7; i < lists.size(); ++i)
            std::stable_partition(lists[i].begin(), lists[i].end(), online);
        // This has to follow the partition of list 0, since the online list takes its order from
        // the friends.
        lists[3].clear();
        for (const FriendRef& f : lists[0])
            if (online(f)) lists[3].push_back(f);
        return last ? last->id : -1;
    }
};

// Ids and states are compared instead of pointers, because the expected lists hold copies.
std::vector<std::pair<std::int64_t, std::int32_t>> Shown(const FriendList& list) {
    std::vector<std::pair<std::int64_t, std::int32_t>> shown;
    for (const FriendRef& f : list) shown.emplace_back(f->id, f->isOnline);
    return shown;
}

// Online changes made in place, without walking the lists, leave every list, its order and its
// records as a walk and a new online-first arrangement after each change leave them: records
// shared by several lists, a recent contact that is a record of its own, ids nobody lists, the
// same state twice, and the lists changed by other code between the changes.
TEST_F(FriendModelTest, OnlineChangesInPlaceLeaveTheListsAsANewArrangementWould) {
    FriendFunctionProxy& model = friends();
    auto record = [](std::int64_t id, std::int32_t online) {
        auto f = std::make_shared<FriendVO>();
        f->id = id;
        f->isOnline = online;
        return f;
    };
    // Ids 1 to 30, with each multiple of 3 online, so both states are mixed through the list
    // before it is arranged.
    for (int i = 1; i <= 30; ++i) model.m_friendDataList.push_back(record(i, i % 3 == 0 ? 1 : 0));
    for (int i = 101; i <= 105; ++i) model.m_darkList.push_back(record(i, i % 2));
    // Copying the list copies the pointers, so both lists share their records.
    model.m_allFriendDataList = model.m_friendDataList;
    // These are positions, not ids: the shared recent contacts are 5, 10, 13, 21 and 28.
    for (int i : {4, 9, 12, 20, 27})
        model.m_latelyList.push_back(model.m_friendDataList[static_cast<std::size_t>(i)]);
    // Ids 3 and 102 get records of their own here, apart from those in the friend list and the
    // blacklist. One change must reach both records.
    model.m_latelyList.push_back(record(3, 1));
    model.m_latelyList.push_back(record(102, 0));
    model.m_otherGroupList.push_back(record(200, 0));
    model.m_friRequestList.push_back(record(201, 1));
    for (int g = 0; g < 3; ++g) {
        auto group = std::make_shared<FriendGroupVO>();
        group->id = 10 + g;
        // A step of 3 deals the friends out: the first group gets ids 1, 4, up to 28, the last
        // gets 3, 6, up to 30. Each friend is in exactly one group.
        for (int i = g; i < 30; i += 3)
            group->friendVO.push_back(model.m_friendDataList[static_cast<std::size_t>(i)]);
        model.m_friendGroupList.push_back(group);
    }
    // The copy is taken after this arrangement, so that both sides start from the same order.
    model.Rearrange();
    ArrangedCopy expected(model);

    // The fixed seed and the plain modulo below give the same sequence on each run and platform,
    // so a failing step can be reproduced.
    std::mt19937 random(7);
    // The ids cover shared records, the two ids with a second record, lists that are not arranged
    // (200 and 201), and 999, which nobody lists. With only two states, the same state often comes
    // twice in a row.
    const std::vector<std::int64_t> ids{1,  2,  3,  4,   5,   9,   12,  13,  20,
                                        27, 28, 30, 101, 102, 105, 200, 201, 999};
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        if (step == 150) {
            // Another code path lists a new friend without arranging.
            FriendRef newcomer = record(31, 1);
            // The newcomer is online but stands behind the offline friends and is missing from the
            // online list. The next change must bring the whole list into order, not just move the
            // friend it names. Id 31 is never drawn, so only the arrangement can move it.
            model.m_friendDataList.push_back(newcomer);
            ArrangedCopy before(model);
            // The expected copy is taken again in this unarranged state, so that it includes the
            // newcomer and its own next change arranges it too.
            expected = before;
        }
        const std::int64_t id = ids[random() % ids.size()];
        const std::int32_t state = static_cast<std::int32_t>(random() % 2);
        capture->ClearHeard();
        model.UpdateFriendOnlineState(id, state);
        const std::int64_t last = expected.Change(id, state);
        // One change gives one notification, even when the state is unchanged or the id is
        // unknown.
        ASSERT_EQ(capture->Heard().size(), 1u);
        const FriendRef* heard = capture->Heard()[0].BodyAs<FriendRef>();
        ASSERT_NE(heard, nullptr);
        // A null record in the body corresponds to the -1 that Change returns for an id nobody
        // lists.
        EXPECT_EQ(*heard ? (*heard)->id : -1, last);
        // The order must match the constructor of ArrangedCopy, since the lists are compared index
        // by index.
        std::vector<const FriendList*> lists{&model.m_friendDataList,    &model.m_darkList,
                                             &model.m_allFriendDataList, &model.m_onLineFriend,
                                             &model.m_latelyList,        &model.m_otherGroupList,
                                             &model.m_friRequestList};
        for (const FriendGroupRef& group : model.m_friendGroupList) lists.push_back(&group->friendVO);
        ASSERT_EQ(lists.size(), expected.lists.size());
        for (std::size_t i = 0; i < lists.size(); ++i)
            ASSERT_EQ(Shown(*lists[i]), Shown(expected.lists[i])) << "list " << i;
        // A shared record stays shared.
        for (const FriendRef& recent : model.m_latelyList) {
            // The search compares pointers, so it succeeds only if the recent contact is still the
            // friend list's own record. Replacing a record by an equal copy would pass the
            // comparison above but fail here.
            const auto same = std::find(model.m_friendDataList.begin(), model.m_friendDataList.end(), recent);
            const bool own = recent->id == 3 || recent->id == 102;
            EXPECT_EQ(same != model.m_friendDataList.end(), !own) << recent->id;
        }
    }
}

}  // namespace
