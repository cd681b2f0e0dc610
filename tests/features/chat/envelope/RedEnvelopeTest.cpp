// The envelope model over its messages as literal bytes, its posting and grabbing limits, and the
// two requests as the realm receives them over a real loopback socket.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/WireErrors.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/envelope/RedEnvelopeMessage.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeSeams.h"
#include "host/scene/GameObject.h"
#include "realm/chat/EnvelopeDesk.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/world/RealmReports.h"
#include "ui/tips/PopTips.h"

namespace red_envelope_test {
namespace {

using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;
// Real-time ceiling for the waits on socket traffic. A wait that succeeds ends sooner, so the
// length costs time just in a failing run.
constexpr auto kPatience = std::chrono::seconds(20);

// Joins the pieces in the order given, with nothing between them, so a message reads in the test
// as its fields do on the wire.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The prefix is two bytes, low byte first, and counts bytes rather than characters: "甲" in UTF-8
// becomes 03 00 E7 94 B2. A text must stay under 65536 bytes, since higher bits of the length
// would be cut off.
Bytes Str(const std::string& text) {
    Bytes out{static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}
// An eight-byte number, low byte first. It can carry 0 to 255, which is enough for the ids and
// expiry times used here.
Bytes Long(std::uint8_t low) { return {low, 0, 0, 0, 0, 0, 0, 0}; }

// An envelope as the list holds it.
RedEnvelopeVO Vo(std::int32_t id, std::int32_t sendType = 0, std::int32_t redType = 1,
                 std::int32_t status = 0, const std::string& key = "") {
    // The defaults give an untaken normal envelope sent to the world. Fields not set here keep
    // what RedEnvelopeVO starts with, so checks on names, amounts or times need Envelope instead.
    RedEnvelopeVO vo;
    vo.id = id;
    vo.sendType = sendType;
    vo.redType = redType;
    vo.status = status;
    vo.key = key;
    return vo;
}

// One 17102 envelope record: sender 甲 (role 7), cost item 0, total 100, worst 乙 3, best 丙 40.
Bytes Envelope(std::uint8_t id, std::uint8_t sendType, std::uint8_t redType, std::uint8_t status,
               const std::string& takers = "", const std::string& key = "",
               const std::string& content = "恭喜") {
    // The takers travel as one text, name and amount split by a bar and pairs split by commas, as
    // in "乙|3,丙|40". The closing bytes are creation time 5, gold flag 1 and an eight-byte expiry
    // of 9. The field order test expects these literals, so a change here has to be made there
    // too.
    return Cat({{sendType, redType},
                Long(7),
                Str("甲"),
                {id, 0x00, 0x64},
                Str("乙"),
                {0x03},
                Str("丙"),
                {0x28},
                Str(key),
                Str(content),
                {status},
                Str(takers),
                {0x05, 0x01},
                Long(9)});
}
// A 17102 of the given records (fewer than 128).
Bytes Info(std::initializer_list<Bytes> records) {
    // The message number comes first, low byte first: CE 42 is 0x42CE, which is 17102. The count
    // is taken from the list passed in, so it agrees with the records that follow; a wrong count
    // has to be written out by hand.
    Bytes message{0xCE, 0x42, static_cast<std::uint8_t>(records.size()), 0x00};
    for (const Bytes& record : records) message.insert(message.end(), record.begin(), record.end());
    return message;
}

// Runs the envelope model without a screen. Feed pushes bytes through the decoders into the
// proxies, and a test then looks at three results: the proxy's lists, the notifications drained by
// Heard and the tips drained by Tips. Connect adds the real socket for the tests that need the
// realm.
class RedEnvelopeTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // The packet row is keyed to item 301001, which the welfare test sends on the wire, and
        // its 帮派福利, 5 and 72 are the values that test expects back. Changing the row means
        // changing those expectations.
        WriteTables({{"RedPacket",
                      Records(R"(<R id="1" RequireItem="301001" AwardName="帮派福利" )"
                              R"(AwardItem="100004|20" AwardNum="5" AwardIcon="301001" TimeLimit="72"/>)")},
                     {"Chat", Records(R"(<R id="1011" chatName="世界" interval="0" lv="1"/>)"
                                      R"(<R id="1019" chatName="帮派" interval="0" lv="1"/>)")}});
        // The tests compare the whole list of names heard, so order and repeats among these
        // notifications count as well as their presence.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::RED_ENVELOPE_UPDATE_ALL, N::RED_ENVELOPE_UPDATE_ONE, N::RED_ENVELOPE_NEW_RED_ADD,
            N::RED_ENVELOPE_UPDATE_TAKE_NUM, N::RED_ENVELOPE_SEND_UI_CLOSE, N::RED_ENVELOPE_TAKE_UI_OPEN,
            N::RED_ENVELOPE_END_UI_OPEN});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<RedEnvelopeProxy>());
        envelopes = capture->RetrieveProxy<RedEnvelopeProxy>();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        // Role 2 differs from role 7, the sender in Envelope's records, and matches the player
        // that the realm's desk is told about in the last test.
        role->roleBaseInfo().roleid = 2;
        role->roleBaseInfo().level = 40;
        // Membership as the role record says it; the guild model is not part of these tests.
        seams.Set(RedEnvelopeSeams::Instance().haveGuild,
                  [this] { return role->roleBaseInfo().guildId > 0; });
        // These decoders go into the fixture's own table, which serves Feed. The test that gets
        // answers over the socket registers them again with the shared CommandManager.
        Message::RedEnvelopeMessage::RegisterDecoders(table);
        // The waiting tips are static, so they outlive a test. Without this reset an earlier
        // test's tips could turn up in the first call of Tips.
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // Cut the connection while the model still exists, then drop the model, and leave the base
        // class for last, the reverse of the order in which they were set up.
        loopback.Disconnect();
        capture.reset();
        RoleTestBase::TearDown();
    }
    // A failed assertion here leaves Feed and not the calling test. A decoder's exception passes
    // through to the caller, which the EXPECT_THROW checks on malformed messages depend on.
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // Returns the names since the last call and forgets them. A bare call therefore clears the
    // ground for the next step, while capture->Heard() leaves the list standing and gives access
    // to the bodies.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // Reading also empties the queue, so each expectation covers just the tips raised since the
    // previous call.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        PopTips::ResetForTests();
        return texts;
    }
    // Keeps the order of the list, so tests can tell a replacement in place from an append. A list
    // that was never set and an empty one both come back empty.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        if (envelopes->listRedEnvelope)
            for (const RedEnvelopeVO& vo : *envelopes->listRedEnvelope) ids.push_back(vo.id);
        return ids;
    }
    void Ingots(std::int32_t count) {
        capture->RetrieveProxy<ResourcePointProxy>()->SetNumById(ResourcePointType::GOLDINGOT, count, count);
    }
    // Position 10 is refused for guild postings and 11 passes in the cases below. Guild 0 stands
    // for a player without one.
    void Guild(std::int32_t guildId, std::int32_t position) {
        role->roleBaseInfo().guildId = guildId;
        role->roleBaseInfo().position = position;
    }
    void Connect() { loopback.Connect(engine_); }
    // The framed requests the server received, once count of them arrived.
    std::vector<realm::Bytes> Received(std::size_t count) {
        // The outcome of the wait is not looked at here. If too few requests arrive in time the
        // returned list is shorter, and the caller's comparison fails showing what did arrive.
        loopback.server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) { return received.size() >= count; }, kPatience);
        std::vector<realm::Bytes> framed;
        // The server keeps payloads without their length header, so the header is put back to let
        // the test compare complete frames.
        for (const realm::Bytes& payload : loopback.server.Received())
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
    // Both pointers are borrowed from capture, which took ownership of the proxies at
    // registration. They must not be used once TearDown has reset it.
    RedEnvelopeProxy* envelopes = nullptr;
    RoleInfoProxy* role = nullptr;
    RealmReports loopback;
};

