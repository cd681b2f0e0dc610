// The circle's game-server messages fed as literal bytes: the personal card (6010) in its place
// on the proxy and handed to the mentorship, the gift and medal slots (6103), the gift records
// (6105) and the push (6304); and the requests as the wire carries them.

#include "features/circle/messages/CircleMessage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/service/CircleProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "realm/circle/CircleDesk.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "world/RealmReports.h"

namespace {

using Message::CircleMessage;
using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;

// The player's own role id. The gift tests rely on it, since a 6103 about this role fills the
// player's own lists and one about another role does not.
constexpr std::int64_t kSelf = 7001;

// Role 7002, level 33, clan 2, gender 2, certificate 300, sign "c", no title, born "1990.1.2",
// guild "天下", head "h", no home town, city, mate or former name, server "S1", no thanks, tags
// "a_b", popularity 5, 1 this week, no star coins, server 7, name "乙".
Bytes Card() {
    // Numbers are low byte first: 5A 1B is 0x1B5A, or 7002. The certificate is packed in groups of
    // seven bits, the high bit meaning that more follows: AC 02 is 44 + 2 * 128 = 300. A text is
    // led by a two-byte length in bytes, so the eight zeros are four empty texts. A field added to
    // the card shifts the cuts of the cut-short test.
    return {0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,            // roleId
            0x21, 0x02, 0x02, 0xAC, 0x02,                              // level .. certificate
            0x01, 0x00, 'c',                                           // constel
            0x00, 0x00,                                                // appelation
            0x08, 0x00, '1',  '9',  '9',  '0',  '.',  '1',  '.', '2',  // birthday
            0x06, 0x00, 0xE5, 0xA4, 0xA9, 0xE4, 0xB8, 0x8B,            // gang
            0x01, 0x00, 'h',                                           // headUrl
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,            // homeTown .. oldName
            0x02, 0x00, 'S',  '1',                                     // serverName
            0x00, 0x00,                                                // thanksWords
            0x03, 0x00, 'a',  '_',  'b',                               // tags
            0x05, 0x01, 0x00, 0x07,                                    // degrees, coins, serverId
            0x03, 0x00, 0xE4, 0xB9, 0x99};                             // name
}

// Shifts an unsigned copy, so a negative id keeps its bit pattern: 7002 gives 5A 1B and six zeros.
Bytes Int64LE(std::int64_t value) {
    Bytes out;
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return out;
}

// Two length bytes, low one first, then the text. The length counts bytes, so a three-byte
// character gives 03 00, and texts have to stay below 65536 bytes.
Bytes Text(const std::string& text) {
    Bytes out{static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// 6103 about a role, its four texts in wire order.
Bytes GiftInfo(std::int64_t role, const std::string& gifts, const std::string& giftSlots,
               const std::string& medals, const std::string& medalSlots) {
    Bytes out = Int64LE(role);
    for (const std::string* text : {&gifts, &giftSlots, &medals, &medalSlots}) {
        const Bytes field = Text(*text);
        out.insert(out.end(), field.begin(), field.end());
    }
    return out;
}

class CircleMessageTest : public RoleTestBase {
protected:
    // Registers the proxies on a capture that records the listed notifications, then sets the
    // player's id on the role proxy, which therefore has to be registered first. The mentorship's
    // hook is replaced by one that keeps what it is handed.
    void SetUp() override {
        RoleTestBase::SetUp();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPDATE_MYCIRCLE_BASEDATA, N::UPDATE_OTHERCIRCLE_BASEDATA, N::UPDATE_EGIFT_AND_MEDALIST,
            N::UPDATE_OTHERGIFT, N::UPDATE_RECEIVEGIFT_RECORD, N::CIRCLE_NEW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<CircleProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kSelf;
        seams.Set(CircleSeams::Instance().updateTSInfo, [this](const PersonalInfoVO& record) {
            // Stores a copy, so later cards leave the earlier entries as they were.
            handed.push_back(record);
            // The mentorship hears the card after the circle has taken it.
            heardBeforeHanding.push_back(capture->Heard().size());
        });
    }
    // Drops the capture before the base class tears down, the reverse of SetUp.
    void TearDown() override {
        capture.reset();
        RoleTestBase::TearDown();
    }

    // Looks the proxy up on each call, so a test that builds a new capture halfway gets the new
    // proxy and not the old one.
    static CircleProxy& Circle() { return *host::Registered<CircleProxy>(); }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const host::Notification& heard : capture->Heard()) names.push_back(heard.Name());
        return names;
    }
    // Runs a decoder on the bare body, without length or command id, and lets its exceptions
    // through to the test. The bytes come by value, so slices can be passed directly.
    static void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }

