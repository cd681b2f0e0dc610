// The wedding list and parade model: the messages as the client reads and sends them, the parade
// the couple holds (hidden, put on the route, the end a cool-down later), the position asked for
// once per entry, the candy and the cars' names, and the horn.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sstream>
#include "core/records/IdValueVO.h"
#include "core/wire/WireErrors.h"
#include "features/marriage/parade/MarryWeddingMessage.h"
#include "features/marriage/parade/ParadeDump.h"
#include "tests/features/marriage/ParadeFixture.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

namespace parade_model_test {
namespace {

using Message::MarryWeddingMessage;
using Bytes = realm::Bytes;

// The parade record of 阿郎 (5001, clan 2) and 小娘 (5002, clan 3), started at 1700000000.
const Bytes kParade{0x89, 0x13, 0,    0,    0,    0,    0,    0,    0x06, 0x00, 0xE9, 0x98, 0xBF, 0xE9,
                    0x83, 0x8E, 0x02, 0x8A, 0x13, 0,    0,    0,    0,    0,    0,    0x06, 0x00, 0xE5,
                    0xB0, 0x8F, 0xE5, 0xA8, 0x98, 0x03, 0x00, 0xF1, 0x53, 0x65, 0,    0,    0,    0};

// The head is taken by value, so the caller's bytes stay as they were and the copy is what grows.
Bytes Join(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class ParadeModelTest : public ParadeFixture {};

// The list message starts with a four-byte count. Each wedding is a four-byte id, then for husband
// and wife an eight-byte role id, four-byte clan, four-byte level and a name with a two-byte
// length: 4 + 4 + 2 × 24 = 56 bytes here.
TEST_F(ParadeModelTest, TheWeddingListIsReplacedWholeAndACutOneChangesNothing) {
    EXPECT_FALSE(model().m_wlvList.has_value()) << "no list before the first 23101";
    // One wedding: id 7, 阿郎 clan 2 level 45, 小娘 clan 3 level 44.
    const Bytes one{0x01, 0,    0,    0,    0x07, 0,    0,    0,    0x89, 0x13, 0,    0,    0,    0,
                    0,    0,    0x02, 0,    0,    0,    0x2D, 0,    0,    0,    0x06, 0x00, 0xE9, 0x98,
                    0xBF, 0xE9, 0x83, 0x8E, 0x8A, 0x13, 0,    0,    0,    0,    0,    0,    0x03, 0,
                    0,    0,    0x2C, 0,    0,    0,    0x06, 0x00, 0xE5, 0xB0, 0x8F, 0xE5, 0xA8, 0x98};
    Feed(MarryWeddingMessage::ReceiveWeddingList, one);
    ASSERT_TRUE(model().m_wlvList.has_value());
    ASSERT_EQ(model().m_wlvList->size(), 1u);
    const WeddingListVO& w = model().m_wlvList->front();
    EXPECT_EQ(w.WeddingId, 7);
    EXPECT_EQ(w.HusbandId, kGroom);
    EXPECT_EQ(w.HusbandClan, 2);
    EXPECT_EQ(w.HusbandLv, 45);
    EXPECT_EQ(w.HusbandName, "阿郎");
    // Neither gender has bytes in the message: 0 and 1 follow from which of the two places the
    // person fills.
    EXPECT_EQ(w.HusbandGender, 0);
    EXPECT_EQ(w.WifeId, kBride);
    EXPECT_EQ(w.WifeClan, 3);
    EXPECT_EQ(w.WifeLv, 44);
    EXPECT_EQ(w.WifeName, "小娘");
    EXPECT_EQ(w.WifeGender, 1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"MARRY_WEDDING_LIST_LOADED"});

    // Thirty bytes end inside the husband's name, whose six bytes start at offset 26, so four of
    // them are there. By then the count, ids and level have been read, which makes this a check
    // that nothing is stored before the whole list has been decoded.
    Bytes cut(one.begin(), one.begin() + 30);
    EXPECT_THROW(Feed(MarryWeddingMessage::ReceiveWeddingList, cut), WireFormatError);
    EXPECT_EQ(model().m_wlvList->size(), 1u) << "a cut list leaves the last one";
    Feed(MarryWeddingMessage::ReceiveWeddingList, {0, 0, 0, 0});
    // A count of zero is a full answer: the list still has a value and is empty, unlike the unset
    // state before the first message.
    EXPECT_TRUE(model().m_wlvList->empty());
    // One notification for the first list and one for the empty list; the cut one raised none.
    EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(ParadeModelTest, TheParadeIsKnownFromStartQueryAndEntryAndForgottenAtItsEnd) {
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    ASSERT_NE(model().marryDemonstrationInfor(), nullptr);
    // This refers into the model's own record, which the end message below drops, so its fields
    // are read before that.
    const MarryDemonstrationVO& p = *model().marryDemonstrationInfor();
    EXPECT_EQ(p.husband, kGroom);
    EXPECT_EQ(p.husbandName, "阿郎");
    EXPECT_EQ(p.husbandClan, 2);
    EXPECT_EQ(p.wife, kBride);
    EXPECT_EQ(p.wifeName, "小娘");
    EXPECT_EQ(p.wifeClan, 3);
    EXPECT_EQ(p.startTime, 1700000000);
    EXPECT_EQ(p.normalCandy, kNormalCandy) << "the start fills the candy from the parameters and the shop";
    EXPECT_EQ(p.advancedCandy, kAdvancedCandy);
    EXPECT_EQ(p.normalCandyCost, 10);
    EXPECT_EQ(p.advancedCandyCost, 60);

    Feed(MarryWeddingMessage::responseDemonstrationEnd,
         Join({0x89, 0x13, 0, 0, 0, 0, 0, 0}, {0x8A, 0x13, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(model().marryDemonstrationInfor(), nullptr);

    // A query answer puts two bytes before the record: 01 00 when a parade follows, 00 00 with
    // nothing after it when there is none.
    Feed(MarryWeddingMessage::responseDemonstrationQuery, Join({0x01, 0x00}, kParade));
    ASSERT_NE(model().marryDemonstrationInfor(), nullptr);
    EXPECT_EQ(model().marryDemonstrationInfor()->normalCandy, 0) << "a query answer carries no candy";
    Feed(MarryWeddingMessage::responseDemonstrationQuery, {0x00, 0x00});
    EXPECT_EQ(model().marryDemonstrationInfor(), nullptr) << "no parade now forgets the one known";
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前没有巡游"});
    // The second query answer gives only the tip, so the query view is announced once, for the
    // answer that carried a parade.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MARRY_DEMONSTRATION_START", "MARRY_DEMONSTRATION_END",
                                                 "MARRY_DEMONSTRATION_QUERY_VIEW_SHOW"}));

    // A cut record changes nothing.
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    // Cleared after a good start, so that the empty list at the end can only mean that the cut
    // messages raised nothing.
    capture->ClearHeard();
    // The same two bytes run out at different places. Where an eight-byte id comes first they are
    // a quarter of it; for the notice they are a name length of 5001 with no name behind it; for
    // the two messages with packed numbers they make one whole number and the next is absent.
    for (auto decoder :
         {MarryWeddingMessage::responseDemonstrationStart, MarryWeddingMessage::responseDemonstrationNow,
          MarryWeddingMessage::responseDemonstrationEnd, MarryWeddingMessage::responseDemonstrationPointQuery,
          MarryWeddingMessage::responseDemonstrationNotice,
          MarryWeddingMessage::responseDemonstrationConfrim}) {
        // Decoders read from the array they are given, so each one gets a fresh array and starts
        // at the first byte.
        ByteArray cut = ByteArray::Create(Bytes{0x89, 0x13});
        EXPECT_THROW(decoder(cut), WireFormatError);
    }
    // The prefix announces a parade, but only one byte of the husband's id follows.
    ByteArray cutQuery = ByteArray::Create(Bytes{0x01, 0x00, 0x89});
    EXPECT_THROW(MarryWeddingMessage::responseDemonstrationQuery(cutQuery), WireFormatError);
    // The record from the last good start must survive every failed decode above, with its fields
    // unchanged.
    ASSERT_NE(model().marryDemonstrationInfor(), nullptr);
    EXPECT_EQ(model().marryDemonstrationInfor()->husbandName, "阿郎");
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ParadeModelTest, TheCarsCarryTheCouplesNames) {
    EXPECT_EQ(model().getDemonstartionCarName(201003914), "") << "no parade: no name";
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    // The ids sit at the edges of the named range: 201003911 and 201003914 carry the husband's
    // name, 201003915 and 201003916 the wife's, and the neighbours 201003910 and 201003917 carry
    // none.
    const struct {
        std::int32_t monster;
        const char* name;
    } cars[] = {{201003910, ""},     {201003911, "阿郎"}, {201003914, "阿郎"},
                {201003915, "小娘"}, {201003916, "小娘"}, {201003917, ""}};
    for (const auto& car : cars)
        EXPECT_EQ(model().getDemonstartionCarName(car.monster), car.name) << car.monster;
}

TEST_F(ParadeModelTest, TheRequestsGoOutAsTheServerReadsThem) {
    Connect();
    model().SendToGetMarryingList();
    model().SendToGoIntoScene(7);
    model().requestdemonstrationQuery();
    model().requestDemonstrationConfirm(1);
    model().requestDemonstrationConfirm(0);
    model().requestQueryDemensonstrationPoint();
    model().requestDemonstrationEnd();  // no parade: nothing
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    model().requestDemonstrationEnd();  // the local role is the husband
    // Only the role id changes here and the parade stays known, so it is the role alone that stops
    // the next call.
    RoleInfoProxy::Current()->roleBaseInfo().roleid = kBride;
    model().requestDemonstrationEnd();  // the wife does not end it
    // A frame is a four-byte big-endian length, which counts the id and the body, then a two-byte
    // little-endian id and the body. 3D 5A is 0x5A3D, or 23101. The end request has length 10: two
    // bytes of id and eight for the husband's role id. Three end calls leave one frame.
    const std::vector<Bytes> expected{
        {0, 0, 0, 2, 0x3D, 0x5A},
        {0, 0, 0, 6, 0x47, 0x5A, 0x07, 0, 0, 0},
        {0, 0, 0, 2, 0xAA, 0x5A},
        {0, 0, 0, 6, 0xAC, 0x5A, 0x01, 0, 0, 0},
        {0, 0, 0, 6, 0xAC, 0x5A, 0x00, 0, 0, 0},
        {0, 0, 0, 2, 0xB2, 0x5A},
        {0, 0, 0, 10, 0xAE, 0x5A, 0x89, 0x13, 0, 0, 0, 0, 0, 0},
    };
    EXPECT_EQ(Sent(), expected);
}

TEST_F(ParadeModelTest, TheGroomIsHiddenAndPutOnTheRouteWhenTheParadeStartsInTheParadeScene) {
    Connect();
    EnterScene(MarryWeddingProxy::kParadeScene);
    // Both characters are in the scene before the start arrives; the guest shows that hiding picks
    // out the couple and not everyone around.
    Player& bride = Stranger(12, kBride);
    Player& guest = Stranger(13, 6000);
    EXPECT_FALSE(model().isMarryMajorCharacterInDemonstrationArea());
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    EXPECT_TRUE(model().isMarryMajorCharacterInDemonstrationArea());
    EXPECT_FALSE(hero->visibel);
    EXPECT_FALSE(bride.visibel);
    EXPECT_TRUE(guest.visibel);
    // Teleport 18424 on the current map to the route's first point.
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<Bytes>& r) {
            return std::any_of(r.begin(), r.end(),
                               [](const Bytes& p) { return realm::CommandIdOf(p) == 18424; });
        },
        kPatience));
    // Payloads from ReceivedWithId have no length prefix, so they begin with the id, F8 47 for
    // 18424. Then come four-byte numbers: map 77, and E2 04 for 1250, 2C 01 for 300, 15 F0 FF FF
    // for -4075, taken unscaled from the route row. Comparing the whole list also shows that there
    // was one teleport.
    EXPECT_EQ(server.ReceivedWithId(18424), (std::vector<Bytes>{{0xF8, 0x47, 77, 0, 0, 0, 0xE2, 0x04, 0, 0,
                                                                 0x2C, 0x01, 0, 0, 0x15, 0xF0, 0xFF, 0xFF}}));
    // The argument decides only whether the tip is shown; the answer is true both times.
    EXPECT_TRUE(model().isMarryMajorCharacterDemenstrationCheck(false));
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(model().isMarryMajorCharacterDemenstrationCheck(true));
    EXPECT_EQ(Tips(), std::vector<std::string>{"正在巡游中无法进行此操作"});
}