TEST_F(RedEnvelopeTest, AnEnvelopeRecordReadsEveryFieldInWireOrder) {
    // Send type 1 is the guild and type 3 a key envelope. The single record meets an empty list,
    // so it is added as a new entry.
    Feed(Info({Envelope(5, 1, 3, 0, "乙|3,丙|40", "芝麻", "快抢")}));
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{5});
    const RedEnvelopeVO& vo = envelopes->listRedEnvelope->front();
    EXPECT_EQ(vo.sendType, RedEnvelopeSendType::GUILD);
    EXPECT_EQ(vo.redType, RedEnvelopeType::KEY);
    EXPECT_EQ(vo.ownID, 7);
    EXPECT_EQ(vo.ownName, "甲");
    EXPECT_EQ(vo.gold, 100);
    // The sender's name and the total are each found twice: as ownName and gold, and again as the
    // name and money of owner.
    EXPECT_EQ(vo.owner.name, "甲");
    EXPECT_EQ(vo.owner.money, 100);
    EXPECT_EQ(vo.worst.name, "乙");
    EXPECT_EQ(vo.worst.money, 3);
    EXPECT_EQ(vo.best.name, "丙");
    EXPECT_EQ(vo.best.money, 40);
    EXPECT_EQ(vo.key, "芝麻");
    EXPECT_EQ(vo.content, "快抢");
    EXPECT_EQ(vo.status, RedEnvelopeStateType::UNTAKE);
    ASSERT_EQ(vo.listPlayer->size(), 2u);
    EXPECT_EQ((*vo.listPlayer)[1].name, "丙");
    EXPECT_EQ((*vo.listPlayer)[1].money, 40);
    EXPECT_EQ(vo.createTime, 5);
    EXPECT_EQ(vo.isGold, 1);
    EXPECT_EQ(vo.expireTime, 9);
    const RedEnvelopDetailVo detail = RedEnvelopDetailVo::Of(vo);
    EXPECT_EQ(detail.text, "芝麻") << "a key envelope shows its word";
    EXPECT_EQ(detail.listPlayer, vo.listPlayer) << "the detail shares the taker list";
}