    std::unique_ptr<NotificationCapture> capture;
    std::vector<PersonalInfoVO> handed;
    // One entry per card handed on, beside the one in handed: how many notifications had been
    // heard by then. A 1 on the first card means that the update was told before the hand-over.
    std::vector<std::size_t> heardBeforeHanding;
};

TEST_F(CircleMessageTest, ThePersonalCardIsReadInWireOrderStoredAndHandedToTheMentorship) {
    Feed(&CircleMessage::GetCircleData, Card());
    ASSERT_EQ(handed.size(), 1u);
    const PersonalInfoVO& card = Circle().personalInfoVo;
    EXPECT_EQ(card.roleId, 7002);
    EXPECT_EQ(card.level, 33);
    EXPECT_EQ(card.clan, 2);
    EXPECT_EQ(card.gender, 2);
    EXPECT_EQ(card.certificate, 300);
    EXPECT_EQ(card.constel, "c");
    EXPECT_EQ(card.appelation, "");
    EXPECT_EQ(card.birthday, "1990.1.2");
    EXPECT_EQ(card.gang, "天下");
    EXPECT_EQ(card.headUrl, "h");
    EXPECT_EQ(card.homeTown, "");
    EXPECT_EQ(card.liveCity, "");
    EXPECT_EQ(card.mate, "");
    EXPECT_EQ(card.oldName, "");
    EXPECT_EQ(card.serverName, "S1") << "a server the list does not know keeps the card's name";
    EXPECT_EQ(card.thanksWords, "");
    EXPECT_EQ(card.tags, "a_b");
    EXPECT_EQ(card.popularDegree, 5);
    EXPECT_EQ(card.weeklyPopDegree, 1);
    EXPECT_EQ(card.starCoin, 0);
    EXPECT_EQ(card.serverId, 7);
    EXPECT_EQ(card.name, "乙");
    EXPECT_EQ(card.presentSlot, "") << "not on the wire";
    EXPECT_EQ(handed[0].name, "乙");
    // The names are compared by their text, and the text of UPDATE_MYCIRCLE_BASEDATA has no MY in
    // it.
    EXPECT_EQ(Heard(), std::vector<std::string>{"UPDATE_CIRCLE_BASEDATA"});
    EXPECT_EQ(heardBeforeHanding, std::vector<std::size_t>{1});

    // Every card lands in the player's record while the flag is set, whoever it is about, and is
    // handed on; the server list's name of its server wins.
    seams.Set(CircleSeams::Instance().serverName, [](std::int32_t id) -> std::optional<std::string> {
        if (id == 7) return "七区";
        return std::nullopt;
    });
    Bytes other = Card();
    // Changes the lowest byte of the role id alone, so the second card is about 7003 and otherwise
    // equal.
    other[0] = 0x5B;
    Feed(&CircleMessage::GetCircleData, other);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(Circle().personalInfoVo.roleId, 7003);
    EXPECT_EQ(Circle().personalInfoVo.serverName, "七区");
    EXPECT_EQ(handed[1].serverName, "七区");
    // The record for other players stays at its start value, although this card was about somebody
    // else.
    EXPECT_EQ(Circle().otherInfoVo.roleId, 0);
}

TEST_F(CircleMessageTest, WithTheFlagClearedACardIsAnotherPlayers) {
    // The flag alone decides where a card lands, not the id in it: the same bytes now fill the
    // other player's record.
    Circle().getMyDataOrOtherData = false;
    Feed(&CircleMessage::GetCircleData, Card());
    EXPECT_EQ(Circle().otherInfoVo.roleId, 7002);
    EXPECT_EQ(Circle().personalInfoVo.roleId, 0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"UPDATE_OTHERCIRCLE_BASEDATA"});
    // The hand-over does not depend on the flag.
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(CircleMessageTest, ACardCutShortBeforeAFieldChangesNothing) {
    // Cut inside the role id, after it, inside the birthday's count, before the server id and
    // before the name's count. (A text cut inside its bytes reads what remains, the byte array's
    // rule for every message.)
    const Bytes card = Card();
    // With 19 bytes one of the birthday's two length bytes is left: eight for the id, five
    // numbers, three for the sign, two for the empty title, one more. From the end, the name takes
    // five bytes and the server id one, hence 6 and 5.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{19},
                                   card.size() - 6, card.size() - 5}) {
        SCOPED_TRACE(keep);
        EXPECT_THROW(Feed(&CircleMessage::GetCircleData,
                          Bytes(card.begin(), card.begin() + static_cast<std::ptrdiff_t>(keep))),
                     std::exception);
    }
    // Nothing handed, told or stored: a card has to be read to its end before it touches the
    // proxy.
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Circle().personalInfoVo.roleId, 0);
}

