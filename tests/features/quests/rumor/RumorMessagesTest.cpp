// The rumour model fed by the server's literal frames over the loopback: ventures and their life,
// the hearsay slots with their query and choice answers, the messages it refuses whole, the
// requests as the realm receives them, and the corridor's boss announcement.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "RumorFixture.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/QuestDump.h"
#include "host/mvc/Mediator.h"

namespace rumor_test {
namespace {

std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<RumorSVO>>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& rumor : list) ids.push_back(rumor->Id);
    return ids;
}

struct SlotSeen {
    std::int32_t id, index, state;
    bool operator==(const SlotSeen&) const = default;
};
std::vector<SlotSeen> Slots(const RumorProxy& rumors) {
    std::vector<SlotSeen> seen;
    for (const auto& slot : rumors.ListRumorV2) seen.push_back({slot->Id, slot->Index, slot->State});
    return seen;
}

// What the model holds at the moment the window hears the host's time.
class HostTimeEar : public host::Mediator {
public:
    explicit HostTimeEar(std::vector<std::size_t>& held) : host::Mediator("HostTimeEar"), held_(held) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::UPDATE_REFRESHTIME, N::UPDATE_RUMORLEFTCOUNT};
    }
    void HandleNotification(const host::Notification&) override {
        held_.push_back(RumorProxy::Current()->ListRumorV2.size());
    }

private:
    std::vector<std::size_t>& held_;
};

class RumorMessagesTest : public RumorTest {};

// 17600: command C0 44, an int16 count, then (hearsay id, start) varints. Lifetime 30 min, server
// time 1000000 s: 48301 began 600 s ago, 48302 60 s ago, 48303 an hour ago, 48304 120 s ago.
TEST_F(RumorMessagesTest, VenturesAreListedNewestFirstAndOneAlreadyOverIsOutdatedAtOnce) {
    Receive({0x00, 0x00, 0x00, 0x1C, 0xC0, 0x44, 0x04, 0x00, 0xAD, 0xF9, 0x02, 0xE8, 0xFF, 0x3C, 0xAE, 0xF9,
             0x02, 0x84, 0x84, 0x3D, 0xAF, 0xF9, 0x02, 0xB0, 0xE8, 0x3C, 0xB0, 0xF9, 0x02, 0xC8, 0x83, 0x3D},
            N::UPDATE_RUMORVENTUREINFO);
    ASSERT_EQ(Rumors().DictRumor.size(), 4u);
    EXPECT_EQ(Ids(Rumors().GetSortedRumSvos(true)), (std::vector<std::int32_t>{48302, 48304, 48301}));
    const RumorSVO& over = *Rumors().GetRumor(48303);
    EXPECT_EQ(over.Ts(), 996400);
    EXPECT_TRUE(over.Record.IsOutdated());
    EXPECT_NEAR(over.Record.GetRemainSec(), -1800, 1);
    EXPECT_NEAR(Rumors().GetRumor(48302)->Record.GetRemainSec(), 1740, 1);
    // The row and its NPC come with the record; the NPC search goes by table order and ignores life.
    EXPECT_EQ(Rumors().GetRumor(48302)->Monster->name, "村民");
    EXPECT_EQ(Rumors().GetRumorByNpcId(212000101)->Id, 48301);

    // 48301 ends 1200 s after it arrived; 48304 outlives it.
    Frame(1200.5);
    EXPECT_EQ(Ids(Rumors().GetSortedRumSvos(true)), (std::vector<std::int32_t>{48302, 48304}));

    // The same id twice: the later entry stays.
    Receive({0x00, 0x00, 0x00, 0x10, 0xC0, 0x44, 0x02, 0x00, 0xAD, 0xF9,
             0x02, 0xE8, 0xFF, 0x3C, 0xAD, 0xF9, 0x02, 0x84, 0x84, 0x3D},
            N::UPDATE_RUMORVENTUREINFO);
    ASSERT_EQ(Rumors().DictRumor.size(), 1u);
    EXPECT_EQ(Rumors().GetRumor(48301)->Ts(), 999940);

    // An empty message empties the list and still tells the windows.
    Receive({0x00, 0x00, 0x00, 0x04, 0xC0, 0x44, 0x00, 0x00}, N::UPDATE_RUMORVENTUREINFO);
    EXPECT_TRUE(Rumors().GetSortedRumSvos(true).empty());
}