// The banner draws a message as rich text: a player's keeps the links a chat line of another player
// keeps (a scene link's tag goes, its label stays), while the server's own copper envelope keeps
// its markup whole.
TEST_F(RedEnvelopeTest, APlayersMessageKeepsWhatAChatLineKeeps) {
    const std::string message = "<href=10.1.0.0.0>[去这里]</href>快抢<href=1.5.0.0.0>[剑]</href>";
    // The two records carry the same message and differ in id and type, so the difference in the
    // stored content comes from the type.
    Feed(Info({Envelope(1, 0, 1, 0, "", "", message),
               Envelope(2, 0, RedEnvelopeType::COPPER, 0, "", "", message)}));
    ASSERT_EQ(Ids(), (std::vector<std::int32_t>{1, 2}));
    const std::string shown = envelopes->listRedEnvelope->front().content;
    EXPECT_EQ(shown, ChatMarkup::SanitizePlayerLine(message));
    // The comparison above would also hold if the sanitizer returned its input untouched. These
    // checks pin what it has to do: drop the scene link's tag, keep its label and keep the item
    // link.
    EXPECT_EQ(shown.find("<href=10."), std::string::npos) << shown;
    EXPECT_NE(shown.find("<href=1.5.0.0.0>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[去这里]"), std::string::npos) << shown;
    EXPECT_EQ(envelopes->listRedEnvelope->back().content, message);
}