TEST_F(CircleMessageTest, AnotherPlayersGiftSlotsLeaveThePlayersOwn) {
    // Of the four texts just the gift slots are kept for another player; the gifts and both medal
    // texts are dropped, as the empty lists below show.
    Feed(&CircleMessage::getGiftInfo, GiftInfo(7002, "1|2", "3|1002", "4|5", "0|9"));
    const CircleProxy& circle = Circle();
    ASSERT_EQ(circle.OtherGiftPoslist.size(), 10u);
    EXPECT_EQ(circle.OtherGiftPoslist[3], (SplitVO{3, 1002}));
    // An empty slot is not blank but holds its own number and 0, so slot 5 is {5, 0}. The same
    // loop checks that the player's own slots kept that state.
    for (std::size_t slot = 0; slot < 10; ++slot) {
        if (slot != 3) {
            EXPECT_EQ(circle.OtherGiftPoslist[slot], (SplitVO{static_cast<std::int32_t>(slot), 0}));
        }
        EXPECT_EQ(circle.GiftPoslist[slot], (SplitVO{static_cast<std::int32_t>(slot), 0}));
    }
    EXPECT_TRUE(circle.receiveGiftVolist.empty());
    EXPECT_TRUE(circle.Medaolist.empty());
    EXPECT_EQ(circle.MedaPoslist, CircleProxy::Slots(8));
    EXPECT_EQ(Heard(), std::vector<std::string>{"UPDATE_OTHERGIFT"});
}

TEST_F(CircleMessageTest, ThePlayersGiftAndMedalSlotsAreStoredByTheirNumbers) {
    // Commas part the pairs and a bar parts the halves; spaces around a pair are allowed. For
    // slots the first half is an index: gift slots run from 0 to 9 and medal slots from 0 to 7, so
    // 10, -1 and medal slot 8 are passed over without an error.
    Feed(&CircleMessage::getGiftInfo,
         GiftInfo(kSelf, "101|2,102|3", "0|501, 9|509,10|1,-1|1", " 7|70 ", "7|8,8|9"));
    const CircleProxy& circle = Circle();
    // The gifts themselves are a plain list in message order, and their first half is no index.
    EXPECT_EQ(circle.receiveGiftVolist, (std::vector<SplitVO>{{101, 2}, {102, 3}}));
    EXPECT_EQ(circle.GiftPoslist[0], (SplitVO{0, 501}));
    EXPECT_EQ(circle.GiftPoslist[9], (SplitVO{9, 509}));
    EXPECT_EQ(circle.GiftPoslist.size(), 10u) << "slots 10 and -1 are no slots";
    EXPECT_EQ(circle.Medaolist, (std::vector<SplitVO>{{7, 70}}));
    EXPECT_EQ(circle.MedaPoslist[7], (SplitVO{7, 8}));
    EXPECT_EQ(circle.MedaPoslist.size(), 8u);
    // The own message leaves the other player's slots at their start values.
    EXPECT_EQ(circle.OtherGiftPoslist, CircleProxy::Slots(10));
    EXPECT_EQ(Heard(), std::vector<std::string>{"UPDATE_EGIFT_AND_MEDALIST"});

    // Blank texts leave every list as it was and the message is still told.
    capture->ClearHeard();
    Feed(&CircleMessage::getGiftInfo, GiftInfo(kSelf, "", " ", "", "\t"));
    EXPECT_EQ(circle.receiveGiftVolist, (std::vector<SplitVO>{{101, 2}, {102, 3}}));
    EXPECT_EQ(circle.GiftPoslist[0], (SplitVO{0, 501}));
    EXPECT_EQ(circle.Medaolist, (std::vector<SplitVO>{{7, 70}}));
    EXPECT_EQ(Heard(), std::vector<std::string>{"UPDATE_EGIFT_AND_MEDALIST"});
}