TEST_F(ParadeModelTest, TheParadeEndsForTheGroomAfterTwoSecondsAndAtOnceForAGuest) {
    Connect();
    // A guest in the parade scene: the couple shown again and the end raised, nothing else.
    RoleInfoProxy::Current()->roleBaseInfo().roleid = 6000;
    // The role is switched before this call because the hero copies the role id when it is built.
    EnterScene(MarryWeddingProxy::kParadeScene);
    Player& groom = Stranger(11, kGroom);
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    EXPECT_FALSE(groom.visibel);
    capture->ClearHeard();
    const Bytes end = Join({0x89, 0x13, 0, 0, 0, 0, 0, 0}, {0x8A, 0x13, 0, 0, 0, 0, 0, 0});
    Feed(MarryWeddingMessage::responseDemonstrationEnd, end);
    EXPECT_TRUE(groom.visibel);
    EXPECT_EQ(Heard(), std::vector<std::string>{"MARRY_DEMONSTRATION_END"});
    // No cool-down was started for the guest, so nothing is left to happen two seconds later.
    EXPECT_EQ(GameCDMgr::Instance().getGameCD(GameCDMgr::delayCD), nullptr);
    EXPECT_TRUE(SentSince().empty());

    // The groom: put back on the route, then after 2 s the tip and the record asked for again.
    RoleInfoProxy::Current()->roleBaseInfo().roleid = kGroom;
    // The hero already exists and EnterScene would not rebuild it, so its own copy of the role id
    // is changed by hand to agree with the role info.
    hero->characterVo->roleId = kGroom;
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    Feed(MarryWeddingMessage::responseDemonstrationEnd, end);
    EXPECT_NE(GameCDMgr::Instance().getGameCD(GameCDMgr::delayCD), nullptr);
    // Counts over the whole connection, not since the last call. The id is read from bytes 4 and
    // 5, low byte first, behind the four-byte length. Each use calls Sent, so requests still on
    // their way are waited for.
    auto requests = [this](std::int32_t id) {
        std::size_t n = 0;
        for (const Bytes& frame : Sent()) n += frame.size() >= 6 && frame[4] + frame[5] * 256 == id;
        return n;
    };
    // The record must not be asked for again until the cool-down has run out.
    EXPECT_EQ(requests(23100), 0u);
    // Sixty steps of 0.05 s make 3 s on the manual clock, past the 2 s delay. The cool-down
    // manager is updated by hand in each step.
    for (int i = 0; i < 60; ++i) {
        clock_.Advance(0.05);
        engine_.Step();
        GameCDMgr::Instance().update();
    }
    EXPECT_EQ(Tips(), std::vector<std::string>{"巡游已结束"});
    // Exactly one, although the loop runs on for about a second after the delay has passed.
    EXPECT_EQ(requests(23100), 1u);
    EXPECT_EQ(requests(18424), 2u) << "put on the route at the start and at the end";
}