TEST_F(RedEnvelopeTest, OneRecordMergesAndAnyOtherCountReplaces) {
    // Two records take the replacing path, which is announced once for the whole list and not per
    // envelope.
    Feed(Info({Envelope(1, 0, 1, 0), Envelope(2, 0, 1, 1)}));
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::RED_ENVELOPE_UPDATE_ALL});
    // A known id is replaced in place.
    Feed(Info({Envelope(1, 0, 1, 2)}));
    // The order is still 1, 2, so the record was overwritten where it stood rather than removed
    // and added at the end.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(envelopes->listRedEnvelope->front().status, RedEnvelopeStateType::EMPTY);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::RED_ENVELOPE_UPDATE_ONE});
    // A new untaken one is appended and announced; a new taken one only appended.
    Feed(Info({Envelope(3, 0, 1, 0)}));
    // Order matters here: the list is announced as changed before the new envelope is, so a
    // listener to the second notification can already find it in the list.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::RED_ENVELOPE_UPDATE_ALL, N::RED_ENVELOPE_NEW_RED_ADD}));
    Feed(Info({Envelope(4, 0, 1, 1)}));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::RED_ENVELOPE_UPDATE_ALL});
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // 17101 of a known id removes it; of an unknown one changes nothing.
    Feed({0xCD, 0x42, 0x02});
    Feed({0xCD, 0x42, 0x63});
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::RED_ENVELOPE_UPDATE_ALL});
    // Zero records empty the list.
    Feed(Info({}));
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{});
    // With no envelopes at all the world list has no value. This differs from a filled list that
    // merely lacks one audience, where the getter returns an empty list.
    EXPECT_EQ(envelopes->getWorldRedEnveloped(), std::nullopt);
}

// Decoding has to finish before the model is touched. Most of the messages put a good record 3
// ahead of the bad one, so a decoder that stored records as it read them would leave id 3 behind.
TEST_F(RedEnvelopeTest, ABadRecordFailsItsMessageWhole) {
    Feed(Info({Envelope(1, 0, 1, 0), Envelope(2, 0, 1, 0)}));
    Heard();
    // The third message holds a single record and so covers the merging path as well. The overflow
    // case uses 99999999999 against an int's highest value of 2147483647, and the last message
    // announces far more records than its one remaining byte could hold.
    const Bytes bad[] = {
        Info({Envelope(3, 0, 1, 0), Envelope(4, 0, 1, 0, "乙")}),     // a taker without its amount
        Info({Envelope(3, 0, 1, 0), Envelope(4, 0, 1, 0, "乙|3x")}),  // an amount that is not decimal
        Info({Envelope(3, 0, 1, 0, "乙|")}),                          // an empty amount
        Info({Envelope(3, 0, 1, 0), Envelope(4, 0, 1, 0, "乙|99999999999")}),  // past an int
        {0xCE, 0x42, 0xFF, 0x7F, 0x00},                                        // a count past the bytes left
    };
    for (const Bytes& message : bad) {
        EXPECT_THROW(Feed(message), WireFormatError);
        EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2}));
    }
    // Nothing was announced for the refused messages either, so a screen has no reason to redraw.
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(RedEnvelopeTest, TheGrabAnswerOpensTheResultAndAKeyEnvelopeSaysItsWord) {
    // Two records put ids 1 and 2 in the list. The answers below are matched against it, and id 9
    // later serves as the unknown one.
    Feed(Info({Envelope(1, 0, 1, 0), Envelope(2, 1, 3, 0, "", "芝麻")}));
    Heard();
    // 17111: id 1, world, normal, "x|88".
    Feed(Cat({{0xD7, 0x42, 0x01, 0x00, 0x01}, Str("x|88")}));
    // Heard() of the fixture would return names and drop the bodies, so the capture is read
    // directly. The size is asserted first because the next line indexes the entry.
    ASSERT_EQ(capture->Heard().size(), 1u);
    const auto end = std::any_cast<RedEnvelopEndVO>(capture->Heard()[0].Body());
    EXPECT_EQ(end.itemId, 1);
    EXPECT_EQ(end.value, 88);
    EXPECT_EQ(end.type, RedEnvelopeType::NORMAL);
    Heard();
    // A negative amount travels as it is; an unknown id opens nothing; a text without its
    // second field fails.
    Feed(Cat({{0xD7, 0x42, 0x01, 0x00, 0x01}, Str("x|-5|y")}));
    EXPECT_EQ(std::any_cast<RedEnvelopEndVO>(capture->Heard().at(0).Body()).value, -5);
    Heard();
    Feed(Cat({{0xD7, 0x42, 0x09, 0x00, 0x01}, Str("x|5")}));
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    // "88" has no bar, so there is no second field to take the amount from. The next message has
    // the field, but "八" is not a decimal digit.
    EXPECT_THROW(Feed(Cat({{0xD7, 0x42, 0x01, 0x00, 0x01}, Str("88")})), WireFormatError);
    EXPECT_THROW(Feed(Cat({{0xD7, 0x42, 0x01, 0x00, 0x01}, Str("x|八")})), WireFormatError);
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(RedEnvelopeTest, WelfarePacketsAreReplacedByEachList) {
    // One record of two packets of item 301001 (a table row), one of an item without a row.
    const Bytes first = Cat({{0xE1, 0x42, 0x02, 0x00},
                             Long(0x11),
                             {0xC9, 0xAF, 0x12},
                             Long(1),
                             Long(0x20),
                             {0x02},
                             Long(0x12),
                             {0x05},
                             Long(1),
                             Long(0x20),
                             {0x01}});
    Feed(first);
    ASSERT_TRUE(envelopes->listRedEnvelopeWelfare.has_value());
    // Two packets from the first record and one from the second. Each packet becomes its own
    // entry, and the two of the first record share the index 0x11.
    ASSERT_EQ(envelopes->listRedEnvelopeWelfare->size(), 3u);
    const RedEnvelopeWelfareVO& packet = envelopes->listRedEnvelopeWelfare->front();
    EXPECT_EQ(packet.idx, 0x11);
    // The item number is kept as text, while the amount, name, icon and time limit come from the
    // RedPacket row, not from the message.
    EXPECT_EQ(packet.awardItem, "301001");
    EXPECT_EQ(packet.awardNum, 5);
    EXPECT_EQ(packet.awardName, "帮派福利");
    EXPECT_EQ(packet.awardIcon, 301001);
    EXPECT_EQ(packet.timeLimit, 72);
    EXPECT_EQ(packet.expireTime, 0x20);
    EXPECT_EQ((*envelopes->listRedEnvelopeWelfare)[1].idx, 0x11);
    // Item 5 has no table row. Its packet is still listed, with the item number as text and an
    // award amount of 0.
    EXPECT_EQ((*envelopes->listRedEnvelopeWelfare)[2].awardNum, 0);
    EXPECT_EQ(envelopes->getRedEnvelopeWelfareVO(0x12)->awardItem, "5");
    // A count of zero replaces the list with an empty one; it does not leave the previous packets
    // standing.
    Feed({0xE1, 0x42, 0x00, 0x00});
    EXPECT_TRUE(envelopes->listRedEnvelopeWelfare->empty());
    // A packet count past what a player can hold fails the message whole.
    Feed(first);
    // FF FF FF FF 07 decodes to 2147483647. That fits an int, so the refusal comes from the bound
    // on packets and not from the number's format. The three packets fed just before must survive.
    EXPECT_THROW(
        Feed(Cat(
            {{0xE1, 0x42, 0x01, 0x00}, Long(1), {0x05}, Long(1), Long(1), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}})),
        WireFormatError);
    EXPECT_EQ(envelopes->listRedEnvelopeWelfare->size(), 3u);
}

