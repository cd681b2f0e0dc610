// The friend, mail and gift requests as the realm receives them over a real loopback socket,
// frames pinned byte by byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "features/friends/FriendsFixture.h"
#include "tests/world/RealmReports.h"
#include "ui/dialog/MessageBox.h"

namespace {

// Calls the send methods of the friend, mail and gift models and compares what the realm's end of
// the socket received with byte literals. Frames() is the way back for the tests: it takes the
// payloads whose id passes this filter and puts the length in front again. Taking them empties the
// queue, so a check sees just the requests sent since the one before. A frame is four length
// bytes, high byte first, then a two-byte id and the fields, low byte first: 0x80 0x17 is 0x1780,
// or 6016. Ids outside the two ranges are left out of the counts.
bool IsFriendsOrMail(std::int32_t id) { return (id >= 6000 && id <= 6024) || (id >= 17000 && id <= 17004); }

class FriendWireTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        // The base must be set up first, as the connection runs on its engine.
        realm.Connect(engine_);
    }
    void TearDown() override {
        // The reverse of SetUp: the socket goes while the engine and the models still stand.
        realm.Disconnect();
        FriendsTest::TearDown();
    }
    std::vector<Bytes> Sent() { return realm.UntilMarker(&IsFriendsOrMail); }
    // The frames of the requests sent since the last call, each with its four length bytes.
    std::vector<Bytes> Frames() {
        std::vector<Bytes> frames;
        for (const Bytes& payload : Sent()) {
            // The payload begins with the message id, and the length counts the id but not these
            // four bytes. A request of an id alone has size 2 and becomes 00 00 00 02 80 17. The
            // two upper bytes are fixed at zero, which holds for payloads under 65536 bytes.
            Bytes frame{0, 0, static_cast<std::uint8_t>(payload.size() >> 8),
                        static_cast<std::uint8_t>(payload.size())};
            frame.insert(frame.end(), payload.begin(), payload.end());
            frames.push_back(frame);
        }
        return frames;
    }
    bool InStream(const Bytes& frame) {
        const Bytes stream = realm.server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }

    RealmReports realm;
};