TEST_F(CircleMessageTest, ABadPairStopsTheSlotsWhereItStands) {
    // giftsTaken and slotsTaken tell which parts must be stored although the decoder throws. The
    // message is taken text by text, so what stands before the fault remains.
    struct Case {
        const char* name;
        const char* giftSlots;
        const char* medals;
        bool giftsTaken;
        bool slotsTaken;
    };
    // Gifts "1|2" always parse; the fault sits in the slots or the medals.
    const Case cases[] = {
        {"no bar", "3", "", true, false},
        {"two bars", "3|4|5", "", true, false},
        {"a word", "3|x", "", true, false},
        {"an empty piece", "3|4,", "", true, false},
        {"too large", "3|99999999999", "", true, false},
        {"bad medals after good slots", "3|4", "a|b", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from empty proxies; otherwise slot 3 filled by one case would pass for
        // the result of another. The player's id has to be set again, as the role proxy is new
        // too.
        TestReset::All();
        capture =
            std::make_unique<NotificationCapture>(std::vector<std::string>{N::UPDATE_EGIFT_AND_MEDALIST});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<CircleProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kSelf;
        // A number too large for 32 bits, such as 99999999999, has to raise the same exception
        // type as a word or a misplaced bar.
        EXPECT_THROW(Feed(&CircleMessage::getGiftInfo, GiftInfo(kSelf, "1|2", c.giftSlots, c.medals, "")),
                     std::invalid_argument);
        EXPECT_EQ(!Circle().receiveGiftVolist.empty(), c.giftsTaken);
        // One text is stored as a whole or not at all: "3|4," starts with a good pair, yet slot 3
        // stays empty because of the piece after the comma.
        EXPECT_EQ(Circle().GiftPoslist[3] == (SplitVO{3, 4}), c.slotsTaken);
        EXPECT_TRUE(Circle().Medaolist.empty());
        // The update is told after the last text, so a message that fails halfway tells nothing.
        EXPECT_TRUE(Heard().empty());
    }
}

TEST_F(CircleMessageTest, TheGiftRecordsReplaceTheList) {
    // One record: to 7001, item 3001 twice, from 7002 at 1000, "乙", clan 2, level 40.
    Bytes one{0x01};
    // Both ids take eight bytes, while item and time are packed in groups of seven bits: B9 17 is
    // 57 + 23 * 128 = 3001 and E8 07 is 104 + 7 * 128 = 1000. Count, number, clan and level fit
    // into one byte each.
    for (const Bytes& part : {Int64LE(kSelf), Bytes{0xB9, 0x17, 0x02}, Int64LE(7002), Bytes{0xE8, 0x07},
                              Text("乙"), Bytes{0x02, 0x28}})
        one.insert(one.end(), part.begin(), part.end());
    Feed(&CircleMessage::GetReceiveGiftRecord, one);
    ASSERT_EQ(Circle().receiveGiftRecordVolist.size(), 1u);
    const ReceiveGiftVO& gift = Circle().receiveGiftRecordVolist[0];
    EXPECT_EQ(gift.roleId, kSelf);
    EXPECT_EQ(gift.itemId, 3001);
    EXPECT_EQ(gift.num, 2);
    EXPECT_EQ(gift.senderId, 7002);
    EXPECT_EQ(gift.createTiem, 1000);
    EXPECT_EQ(gift.senderName, "乙");
    EXPECT_EQ(gift.clan, 2);
    EXPECT_EQ(gift.level, 40);

    // A record cut short changes nothing; a count of 0 empties the list.
    EXPECT_THROW(Feed(&CircleMessage::GetReceiveGiftRecord, Bytes(one.begin(), one.end() - 1)),
                 std::exception);
    // The one record is still the earlier one, so records are gathered first and the list is
    // replaced at the end.
    EXPECT_EQ(Circle().receiveGiftRecordVolist.size(), 1u);
    Feed(&CircleMessage::GetReceiveGiftRecord, {0x00});
    EXPECT_TRUE(Circle().receiveGiftRecordVolist.empty());
    // Two notices for three messages: the cut one told nothing, the empty list did.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"UPDATE_RECEIVEGIFT_RECORD", "UPDATE_RECEIVEGIFT_RECORD"}));
}

TEST_F(CircleMessageTest, ThePushTellsSomethingNewWhateverItCarries) {
    // An empty body is enough, so the push can be told without reading a field.
    Feed(&CircleMessage::CircleNew, {});
    Feed(&CircleMessage::CircleNew, {0x01, 0x02, 0x03});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"CIRCLE_NEW", "CIRCLE_NEW"}));
}