TEST_F(RedEnvelopeTest, ExpiredPacketsGoAtTheServerSecond) {
    // The last argument is the expiry in seconds, while the game clock is set in milliseconds. At
    // 1700000000000 ms the second is 1700000000: the packet expiring in that very second goes, and
    // the one a second later stays.
    envelopes->addWelfareRed(1, 1, 5, 0, 1'700'000'000);
    envelopes->addWelfareRed(2, 1, 5, 0, 1'700'000'001);
    GameApp::SetCurrentTime(1'700'000'000'000);
    envelopes->clearExpire();
    ASSERT_EQ(envelopes->listRedEnvelopeWelfare->size(), 1u);
    EXPECT_EQ(envelopes->listRedEnvelopeWelfare->front().idx, 2);
}

TEST_F(RedEnvelopeTest, TheGrabbableCountStopsAtTheDailyLimits) {
    std::vector<RedEnvelopeVO> list;
    // Twenty-five is more than the daily 20, so the count has to be cut by the limit and not by
    // the number of envelopes.
    for (std::int32_t id = 1; id <= 25; ++id) list.push_back(Vo(id));
    envelopes->updatelistRedEnvelope(list);
    // E0 42 is 17120, carrying 18 world grabs and 0 guild grabs today. Of the 25 untaken envelopes
    // 20 - 18 = 2 can still be grabbed.
    Feed({0xE0, 0x42, 0x12, 0x00});
    EXPECT_EQ(envelopes->_takedWorld, 18);
    EXPECT_EQ(envelopes->getUnTakedRed(), 2);
    list.push_back(Vo(30, RedEnvelopeSendType::GUILD));
    // Status 1 marks this one as already taken, so it adds nothing to the count.
    list.push_back(Vo(31, RedEnvelopeSendType::GUILD, 1, 1));
    envelopes->updatelistRedEnvelope(list);
    // The world's 20 are used up and the guild has 20 - 19 = 1 left. The world gives 0 and the one
    // untaken guild envelope gives 1, so each audience is counted against its own limit.
    envelopes->setTakedNum(20, 19);
    EXPECT_EQ(envelopes->getUnTakedRed(), 1);
    EXPECT_EQ(envelopes->getOpenSendType(), RedEnvelopeSendType::WORLD);
    envelopes->removeGuildRedEnvelope();
    // The list still holds world envelopes, so the guild getter returns an empty list here rather
    // than no value.
    EXPECT_EQ(envelopes->getGuidRedEnveloped()->size(), 0u);
    EXPECT_EQ(envelopes->getWorldRedEnveloped()->size(), 25u);
}

// What each posting shows and whether the sending screen closes; the requests that pass are
// pinned by the loopback test below.
TEST_F(RedEnvelopeTest, PostingRefusesWhatBreaksTheLimits) {
    // One posting each: the player's state, the request, the exact tips expected and whether the
    // screen's notification is heard. An empty tips list means the posting passed the checks.
    struct Case {
        std::int32_t ingots;
        std::int32_t sendType;
        std::int32_t guildId;
        std::int32_t position;
        std::int32_t redType;
        std::int32_t value;
        std::vector<std::string> tips;
        bool closes;
    };
    // Refusals over the amount still close the screen, while those over guild membership or
    // position leave it open. A normal envelope passes at 100 and fails at 99; a key envelope of
    // 400 fails because its minimum is 500. The welfare row asks for the world, yet it is held to
    // the guild position rule.
    const Case cases[] = {
        {1000, 0, 0, 0, RedEnvelopeType::NORMAL, 99, {"大侠，最少要包100元宝哦"}, true},
        {500, 0, 0, 0, RedEnvelopeType::NORMAL, 600, {"大侠，您的元宝不足"}, true},
        {50, 0, 0, 0, RedEnvelopeType::LUCK, 60, {"大侠，您的元宝不足"}, true},
        {1000, 0, 0, 0, RedEnvelopeType::KEY, 400, {"大侠，最少要包500元宝哦"}, true},
        {1000, 0, 0, 0, RedEnvelopeType::NORMAL, 100, {}, true},
        {1000, 1, 0, 0, RedEnvelopeType::NORMAL, 100, {"您当前还没有帮派"}, false},
        {1000, 1, 3, 10, RedEnvelopeType::NORMAL, 100, {"需要帮派职位转正后"}, false},
        {1000, 1, 3, 11, RedEnvelopeType::NORMAL, 100, {}, true},
        {1000, 0, 3, 10, RedEnvelopeType::WELFARE, 0, {"需要帮派职位转正后"}, false},
        {1000, 0, 3, 11, RedEnvelopeType::COPPER, 100, {}, true},
    };
    for (const Case& c : cases) {
        Ingots(c.ingots);
        Guild(c.guildId, c.position);
        // Set again for every row, because a welfare posting changes this field on the proxy and
        // would otherwise decide the audience of the next row.
        envelopes->sendType = c.sendType;
        envelopes->sendRedEnvelope(c.redType, 10, c.value, "");
        EXPECT_EQ(Tips(), c.tips) << c.redType << " " << c.value;
        // Draining the notifications inside the check keeps one row's closing from counting for
        // the next.
        EXPECT_EQ(!Heard().empty(), c.closes) << c.redType << " " << c.value;
    }
    // A welfare posting turns to the guild and stays with it.
    envelopes->sendType = RedEnvelopeSendType::WORLD;
    envelopes->sendRedEnvelope(RedEnvelopeType::WELFARE, 0, 0, "");
    EXPECT_EQ(envelopes->sendType, RedEnvelopeSendType::GUILD);
}

TEST_F(RedEnvelopeTest, GrabbingKeepsEachAudienceToItsLimit) {
    // One envelope already taken, one untaken key envelope for the world and one untaken envelope
    // for the guild.
    std::vector<RedEnvelopeVO> list{Vo(1, 0, 1, 1), Vo(2, 0, 3, 0, "芝麻"), Vo(3, 1, 1)};
    envelopes->updatelistRedEnvelope(list);
    Heard();
    envelopes->takeRedEnvelope(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"红包已抢光"});
    // The quick grab passes over envelope 1, which is taken, and reaches the key envelope. That
    // one opens the entry screen instead of sending a request at once.
    envelopes->quickTakeRedEnvelope();
    EXPECT_EQ(Heard(), std::vector<std::string>{N::RED_ENVELOPE_TAKE_UI_OPEN})
        << "a key envelope asks its word";
    envelopes->setTakedNum(20, 20);
    // This form is told the type, audience and key by the caller, and id 5 is not in the list. The
    // world limit applies all the same.
    envelopes->takeRedEnvelope(5, 1, 0, "");
    EXPECT_EQ(Tips(), std::vector<std::string>{"今日领取世界红包已达上限"});
    // Both refusals would fit, as there is no guild and the guild's 20 are used up. The missing
    // guild is the one reported, so membership is checked before the limit.
    envelopes->takeRedEnvelope(3);
    EXPECT_EQ(Tips(), std::vector<std::string>{"您当前还没有帮派"});
    Guild(3, 11);
    envelopes->takeRedEnvelope(3);
    EXPECT_EQ(Tips(), std::vector<std::string>{"今日领取帮派红包已达上限"});
    envelopes->setTakedNum(20, 19);
    envelopes->takeRedEnvelope(3);
    EXPECT_EQ(Tips(), std::vector<std::string>{}) << "guild grabs go on past the world limit";
}

TEST_F(RedEnvelopeTest, TheRequestsAsTheRealmReceivesThem) {
    // The connection has to be up before the first posting, since what is compared below is what
    // the server received.
    Connect();
    Ingots(1000);
    envelopes->sendRedEnvelope(RedEnvelopeType::NORMAL, 10, 100, "");
    Guild(3, 11);
    envelopes->sendType = RedEnvelopeSendType::GUILD;
    envelopes->sendRedEnvelope(RedEnvelopeType::KEY, 10, 500, "ab");
    // The packet must be listed and then chosen as the one to send. Its index 0x1234 returns as
    // the last eight bytes of the welfare request, 34 12 followed by zeros.
    envelopes->addWelfareRed(0x1234, 1, 301001, 0, 0);
    envelopes->setWillSendWelfareIndex(0x1234);
    envelopes->sendRedEnvelope(RedEnvelopeType::WELFARE, 0, 0, "");
    envelopes->takeRedEnvelope(5, RedEnvelopeType::NORMAL, RedEnvelopeSendType::WORLD, "");
    const std::vector<realm::Bytes> sent = Received(4);
    // Text filled in when the player writes none. The normal envelope uses the longer line and the
    // welfare posting the shorter one.
    const std::string normal = "大家快来抢红包啦";
    const std::string luck = "快来抢红包啦";
    const auto text = [](const std::string& s) {
        realm::Bytes out{static_cast<std::uint8_t>(s.size()), 0x00};
        out.insert(out.end(), s.begin(), s.end());
        return out;
    };
    // The length header is four bytes with the highest first, unlike the numbers in the body. The
    // normal posting's body is 18 bytes of numbers, two texts of 2 + 24 bytes and an index of 8,
    // so 78. Bodies must stay under 256 bytes here.
    const auto framed = [](realm::Bytes body) {
        realm::Bytes out{0x00, 0x00, 0x00, static_cast<std::uint8_t>(body.size())};
        out.insert(out.end(), body.begin(), body.end());
        return out;
    };
    // A posting carries its number, then send type, type, value and count in four bytes each, the
    // text twice and the welfare index. F4 01 is the key envelope's 500, and its word "ab" fills
    // both text fields. The grab, last, carries id, audience, type and an empty key.
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{
                        framed(Cat({{0xD6, 0x42, 0, 0, 0, 0, 1, 0, 0, 0, 0x64, 0, 0, 0, 0x0A, 0, 0, 0},
                                    text(normal),
                                    text(normal),
                                    Long(0)})),
                        framed(Cat({{0xD6, 0x42, 1, 0, 0, 0, 3, 0, 0, 0, 0xF4, 0x01, 0, 0, 0x0A, 0, 0, 0},
                                    text("ab"),
                                    text("ab"),
                                    Long(0)})),
                        framed(Cat({{0xD6, 0x42, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    text(luck),
                                    text(luck),
                                    {0x34, 0x12, 0, 0, 0, 0, 0, 0}})),
                        {0x00, 0x00, 0x00, 0x10, 0xD7, 0x42, 0x05, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
                    }));
}

// The realm's desk answers a posting and a grab over the socket; the client's model follows.
TEST_F(RedEnvelopeTest, TheRealmAnswersAPostingAndAGrab) {
    realm::EnvelopeDesk& desk = loopback.desks.Make<realm::EnvelopeDesk>();
    // Whoever connects is taken for role 2, the id SetUp gives the client's role, so the desk and
    // the client agree on who posts and who grabs.
    desk.SetWho([](realm::GameServer::PeerId) { return realm::EnvelopeDesk::Who{2, "侠客"}; });
    desk.AttachTo(loopback.server);
    Connect();
    // Answers from the socket are looked up in the shared CommandManager, not in the fixture's own
    // table, so the decoders must be registered there too.
    Message::RedEnvelopeMessage::RegisterDecoders(CommandManager::Instance());
    // Steps the engine on this thread so that arriving answers are handled, and sleeps briefly to
    // let the server work. The condition is tried once more at the end, so an answer handled in
    // the last step still counts.
    const auto until = [this](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    Ingots(1000);
    envelopes->sendRedEnvelope(RedEnvelopeType::NORMAL, 10, 100, "恭喜");
    ASSERT_TRUE(until([this] { return Ids() == std::vector<std::int32_t>{1}; }));
    const RedEnvelopeVO& posted = envelopes->listRedEnvelope->front();
    EXPECT_EQ(posted.ownName, "侠客");
    EXPECT_EQ(posted.content, "恭喜");
    EXPECT_EQ(posted.gold, 100);
    EXPECT_EQ(posted.status, RedEnvelopeStateType::UNTAKE);
    Heard();
    // The posted envelope is the single untaken one and needs no key, so the quick grab sends its
    // request straight away.
    envelopes->quickTakeRedEnvelope();
    ASSERT_TRUE(until([this] { return envelopes->_takedWorld == 1; }));
    // Looked up again instead of reusing posted, because the answers may have replaced the entry
    // or the whole list since then.
    const RedEnvelopeVO& taken = envelopes->listRedEnvelope->front();
    EXPECT_EQ(taken.status, RedEnvelopeStateType::ALREADYTAKE);
    ASSERT_EQ(taken.listPlayer->size(), 1u);
    // 100 ingots in 10 equal shares make 10 for the one taker.
    EXPECT_EQ(taken.listPlayer->front().money, 10);
    std::vector<std::int32_t> amounts;
    for (const auto& n : capture->Heard())
        if (n.Name() == N::RED_ENVELOPE_END_UI_OPEN)
            amounts.push_back(std::any_cast<RedEnvelopEndVO>(n.Body()).value);
    EXPECT_EQ(amounts, std::vector<std::int32_t>{10});
}

}  // namespace
}  // namespace red_envelope_test