TEST_F(RumorMessagesTest, TheHearsayListTellsTheHostAndItsTimeBeforeTheModelHoldsTheList) {
    std::vector<std::size_t> heldWhenTold;
    facade->RegisterMediator(std::make_unique<HostTimeEar>(heldWhenTold));
    Receive(kThreeUnasked, N::UPDATE_RUMORV2INFO);
    EXPECT_EQ(BodiesOf<std::vector<std::int32_t>>(N::UPDATE_REFRESHTIME),
              (std::vector<std::vector<std::int32_t>>{{7, 30}}));
    EXPECT_EQ(BodiesOf<std::int32_t>(N::UPDATE_RUMORLEFTCOUNT), std::vector<std::int32_t>{5});
    EXPECT_EQ(heldWhenTold, (std::vector<std::size_t>{0, 0}));
    const std::vector<std::string> order = facade->Names();
    EXPECT_EQ(order, (std::vector<std::string>{N::UPDATE_REFRESHTIME, N::UPDATE_RUMORLEFTCOUNT,
                                               N::UPDATE_RUMORV2INFO}));
    EXPECT_EQ(Slots(Rumors()), (std::vector<SlotSeen>{{48301, 1, 0}, {48302, 2, 0}, {48303, 3, 0}}));
    EXPECT_FALSE(Rumors().HasActiveV2Svo());
    EXPECT_EQ(Rumors().GetRumorV2ByNpcId(212000102)->Id, 48302);
}