TEST_F(CircleMessageTest, TheDecodersAnswerTheirCommands) {
    // A table of its own keeps these registrations out of the shared instance.
    CommandManager table;
    CircleMessage::RegisterDecoders(table);
    for (const int id : {6010, 6103, 6105, 6304}) EXPECT_TRUE(table.Contains(id)) << id;
    EXPECT_FALSE(table.Contains(7066)) << "the friends read the gift itself";
    ByteArray msg = ByteArray::Create(Card());
    // Contains shows that the id is taken; calling the entry shows that it leads to the card's
    // decoder, because a card gets handed on.
    table.Find(6010)(msg);
    EXPECT_EQ(handed.size(), 1u);
}

TEST(CircleConstellTest, TheSignOfEachBoundary) {
    // Pairs of days on both sides of a change of sign. 摩羯座 spans the turn of the year, from 12-22
    // to 1-19, so it has to be found at both ends.
    const struct {
        const char* month;
        const char* day;
        const char* sign;
    } cases[] = {
        {"1", "20", "水瓶座"},  {"1", "19", "摩羯座"},  {"9", "23", "天枰座"},
        {"12", "21", "射手座"}, {"12", "22", "摩羯座"}, {"2", "19", "双鱼座"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CircleProxy::CheckConstell(c.month, c.day), c.sign) << c.month << "-" << c.day;
    // The whole text must be a number: an empty month and a day with a letter behind it are both
    // refused, where a lenient parse would read "2x" as 2.
    EXPECT_THROW(CircleProxy::CheckConstell("", "1"), std::invalid_argument);
    EXPECT_THROW(CircleProxy::CheckConstell("1", "2x"), std::invalid_argument);
    // The largest 32-bit value in both places: combining month and day must not overflow, and a
    // month beyond 12 is not refused but ends in the last sign.
    EXPECT_EQ(CircleProxy::CheckConstell("2147483647", "2147483647"), "摩羯座") << "no overflow";
}

// The client against the realm's circle desk over loopback sockets: what it asks comes back and
// lands on the proxy.
class CircleDeskRoadTest : public CircleMessageTest {
protected:
    // The role the desk answers for. The client plays the same role, so the replies count as its
    // own.
    static constexpr std::int64_t kDemoRole = 2000001;
    void SetUp() override {
        CircleMessageTest::SetUp();
        // Replaces the id set by the base fixture; with the old one the gift reply would be filed
        // as another player's and the wait for the own gifts would run out.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kDemoRole;
        realmLink.Connect(engine_);
        // Replies come in over the socket here and not through Feed, so the decoders have to be in
        // the shared table.
        CircleMessage::RegisterDecoders(CommandManager::Instance());
        std::string error;
        std::optional<realm::CircleDesk::Fixture> fixture = realm::CircleDesk::LoadDemo(error);
        // Has to stop SetUp on failure, since the fixture is dereferenced two lines further on;
        // error carries the reason.
        ASSERT_TRUE(fixture) << error;
        desk.SetFixture(std::move(*fixture));
        desk.AttachTo(realmLink.server);
    }
    // Closes the link while the capture and its proxies still exist, so that no late reply meets a
    // decoder without them.
    void TearDown() override {
        realmLink.Disconnect();
        CircleMessageTest::TearDown();
    }
    // Steps the engine until done holds, testing it before the first step too. The limit is real
    // time on a steady clock, as the answers cross real sockets, while the engine sees 1/30 s per
    // turn. False means that patience ran out.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            clock_.Advance(1.0 / 30);
            engine_.Step();
            // The client's clock runs no faster than the answers can come.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    RealmReports realmLink;
    // Takes whichever peer asks for the demo role, so no login is needed. Declared after the link,
    // the desk is destroyed before it.
    realm::CircleDesk desk{
        [](realm::GameServer::PeerId) -> std::optional<std::int64_t> { return kDemoRole; }};
};

TEST_F(CircleDeskRoadTest, TheCardTheSlotsAndTheRecordsTheClientAsksForLandOnTheProxy) {
    CircleProxy& circle = Circle();
    circle.SendSomeOneCircleBaseData(kDemoRole);
    // The role id is 0 until a card arrives, which makes it a usable sign of the reply.
    ASSERT_TRUE(FramesUntil([&] { return circle.personalInfoVo.roleId == kDemoRole; }));
    EXPECT_EQ(circle.personalInfoVo.name, "逍遥客");
    EXPECT_EQ(circle.personalInfoVo.tags, "豪爽_好客");
    ASSERT_EQ(handed.size(), 1u);

    circle.GetGiftInfo(kDemoRole);
    // The gifts are the first text stored, but the decoder finishes within the same step, so the
    // slots can be read right after.
    ASSERT_TRUE(FramesUntil([&] { return !circle.receiveGiftVolist.empty(); }));
    EXPECT_EQ(circle.receiveGiftVolist, (std::vector<SplitVO>{{3001, 2}, {3002, 1}}));
    EXPECT_EQ(circle.GiftPoslist[1], (SplitVO{1, 3002}));
    EXPECT_EQ(circle.MedaPoslist[0], (SplitVO{0, 1}));

    circle.GetReceiveGiftRecord(3001);
    ASSERT_TRUE(FramesUntil([&] { return !circle.receiveGiftRecordVolist.empty(); }));
    EXPECT_EQ(circle.receiveGiftRecordVolist[0].senderName, "红袖");
    EXPECT_EQ(circle.receiveGiftRecordVolist.size(), 1u);

    circle.ChangeGiftInfo("0|3002");
    // Waits for the realm's side before the desk is asked; the desk's last request must then be
    // the same payload.
    const std::vector<realm::Bytes> heard = realmLink.UntilMarker([](std::int32_t id) { return id == 6104; });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(desk.Requests().back(), heard[0]);
}

// The requests as the realm receives them, framed: the length, the id, the fields.
class CircleRequestsTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        realmLink.Connect(engine_);
    }
    void TearDown() override {
        realmLink.Disconnect();
        RoleTestBase::TearDown();
    }
    // Keeps the requests with these ids, so other traffic on the link does not disturb the
    // comparison.
    static bool IsCircle(std::int32_t id) { return (id >= 6100 && id <= 6105) || id == 6010 || id == 7066; }
    // Puts the frame's length in front of each payload, so the expected bytes show a message as it
    // travels.
    std::vector<Bytes> Sent() {
        std::vector<Bytes> framed;
        for (const realm::Bytes& payload : realmLink.UntilMarker(&IsCircle))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    RealmReports realmLink;
};