TEST_F(ParadeModelTest, ThePositionAnswerMovesTheHeroOncePerEntry) {
    Connect();
    EnterScene(MarryWeddingProxy::kParadeScene);
    // 23216: map 9, at (300, 20, 400), then the parade.
    Feed(MarryWeddingMessage::responseDemonstrationNow, Join({0x09, 0xAC, 0x02, 0x14, 0x90, 0x03}, kParade));
    EXPECT_EQ(model().teleportMapUid(), 9);
    // Called for its wait alone: teleports caused by the message above must have arrived before
    // they are counted.
    Sent();
    const std::size_t before = server.ReceivedWithId(18424).size();
    // The numbers are packed seven bits to a byte, lowest first, with the high bit meaning that
    // more follows: AC 02 is 44 + 2 × 128 = 300 and 90 03 is 16 + 3 × 128 = 400. The second answer
    // begins with 301, so a teleport caused by it could be told from the first.
    Feed(MarryWeddingMessage::responseDemonstrationPointQuery, {0xAC, 0x02, 0x14, 0x90, 0x03});
    Feed(MarryWeddingMessage::responseDemonstrationPointQuery, {0xAD, 0x02, 0x14, 0x90, 0x03});
    Sent();
    const std::vector<Bytes> teleports = server.ReceivedWithId(18424);
    ASSERT_EQ(teleports.size(), before + 1) << "the second answer finds no stored map";
    EXPECT_EQ(teleports.back(),
              (Bytes{0xF8, 0x47, 9, 0, 0, 0, 0x2C, 0x01, 0, 0, 20, 0, 0, 0, 0x90, 0x01, 0, 0}));
    // The first answer uses up the stored map, and 0 stands for none stored.
    EXPECT_EQ(model().teleportMapUid(), 0);
    EXPECT_EQ(model().teleportPos(), glm::vec3(0, 0, 0));
}

