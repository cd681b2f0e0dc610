// The friend model and the mailbox against the realm's friend desk and mailbox over a real
// loopback socket: the lists asked for arrive, a scripted online change reorders them, an
// application is accepted, a group is made, and mail is taken and deleted.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "features/friends/FriendsFixture.h"
#include "realm/friends/FriendDesk.h"
#include "realm/friends/MailDesk.h"
#include "tests/world/RealmReports.h"

namespace {

class FriendRealmTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="1" param="0"/>)")}});
        realm.Connect(engine_);
        desk.SetTiming({.onlineChange = 0.3, .wishes = 60, .wishAnswer = 60, .popularityGift = 60});
        desk.AttachTo(realm.server);
        mailDesk.AttachTo(realm.server);
        const CommandManager::Registration decoders[] = {&Message::FriendFunctionMessage::RegisterDecoders,
                                                         &Message::MailFunctionMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    void TearDown() override {
        realm.Disconnect();
        FriendsTest::TearDown();
    }
    // Runs frames, and the desks' later sends, until the condition holds or the patience ends.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            desk.Step();
            mailDesk.Step();
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    RealmReports realm;
    realm::FriendDesk desk;
    realm::MailDesk mailDesk;
};

TEST_F(FriendRealmTest, TheListsArriveAndAnOnlineChangeReordersThem) {
    friends().SendToGetAllData(true);
    ASSERT_TRUE(Until([this] { return friends().m_friRequestList.size() == 2; }));
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7002, 7003, 7004}));
    EXPECT_EQ(friends().m_onLineFriend.size(), 2u);
    EXPECT_EQ(Ids(friends().m_darkList), std::vector<std::int64_t>{7010});
    ASSERT_EQ(friends().m_friendGroupList.size(), 4u);
    EXPECT_EQ(friends().m_friendGroupList[2]->name, "江湖");
    EXPECT_EQ(friends().SearchOneFriendInfo(7003)->status, 9);
    // 7004 comes online and 7003 goes offline: online first, order kept.
    ASSERT_TRUE(Until([this] { return friends().SearchOneFriendInfo(7004)->M_IsOnLine(); }));
    ASSERT_TRUE(Until([this] { return !friends().SearchOneFriendInfo(7003)->M_IsOnLine(); }));
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7002, 7004, 7003}));
    EXPECT_EQ(Ids(friends().m_onLineFriend), (std::vector<std::int64_t>{7002, 7004}));

    // An application accepted: the new friend list holds him.
    friends().SendAddOneFriend(friends().m_friRequestList[0]->id);
    ASSERT_TRUE(Until([this] { return friends().CheckIfFriend(7100); }));
    // A group made of two friends comes back in the next group list.
    FriendGroupVO group;
    group.name = "同门";
    group.frindsId = {7002, 7004};
    friends().SendToAddGroup(group);
    ASSERT_TRUE(Until([this] { return friends().m_friendGroupList.size() == 5; }));
    EXPECT_EQ(friends().m_friendGroupList[4]->name, "同门");
    EXPECT_EQ(friends().m_friendGroupList[4]->frindsId, (std::vector<std::int64_t>{7002, 7004}));
    EXPECT_EQ(friends().SearchOneFriendInfo(7002)->status, friends().m_friendGroupList[4]->id);
}

TEST_F(FriendRealmTest, MailIsTakenAndDeleted) {
    mail().SendGetGifts(2);
    ASSERT_TRUE(Until([this] { return !mail().M_MailGroup().empty(); }));
    ASSERT_EQ(mail().M_MailGroup().size(), 1u);
    EXPECT_EQ(mail().M_MailGroup()[0]->id, 2);
    EXPECT_TRUE(mail().M_MailGroup()[0]->IsFetch());
    EXPECT_EQ(mail().M_MailGroup()[0]->itemList.size(), 2u);
    mail().SendDeleteMail(2);
    ASSERT_TRUE(Until([this] { return mail().M_MailGroup().empty(); }));
    EXPECT_EQ(mailDesk.Box().size(), 4u);
}

}  // namespace