TEST_F(RumorMessagesTest, QueryAndChoiceAnswersWorkOnEverySlotOfTheirHearsay) {
    // Slot 1 and slot 3 both hold 48301 (an int16 count of 3, the third entry 48301 in slot 3).
    Receive({0x00, 0x00, 0x00, 0x16, 0x24, 0x45, 0x1E, 0x07, 0x05, 0x03, 0x00, 0xAD, 0xF9,
             0x02, 0x01, 0x00, 0xAE, 0xF9, 0x02, 0x02, 0x00, 0xAD, 0xF9, 0x02, 0x03, 0x00},
            N::UPDATE_RUMORV2INFO);
    struct Case {
        const char* what;
        realm::Bytes frame;
        std::vector<std::int32_t> activated;
        std::vector<SlotSeen> slots;
        bool active;
    };
    const std::vector<Case> cases = {
        {"state 0 only redraws",
         {0x00, 0x00, 0x00, 0x06, 0x25, 0x45, 0xAD, 0xF9, 0x02, 0x00},
         {},
         {{48301, 1, 0}, {48302, 2, 0}, {48301, 3, 0}},
         false},
        {"state 1 of a hearsay in two slots announces both",
         {0x00, 0x00, 0x00, 0x06, 0x25, 0x45, 0xAD, 0xF9, 0x02, 0x01},
         {1, 3},
         {{48301, 1, 1}, {48302, 2, 0}, {48301, 3, 1}},
         true},
        {"an already active slot is announced again",
         {0x00, 0x00, 0x00, 0x06, 0x25, 0x45, 0xAD, 0xF9, 0x02, 0x01},
         {1, 3},
         {{48301, 1, 1}, {48302, 2, 0}, {48301, 3, 1}},
         true},
        {"an id not in the list changes nothing",
         {0x00, 0x00, 0x00, 0x06, 0x25, 0x45, 0x8F, 0xFA, 0x02, 0x01},
         {},
         {{48301, 1, 1}, {48302, 2, 0}, {48301, 3, 1}},
         true},
        {"the choice takes every slot of the hearsay out",
         {0x00, 0x00, 0x00, 0x05, 0x27, 0x45, 0xAD, 0xF9, 0x02},
         {},
         {{48302, 2, 0}},
         false},
        {"a choice of an id not in the list changes nothing",
         {0x00, 0x00, 0x00, 0x05, 0x27, 0x45, 0x8F, 0xFA, 0x02},
         {},
         {{48302, 2, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facade->heard.clear();
        Receive(c.frame, N::UPDATE_RUMORV2INFO);
        EXPECT_EQ(BodiesOf<std::int32_t>(N::UPDATE_ONERUMOR_ACTIVE), c.activated);
        EXPECT_EQ(Count(N::UPDATE_RUMORV2INFO), 1u);
        EXPECT_EQ(Slots(Rumors()), c.slots);
        EXPECT_EQ(Rumors().HasActiveV2Svo(), c.active);
    }
    EXPECT_EQ(Rumors().GetV2SvoByIndex(2)->Id, 48302);
    EXPECT_EQ(Rumors().GetV2SvoByIndex(1), nullptr);

    // A logout empties both collections.
    Rumors().Reset();
    EXPECT_TRUE(Rumors().ListRumorV2.empty());
    EXPECT_EQ(Rumors().GetRumorV2ByNpcId(212000102), nullptr);
}

TEST_F(RumorMessagesTest, AMessageCutShortOrNamingAHearsayWithoutRowIsRefusedWholeAndTheModelKeepsItsList) {
    Receive(kThreeUnasked, N::UPDATE_RUMORV2INFO);
    Receive({0x00, 0x00, 0x00, 0x0A, 0xC0, 0x44, 0x01, 0x00, 0xAD, 0xF9, 0x02, 0xC0, 0x84, 0x3D},
            N::UPDATE_RUMORVENTUREINFO);
    facade->heard.clear();
    const std::vector<realm::Bytes> refused = {
        // 17700 ending inside its third slot.
        {0x00, 0x00, 0x00, 0x14, 0x24, 0x45, 0x1E, 0x07, 0x05, 0x03, 0x00, 0xAD,
         0xF9, 0x02, 0x01, 0x00, 0xAE, 0xF9, 0x02, 0x02, 0x00, 0xAF, 0xF9, 0x02},
        // 17700 with hearsay 48399, which has no row.
        {0x00, 0x00, 0x00, 0x0C, 0x24, 0x45, 0x1E, 0x07, 0x05, 0x01, 0x00, 0x8F, 0xFA, 0x02, 0x01, 0x00},
        // 17600 of hearsay 48399.
        {0x00, 0x00, 0x00, 0x0A, 0xC0, 0x44, 0x01, 0x00, 0x8F, 0xFA, 0x02, 0xC0, 0x84, 0x3D},
        // 17701 without its state.
        {0x00, 0x00, 0x00, 0x05, 0x25, 0x45, 0xAD, 0xF9, 0x02},
    };
    for (const realm::Bytes& frame : refused) ASSERT_TRUE(server.SendRaw(frame));
    // A new venture message behind them shows they were all read.
    Receive({0x00, 0x00, 0x00, 0x02, 0xC2, 0x44}, N::OPEN_RUMORNEW);
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::OPEN_RUMORNEW});
    EXPECT_EQ(Slots(Rumors()), (std::vector<SlotSeen>{{48301, 1, 0}, {48302, 2, 0}, {48303, 3, 0}}));
    EXPECT_EQ(Rumors().DictRumor.size(), 1u);
    EXPECT_TRUE(Logged("48399"));
}

// Requests: the command id, then int32 fields little-endian.
TEST_F(RumorMessagesTest, RequestsGoOutAsTheRealmRecordsThemAndItsAnswersComeBack) {
    Rumors().RequestHearsayList();
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_LIST, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x24, 0x45}}));
    ASSERT_TRUE(FramesUntil([&] { return Rumors().ListRumorV2.size() == 3; }));
    EXPECT_EQ(BodiesOf<std::vector<std::int32_t>>(N::UPDATE_REFRESHTIME),
              (std::vector<std::vector<std::int32_t>>{{7, 30}}));

    Rumors().RequestHearsayQuery(48301);
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_QUERY, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x25, 0x45, 0xAD, 0xBC, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return Rumors().HasActiveV2Svo(); }));
    EXPECT_EQ(BodiesOf<std::int32_t>(N::UPDATE_ONERUMOR_ACTIVE), std::vector<std::int32_t>{1});

    Rumors().RequestHearsayChoose(48301, 1);
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_CHOOSE, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x27, 0x45, 0xAD, 0xBC, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return Rumors().ListRumorV2.size() == 2; }));
    EXPECT_FALSE(Rumors().HasActiveV2Svo());

    // The refresh has no answer of its own: the realm sends a new list.
    Rumors().RequestHearsayFresh();
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_REFRESH, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x26, 0x45}}));
    ASSERT_TRUE(FramesUntil([&] { return Rumors().ListRumorV2.size() == 3; }));

    Rumors().RequestChose(48310, 2);
    EXPECT_EQ(Requests(ProtocolIn::CMD_VENTURE_CHOSE, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0xC1, 0x44, 0xB6, 0xBC, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}}));
    ASSERT_EQ(desk.Requests().size(), 5u);
}