TEST_F(ParadeModelTest, CandyIsThrownOnlyByTheParadingCoupleWithCandyInTheBag) {
    Connect();
    // With no parade known, the couple's own role id is not enough to throw candy.
    model().requestUseCandy(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"只有巡游中的新郎，新娘才能发喜糖哦"});
    EnterScene(MarryWeddingProxy::kParadeScene);
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    capture->ClearHeard();
    PopTips::ResetForTests();
    model().requestUseCandy(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"大侠，您的喜糖不足"});
    ASSERT_EQ(Heard(), std::vector<std::string>{"SHOW_GET_WAY_VIEW"});
    // The pointer form of any_cast gives null unless the body holds exactly this array type, so
    // the type is checked along with the values.
    const auto* way = std::any_cast<std::array<std::int32_t, 2>>(&capture->Heard().front().Body());
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(*way, (std::array<std::int32_t, 2>{kNormalCandy, 1}));
    // Discards what the start of the parade sent, so that the next call returns the candy requests
    // alone.
    SentSince();
    Put(kNormalCandy, 1);
    model().requestUseCandy(1);
    model().requestUseCandy(2);  // no advanced candy: refused
    model().requestUseCandy(3);  // another kind goes out unchecked
    // Two frames for three calls. The length 0A is two bytes of id and eight of body, with the
    // kind in the first body byte.
    EXPECT_EQ(SentSince(), (std::vector<Bytes>{{0, 0, 0, 0x0A, 0xAF, 0x5A, 1, 0, 0, 0, 0, 0, 0, 0},
                                               {0, 0, 0, 0x0A, 0xAF, 0x5A, 3, 0, 0, 0, 0, 0, 0, 0}}));
}