TEST_F(FriendWireTest, FriendRequestsOnTheWire) {
    struct Case {
        const char* what;
        std::function<void(FriendFunctionProxy&)> send;
        Bytes frame;
    };
    auto group = std::make_shared<FriendGroupVO>();
    group->name = "同门";
    // The members travel as one comma-separated text, so {5, 7} ends the frame as 03 00 "5,7". The
    // name counts its UTF-8 bytes, 6 for the two characters: 2 + 2 + 6 + 2 + 3 = 15, the 0x0F in
    // the length.
    group->frindsId = {5, 7};
    const Case cases[] = {
        {"all lists",
         [](FriendFunctionProxy& p) { p.SendToGetAllData(true); },
         {0x00, 0x00, 0x00, 0x02, 0x80, 0x17}},
        {"add 7002",
         [](FriendFunctionProxy& p) { p.SendAddOneFriend(7002); },
         {0x00, 0x00, 0x00, 0x0A, 0x70, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"group 同门 with 5 and 7",
         [group](FriendFunctionProxy& p) { p.SendToAddGroup(*group); },
         {0x00, 0x00, 0x00, 0x0F, 0x7B, 0x17, 0x06, 0x00, 0xE5, 0x90, 0x8C, 0xE9, 0x97, 0xA8, 0x03, 0x00,
          0x35, 0x2C, 0x37}},
        {"edit group 9 without members",
         [](FriendFunctionProxy& p) {
             // An edit carries the group's id as four bytes ahead of the name, which adding a
             // group does not. No members still means a text of length zero, so the frame ends in
             // 00 00 and is not cut short.
             FriendGroupVO g;
             g.id = 9;
             g.name = "a";
             p.SendToEditGroup(g);
         },
         {0x00, 0x00, 0x00, 0x0B, 0x7F, 0x17, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x61, 0x00, 0x00}},
        {"blacklist 7002",
         [](FriendFunctionProxy& p) { p.SendToAddBlackList(7002); },
         {0x00, 0x00, 0x00, 0x0A, 0x71, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"delete 7002",
         [](FriendFunctionProxy& p) { p.SendDelOneFriend(7002); },
         {0x00, 0x00, 0x00, 0x0A, 0x78, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"search 甲",
         [](FriendFunctionProxy& p) { p.SendToSearchByName("甲"); },
         {0x00, 0x00, 0x00, 0x07, 0x77, 0x17, 0x03, 0x00, 0xE7, 0x94, 0xB2}},
        {"recommendations",
         [](FriendFunctionProxy& p) { p.SendToChangeAddInfo(); },
         {0x00, 0x00, 0x00, 0x02, 0x79, 0x17}},
        {"delete group 9",
         [](FriendFunctionProxy& p) { p.SendToDeleteGroup(9); },
         {0x00, 0x00, 0x00, 0x06, 0x7E, 0x17, 0x09, 0x00, 0x00, 0x00}},
        {"ask for 7002 by id",
         [](FriendFunctionProxy& p) { p.InsertOneLatelyLinkMan(7002, -1); },
         {0x00, 0x00, 0x00, 0x0A, 0x76, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    // Frames() is called once per case, so one request too many fails under its own case's name.
    // The count is asserted, not just expected, because frames[0] must exist for the comparison.
    // No lists have been fed in this test, so the contact 7002 of the last case is unknown to the
    // model and is asked for with 6006.
    for (const Case& c : cases) {
        c.send(friends());
        const std::vector<Bytes> frames = Frames();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0], c.frame) << c.what;
    }
}

TEST_F(FriendWireTest, MovingIntoAGroupAndRemovingFromOne) {
    Feed(FriendInfo({{.id = 7002, .name = "甲"}}));
    Feed(Groups({{9, "同门", ""}}));
    // The model holds this same object, so the status checked below is the one Change writes.
    const FriendRef friend7002 = friends().SearchOneFriendInfo(7002);
    // The fed group stands at index 2, behind the two built-in ones. Moving the friend updates the
    // model at once, without an answer from the realm: the group gains his id, his status becomes
    // the group's id 9, and the first group lets go of him.
    friends().Change(friend7002, *friends().m_friendGroupList[2]);
    EXPECT_EQ(friends().m_friendGroupList[2]->frindsId, std::vector<std::int64_t>{7002});
    EXPECT_EQ(friend7002->status, 9);
    EXPECT_TRUE(friends().m_friendGroupList[0]->friendVO.empty());
    friends().SendToRemoveRole(*friend7002);
    const std::vector<Bytes> frames = Frames();
    // Change has sent 6012 itself and the removal sends 6013. Both carry the role id in eight
    // bytes and then the group id 9 in four.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (Bytes{0x00, 0x00, 0x00, 0x0E, 0x7C, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x09, 0x00, 0x00, 0x00}));
    EXPECT_EQ(frames[1], (Bytes{0x00, 0x00, 0x00, 0x0E, 0x7D, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x09, 0x00, 0x00, 0x00}));
}

TEST_F(FriendWireTest, AnEggForTheFirstWishAndNothingWithoutOne) {
    // With no wish received there is nobody to send to, so nothing leaves and the wish type stays
    // at -1.
    friends().SendRoleWishtype(1);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(friends().m_friendWishType, -1);
    // Once a wish from 7002 is stored, the same call goes out as 6023 with his role id and the
    // type 1.
    friends().ReceiveRoleWish({"甲", 7002, 1, 40});
    friends().SendRoleWishtype(1);
    const std::vector<Bytes> frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (Bytes{0x00, 0x00, 0x00, 0x0E, 0x87, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(FriendWireTest, MailRequestsOnTheWire) {
    mail().SendGetGifts(3);
    mail().SendGetGiftsAll();
    mail().SendToRead(3);
    mail().SendDeleteMail(3);
    mail().SendDeleteMailAll();
    // All five requests are read in one go, so the indices below also pin their order. The calls
    // for a single mail carry its id in four bytes; those for all mails are the bare id.
    const std::vector<Bytes> frames = Frames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], (Bytes{0x00, 0x00, 0x00, 0x06, 0x68, 0x42, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(frames[1], (Bytes{0x00, 0x00, 0x00, 0x02, 0x6B, 0x42}));
    EXPECT_EQ(frames[2], (Bytes{0x00, 0x00, 0x00, 0x06, 0x69, 0x42, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(frames[3], (Bytes{0x00, 0x00, 0x00, 0x06, 0x6A, 0x42, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(frames[4], (Bytes{0x00, 0x00, 0x00, 0x02, 0x6C, 0x42}));
}

TEST_F(FriendWireTest, AFriendGiftAsksFirstThenGivesOnce) {
    const Bytes ask{0x00, 0x00, 0x00, 0x0A, 0x81, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Item 30101 (95 75 00 00), count 2, then the receiver 7002: 2 + 4 + 4 + 8 = 18 bytes, the
    // 0x12 in the length.
    const Bytes give{0x00, 0x00, 0x00, 0x12, 0x83, 0x17, 0x95, 0x75, 0x00, 0x00, 0x02,
                     0x00, 0x00, 0x00, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    gifts().giftList = {{30101, 2}};
    gifts().SendFriendIsHisfriend(7002);
    Bytes yes = Id(6017);
    Int64(yes, 7002);
    yes.push_back(1);
    Feed(yes);
    // The same yes is fed twice on purpose: the first gives the gifts, the second must not give
    // them again.
    Feed(yes);
    std::vector<Bytes> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], ask);
    EXPECT_EQ(frames[1], give);

    // Not in the receiver's list: the question first; confirming gives, a later answer gives nothing.
    gifts().giftList = {{30101, 2}};
    // The last byte is the answer, 1 for yes and 0 for no. A no sends nothing and keeps the gift
    // list, since the later confirmation still needs it.
    Bytes no = Id(6017);
    Int64(no, 7002);
    no.push_back(0);
    Feed(no);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(gifts().giftList.size(), 1u);
    gifts().SendGifts(7002);
    // A second confirmation stands for a repeated press or a late answer, and one frame in all may
    // result.
    gifts().SendGifts(7002);
    frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], give);
}

TEST_F(FriendWireTest, GiftCountsAreKept) {
    gifts().SendFriendItemPlus(7002, 30101);
    const std::vector<Bytes> frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (Bytes{0x00, 0x00, 0x00, 0x0E, 0x82, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x95, 0x75, 0x00, 0x00}));
    Bytes counts = Id(6018);
    Int64(counts, 7002);
    // The answer packs the item id as a varint, 95 EB 01 for 30101, while the request above has it
    // in four fixed bytes.
    Varint(counts, 30101);
    Int16(counts, 3);
    Int16(counts, 5);
    Feed(counts);
    ASSERT_TRUE(gifts().friendGiftNum);
    EXPECT_EQ(gifts().friendGiftNum->roldId, 7002);
    EXPECT_EQ(gifts().friendGiftNum->itemId, 30101);
    EXPECT_EQ(gifts().friendGiftNum->uselimit, 3);
    EXPECT_EQ(gifts().friendGiftNum->receiveLimit, 5);
    // The list is compared whole, so neither the request nor the answer may raise another of the
    // captured notifications.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::FRIEND_RECEIVE_ITEM_PLUS});
    gifts().Reset();
    EXPECT_FALSE(gifts().friendGiftNum);
}

}  // namespace