TEST_F(CircleRequestsTest, EachRequestCarriesItsFields) {
    // Not registered anywhere: sending needs the connection, not a place on the facade.
    CircleProxy circle;
    circle.SendSomeOneCircleBaseData(7001);
    circle.ChangeHeadIcon("h1");
    circle.GetGiftInfo(7002);
    circle.ChangeGiftInfo("3|1002");
    circle.GetReceiveGiftRecord(3001);
    circle.Receive();
    // The four calls from here on add nothing to the expected list: six messages are expected for
    // ten calls, the last one being the bare 7066 of Receive.
    circle.ChangeMedaInfo("1|2");
    circle.Notice();
    circle.SendBuyDecorate(1, 2, 3);
    circle.SendApplyDecorate(1, 2);
    // The length is high byte first and counts id and fields: 10 is two bytes of id and an
    // eight-byte role. The id is low byte first, so 7A 17 is 0x177A, or 6010. The item id goes out
    // as four plain bytes, B9 0B 00 00 for 3001, unlike the packed form in the records. A request
    // without fields has the length 2.
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x7A, 0x17, 0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x06, 0xD5, 0x17, 0x02, 0x00, 'h', '1'},
                  {0x00, 0x00, 0x00, 0x0A, 0xD7, 0x17, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0xD8, 0x17, 0x06, 0x00, '3', '|', '1', '0', '0', '2'},
                  {0x00, 0x00, 0x00, 0x06, 0xD9, 0x17, 0xB9, 0x0B, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x02, 0x9A, 0x1B},
              }));
}

}  // namespace