// The husband's name looks like a placeholder. Filling the text one placeholder after another
// would find that {1} and put the wife's name in it; the expected text keeps it as it was sent.
TEST_F(ParadeModelTest, TheHornNamesTheCoupleInOnePassWithTheirNamesEscaped) {
    // "{1}" and "<b>x</b>".
    Feed(MarryWeddingMessage::responseDemonstrationNotice,
         {0x03, 0x00, 0x7B, 0x31, 0x7D, 0x08, 0x00, '<', 'b', '>', 'x', '<', '/', 'b', '>'});
    ASSERT_EQ(Heard(), std::vector<std::string>{"HORN_UI_SHOW"});
    const auto* horn =
        std::any_cast<IdValueVO<std::string, std::string, bool>>(&capture->Heard().front().Body());
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->id, "巡游");
    EXPECT_EQ(horn->value1,
              "新郎{1}，新娘" + StringUtil::EscapeRichText("<b>x</b>") + "开启了巡游活动，快去祝福他们吧！");
    // Makes sure that escaping really alters this name; otherwise the comparison above would also
    // pass for unescaped text.
    EXPECT_NE(StringUtil::EscapeRichText("<b>x</b>"), "<b>x</b>");
    EXPECT_FALSE(horn->value2);
}

// The message is an eight-byte role id and one byte for the answer. The local role is 5001, so the
// first is the player's own refusal, the second the partner's consent and the third the partner's
// refusal.
TEST_F(ParadeModelTest, OnlyThePartnersRefusalIsShown) {
    Feed(MarryWeddingMessage::responseDemonstrationConfrim, {0x89, 0x13, 0, 0, 0, 0, 0, 0, 0x00});
    Feed(MarryWeddingMessage::responseDemonstrationConfrim, {0x8A, 0x13, 0, 0, 0, 0, 0, 0, 0x01});
    EXPECT_TRUE(Tips().empty());
    Feed(MarryWeddingMessage::responseDemonstrationConfrim, {0x8A, 0x13, 0, 0, 0, 0, 0, 0, 0x00});
    EXPECT_EQ(Tips(), std::vector<std::string>{"您的伴侣拒绝了本次巡游申请"});
}