// The villager's menu is of the hearsay kind (1001): it offers the two choices of its hearsay.
TEST_F(RumorMessagesTest, TheHearsayNpcsMenuOffersTheTwoChoicesAndAChoiceGoesToTheRealm) {
    EXPECT_TRUE(OpenNpcDialogVO(212000102, 0).GetClickActions().empty());
    Receive(kThreeUnasked, N::UPDATE_RUMORV2INFO);
    const std::vector<OpenNpcDialogVO::ClickAction> menu = OpenNpcDialogVO(212000102, 0).GetClickActions();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].m_BtnName, "寻人");
    EXPECT_EQ(menu[1].m_BtnName, "报官");
    menu[1].m_Action();
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_CHOOSE, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x27, 0x45, 0xAE, 0xBC, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return Rumors().ListRumorV2.size() == 2; }));
    EXPECT_TRUE(OpenNpcDialogVO(212000102, 0).GetClickActions().empty());
}

TEST_F(RumorMessagesTest, TheQuestDumpShowsEachVentureWithItsLifeAndEachHearsaySlotWithItsState) {
    std::ostringstream none;
    QuestDump::Write(none, *facade);
    EXPECT_NE(none.str().find("quests ventures: none\nquests hearsay slots: none\nquests hearsay badge=0\n"),
              std::string::npos)
        << none.str();
    // 48302 began 60 s ago, 48303 an hour ago (over); three unasked slots, then slot 2 active.
    Receive({0x00, 0x00, 0x00, 0x10, 0xC0, 0x44, 0x02, 0x00, 0xAE, 0xF9,
             0x02, 0x84, 0x84, 0x3D, 0xAF, 0xF9, 0x02, 0xB0, 0xE8, 0x3C},
            N::UPDATE_RUMORVENTUREINFO);
    Receive(kThreeUnasked, N::UPDATE_RUMORV2INFO);
    Receive(kSecondActive, N::UPDATE_ONERUMOR_ACTIVE);
    std::ostringstream out;
    QuestDump::Write(out, *facade);
    const std::string dump = out.str();
    // The live one's remaining life in whole seconds, a few frames after it arrived.
    const std::string alive = "quests venture 48302 \"失踪的货郎\" start=999940 alive remain=";
    const std::size_t at = dump.find(alive);
    ASSERT_NE(at, std::string::npos) << dump;
    const int remain = std::stoi(dump.substr(at + alive.size()));
    EXPECT_GE(remain, 1735);
    EXPECT_LE(remain, 1740);
    EXPECT_NE(dump.find("s\nquests venture 48303 \"师门旧事\" start=996400 over\n"
                        "quests hearsay slot 1 id=48301 \"山中异响\" state=unasked\n"
                        "quests hearsay slot 2 id=48302 \"失踪的货郎\" state=active\n"
                        "quests hearsay slot 3 id=48303 \"师门旧事\" state=unasked\n"
                        "quests hearsay badge=1\n"
                        "quests hand-in auto=0\n"),
              std::string::npos)
        << dump;
}

TEST_F(RumorMessagesTest, TheCorridorsBossMessageAnnouncesTheBossComing) {
    Receive({0x00, 0x00, 0x00, 0x02, 0x3B, 0x4C}, N::OPEN_BOSS_COMING);
    EXPECT_EQ(Count(N::OPEN_BOSS_COMING), 1u);
}

}  // namespace
}  // namespace rumor_test