TEST_F(ParadeModelTest, TheRoleChangeForgetsTheListTheParadeAndThePosition) {
    Feed(MarryWeddingMessage::ReceiveWeddingList, {0x00, 0x00, 0x00, 0x00});
    Feed(MarryWeddingMessage::responseDemonstrationNow, Join({0x09, 0x01, 0x02, 0x03}, kParade));
    model().centerList.push_back({1, 2, 3});
    model().Reset();
    EXPECT_EQ(model().marryDemonstrationInfor(), nullptr);
    EXPECT_EQ(model().teleportMapUid(), 0);
    EXPECT_EQ(model().teleportPos(), glm::vec3(0, 0, 0));
    // The list still has a value after the reset and is empty, which differs from having no list
    // at all.
    EXPECT_TRUE(model().m_wlvList && model().m_wlvList->empty());
    EXPECT_EQ(model().centerList.size(), 1u) << "the route recorder keeps its points";
}

// Uses no fixture: the proxy is a local object, and the clock and engine are created before the
// first game object.
TEST(ParadeRouteTest, TheRecordedPointsPrintInTheRouteForm) {
    MarryWeddingProxy proxy;
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& a = host::GameObject::Create("a");
    // Coordinates are multiplied by 100 and cut towards zero: 12.5 gives 1250, -40.755 gives -4075
    // and not -4076, and 0.019 gives 1.
    a.GetTransform().SetPosition({12.5f, 3.0f, -40.755f});
    proxy.addPoint(a.GetTransform());
    // The same transform is moved and added again. The first point still prints its old place, so
    // addPoint keeps the position as it was at the call.
    a.GetTransform().SetPosition({0.019f, 0, 1});
    proxy.addPoint(a.GetTransform());
    EXPECT_EQ(proxy.printAllPoints(), "1250|300|-4075,1|0|100,");
    proxy.clearPoints();
    EXPECT_EQ(proxy.printAllPoints(), "");
}

}  // namespace
}  // namespace parade_model_test

namespace parade_model_test {
namespace {

TEST_F(ParadeModelTest, TheDumpShowsTheWeddingsAndTheParade) {
    std::ostringstream before;
    ParadeDump::Write(before, *capture);
    // A list that has not arrived prints as a dash, not as a count of zero.
    EXPECT_EQ(before.str(), "weddings -\nparade none\n");
    WeddingListVO wedding;
    wedding.WeddingId = 7;
    wedding.HusbandName = "阿郎";
    wedding.WifeName = "小娘";
    model().ReceiveMarryingList({wedding});
    EnterScene(MarryWeddingProxy::kParadeScene);
    // The position answer fills in the candy ids as the start does, which is why they appear in
    // the dump below. Its single-byte numbers are map 9 and the point (1, 2, 3).
    Feed(MarryWeddingMessage::responseDemonstrationNow, Join({0x09, 0x01, 0x02, 0x03}, kParade));
    std::ostringstream after;
    ParadeDump::Write(after, *capture);
    EXPECT_EQ(after.str(),
              "weddings 1\nwedding 7 阿郎 & 小娘\nparade husband=5001 阿郎 wife=5002 小娘 start=1700000000 "
              "candy=210101|210102 map=9 parading=1\n");
}

}  // namespace
}  // namespace parade_model_test

namespace parade_model_test {
namespace {

TEST_F(ParadeModelTest, TheParadeApplicationIsRefusedInOrderAndSentWithEnoughIngots) {
    Connect();
    struct Case {
        const char* name;
        std::optional<std::int32_t> step;  // none: no record
        std::int32_t paraded;
        std::size_t team;  // 0: none
        bool captain;
        std::int32_t ingots;
        const char* tip;  // nullptr: sent
    };
    // A row fails one condition, except the one with three members, which also lacks the captain;
    // its tip shows that the team's size is tested first. The price is the 520 in SystemParam row
    // 338, so 519 is refused and 520 is enough.
    const Case cases[] = {
        {"no record", std::nullopt, 0, 2, true, 600, "您还没有结婚"},
        {"step 1 is no marriage", 1, 0, 2, true, 600, "您还没有结婚"},
        {"paraded once, alone with enough", 6, 1, 2, true, 600, "您已经巡游过了"},
        {"no team", 6, 0, 0, true, 600, "夫妻必须在一个队伍中"},
        {"alone in a team", 6, 0, 1, true, 600, "夫妻必须在一个队伍中"},
        {"three, before the captain check", 6, 0, 3, false, 600, "队伍中只能有夫妻2人"},
        {"not the captain", 6, 0, 2, false, 600, "需要队长发起申请"},
        {"one ingot short", 6, 0, 2, true, 519, "大侠，您的元宝不足"},
        {"ingots equal to the price", 6, 0, 2, true, 520, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopTips::ResetForTests();
        // Clears the record of the row before, so that a row without a step really has none.
        MarryProxy::Current()->m_pmv.reset();
        if (c.step) {
            auto record = std::make_shared<PersonalMarryVO>();
            // Set in every record, also for step 1, which is still refused as unmarried: the step
            // decides, not this flag.
            record->IsMarried = true;
            record->Step = *c.step;
            record->demonstrationed = c.paraded;
            MarryProxy::Current()->m_pmv = record;
        }
        // Team(0) would make a team with no members, which is not the same as having no team.
        if (c.team == 0)
            TeamProxy::Current()->m_MyTeam = nullptr;
        else
            Team(c.team, c.captain);
        ResourcePointProxy::Current()->allResourcePointVo.GoldBullion = c.ingots;
        model().requestDemonstrationApply();
        if (c.tip) {
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
            // A refused application must leave the wire silent; the call also moves the read
            // position on for the next row.
            EXPECT_TRUE(SentSince().empty());
        } else {
            EXPECT_TRUE(Tips().empty());
            // The request is its id alone, AB 5A for 23211, with no body.
            EXPECT_EQ(SentSince(), (std::vector<Bytes>{{0, 0, 0, 2, 0xAB, 0x5A}}));
        }
    }
}

}  // namespace
}  // namespace parade_model_test
