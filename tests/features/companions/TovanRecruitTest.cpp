// The recruit and scripture model: the recruit guard, the paid and free recruits and when each is
// offered, the free-recruit state held until the server clock is known, the red points, the
// scripture conditions and the next-level test, and the messages as the client reads and sends them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/facade/ClassCatalog.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/companions/RegisterCompanionsClasses.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/recruit/TovanRecruitMessage.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"
#include "realm/companions/RecruitDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/scene/SceneController.h"

namespace tovan_recruit_test {
namespace {

using Message::TovanRecruitMessage;
using Bytes = std::vector<std::uint8_t>;

// These ids have to match the SystemParam rows in SetUp and the Material text in Levels, which
// spell them out as text.
constexpr std::int32_t kCommonToken = 106301;
constexpr std::int32_t kSuperToken = 106302;
constexpr std::int32_t kPage = 106401;

// 24 scripture levels listed out of order; level k needs power 1000 k, chamber k and grade k, and
// the points of 100011 and k pages.
std::string Levels() {
    // Rows run from 24 down to 1 so that sorting has work to do. Each figure depends on k, so a
    // wrong row shows up: level 7 needs power 7000, chamber 7, grade 7 and "100011|350,106401|7",
    // and its badge is "badge7".
    std::string rows;
    for (int k = 24; k >= 1; --k) {
        const std::string n = std::to_string(k);
        rows += "<R id=\"" + n + "\" Serialnumber=\"" + n + "\" knightId=\"" + n + "\" condi1=\"" +
                std::to_string(1000 * k) + "\" condi2=\"" + n + "\" condi3=\"" + n + "\" Material=\"100011|" +
                std::to_string(50 * k) + ",106401|" + n + "\" TitlePic1=\"t" + n + "\" TitlePic2=\"badge" +
                n + "\"/>";
    }
    return rows;
}

// Most tests feed message bytes straight into the decoders and look at the model and the
// notifications heard. Those that check what is sent call Connect first, which starts a real
// server on this machine.
class TovanRecruitTest : public RoleTestBase {
protected:
    // Real time, for waiting on the socket; the game's own time moves through clock_ in Frame.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        // Parameters 424 and 425 price one and ten common recruits, 426 and 427 the super ones, as
        // item and count. 429 is the number of free commons, 430 and 433 are the waits in seconds
        // between free common and free super recruits. The expected values below are worked out
        // from these.
        WriteTables(
            {{"SystemParam", Records(R"(<R id="424" param="106301|1"/><R id="425" param="106301|10"/>)"
                                     R"(<R id="426" param="106302|1"/><R id="427" param="106302|10"/>)"
                                     R"(<R id="429" param="3"/><R id="430" param="600"/>)"
                                     R"(<R id="433" param="3600"/>)")},
             {"Taixuanjing", Records(Levels())},
             {"NewLVTXJ", Records(R"(<R id="1" exp="100"/><R id="2" exp="1"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            "UPDATE_RECINFO", "UPDATE_ZJINFO", "OPEN_RECPANEL", "SHOW_GET_WAY_VIEW"});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<SystemOpenProxy>());
        capture->RegisterProxy(std::make_unique<TovanDaoProxy>());
        capture->RegisterProxy(std::make_unique<TovanRecruitProxy>());
        // The recruit red point stays off while this system is closed.
        SystemOpenProxy::Current()->updateSystemOpenFromServer(TovanRecruitProxy::kRecruitSystem, true);
        // A server second of 0 counts as not yet known and would hold recruit infos back, so tests
        // start with a known clock. Timer cases give their times relative to this value.
        GameApp::serverSecond = 1'000'000;
    }
    void TearDown() override {
        // Tests that did not connect have no NetMgr, hence the null check. The client side is
        // ended before the server it talks to.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        // Dropped here and not left to the fixture's destructor, so that it is gone before the
        // base tears down what lies beneath.
        capture.reset();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    static TovanRecruitProxy& model() { return *TovanRecruitProxy::Current(); }
    // The bytes are the message body without the two-byte command id, which the decoders do not
    // expect.
    static void Feed(void (*decoder)(ByteArray&), const Bytes& bytes) {
        ByteArray msg = ByteArray::Create(bytes);
        decoder(msg);
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Each call adds a new stack at the next slot, counted from 1, even for an item already in the
    // bag, so repeated calls add up in the total. It sends no notification.
    static void Put(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(ItemProxy::Current()->parcel_itemList.size()) + 1;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }
    // Time moves first, so the frame already sees the new time. A large value is one long frame,
    // not many short ones.
    void Frame(double seconds = 1.0 / 30) {
        clock_.Advance(seconds);
        engine_.Step();
    }
    // 19140 as the server writes it: varint free commons used, int64 times, varint counter (small
    // values: one varint byte each).
    static Bytes Info(std::uint8_t used, std::int64_t common, std::int64_t super, std::uint8_t counter) {
        Bytes bytes{used};
        // The common time goes before the super time, each low byte first: 999900 is 0x0F41DC and
        // goes out as DC 41 0F and five zeros, while -1 becomes eight FF bytes. The cast to
        // unsigned keeps the shift from depending on the sign.
        for (std::int64_t value : {common, super})
            for (int i = 0; i < 8; ++i)
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
        bytes.push_back(counter);
        return bytes;
    }

    // Returns void because the ASSERT macros need it.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // The main loop has to be in the scene before connecting, since the connection result is
        // waited for by running frames.
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // Steps frames against real time without advancing clock_, so timers and the recruit guard do
    // not run on while a test waits for the network. The condition is tested after each step, and
    // false means that kPatience ran out.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The recruit requests the server received by the time a marker (17371) sent after them arrived.
    std::vector<realm::Bytes> RecruitsUpTo(std::size_t markers) {
        // One connection delivers in order, so once the marker is there, each recruit sent before
        // it is there too. That allows a check that nothing was sent without waiting for a
        // timeout. The argument is the total number of markers since the connection began, and the
        // result likewise holds the recruits of all earlier calls.
        model().RequestTxUp();
        EXPECT_TRUE(server.WaitUntil(
            [markers](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received)
                    if (realm::CommandIdOf(payload) == ProtocolIn::CMD_TAIXAUN_UP) ++seen;
                return seen >= markers;
            },
            kPatience));
        return server.ReceivedWithId(ProtocolIn::CMD_HERO_RECRUIT);
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
};

// One recruit tap in each situation: what the model does with it.
TEST_F(TovanRecruitTest, ARecruitTapIsSentPaidOrFreeOrTurnedToTheWaysToObtain) {
    Connect();
    enum class Outcome { Sent, TooSoon, WaysToObtain };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::int32_t type, count;
        Outcome outcome;
        // Read just for WaysToObtain, where it names the item the player is short of.
        std::int32_t wayItem = 0;
    };
    const Case cases[] = {
        {"items pay a count-1 recruit while a free one is there",
         [] {
             Put(kCommonToken, 1);
             Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(0, -1, -1, 0));
         },
         1, 1, Outcome::Sent},
        {"a free common recruit once its timer has run out",
         [] { Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(2, -1, -1, 0)); }, 1, 1,
         Outcome::Sent},
        {"a ten-recruit is never free",
         [] { Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(0, -1, -1, 0)); }, 1, 10,
         Outcome::WaysToObtain, kCommonToken},
        {"nine items do not pay ten", [] { Put(kSuperToken, 9); }, 2, 10, Outcome::WaysToObtain, kSuperToken},
        {"ten items pay ten", [] { Put(kSuperToken, 10); }, 2, 10, Outcome::Sent},
        {"3 of 3 free commons used, whatever the timer",
         [] { Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(3, -1, -1, 0)); }, 1, 1,
         Outcome::WaysToObtain, kCommonToken},
        {"the common timer still running",
         [] { Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(0, 1'000'000 - 100, -1, 0)); }, 1, 1,
         Outcome::WaysToObtain, kCommonToken},
        {"no super timer before 19140", [] {}, 2, 1, Outcome::WaysToObtain, kSuperToken},
        {"the super timer ran out",
         [] { Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(3, -1, 1'000'000 - 3601, 0)); }, 2, 1,
         Outcome::Sent},
    };
    // The server's record is not emptied between cases, so both counts run on over the whole
    // table.
    std::size_t markers = 0;
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh model: the bag emptied, no timers, the guard long past.
        ItemProxy::Current()->parcel_itemList.clear();
        // Timers are removed and not set to zero, because having no timer differs from one that
        // has run out: without a timer no free recruit can be made.
        model().RecordCommonTime.reset();
        model().RecordSuperTime.reset();
        model().CommonFreeNum = 0;
        capture->ClearHeard();
        PopTips::ResetForTests();
        c.setUp();
        // Three seconds put the tap past the guard started by the case before, and let a timer
        // with delay 0 run out. The common timer started 100 s ago has about 500 of its 600 s left
        // and is still running.
        Frame(3.0);
        model().RequestRecuit(c.type, c.count);
        const std::vector<realm::Bytes> recruits = RecruitsUpTo(++markers);
        if (c.outcome == Outcome::Sent) {
            // A sent recruit adds exactly one to the record. ASSERT, because back() needs an
            // entry.
            ASSERT_EQ(recruits.size(), ++sent);
            // The command id 0x4AC5 goes low byte first, then type and count as four bytes each.
            // Nothing in it tells a paid recruit from a free one, so both look alike here.
            const realm::Bytes expected{0xC5, 0x4A, static_cast<std::uint8_t>(c.type),  0,
                                        0,    0,    static_cast<std::uint8_t>(c.count), 0,
                                        0,    0};
            EXPECT_EQ(recruits.back(), expected);
            EXPECT_TRUE(Tips().empty());
        } else {
            EXPECT_EQ(recruits.size(), sent) << "nothing sent";
        }
        // The last notification counts, since feeding the recruit info has already raised
        // UPDATE_RECINFO in some cases. With nothing heard the pointer is null.
        const auto* ways = capture->Heard().empty() ? nullptr : &capture->Heard().back();
        if (c.outcome == Outcome::WaysToObtain) {
            ASSERT_TRUE(ways && ways->Name() == "SHOW_GET_WAY_VIEW");
            ASSERT_NE(ways->BodyAs<std::vector<std::int32_t>>(), nullptr);
            EXPECT_EQ(*ways->BodyAs<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{c.wayItem, 1}));
        } else {
            EXPECT_TRUE(!ways || ways->Name() != "SHOW_GET_WAY_VIEW");
        }
    }
}

// The times are 1.0, 3.0, 5.0 and 5.5 s. The tap at 3.0 is let through and stamped; 5.0 - 3.0 =
// 2.0 is refused, as the gap must be greater than 2; 5.5 - 3.0 = 2.5 passes. The refused tap at
// 5.0 leaves the stamp alone, or the one at 5.5 would be refused too.
TEST_F(TovanRecruitTest, EveryAttemptPastTheGuardKeepsTheNextOffForMoreThanTwoSeconds) {
    // Common tokens are at hand, so a refused common tap can be blamed on the guard alone. The
    // taps let through are super ones without tokens, which send nothing and so need no
    // connection.
    Put(kCommonToken, 5);
    // The game has run for less than two seconds: the first tap is refused too.
    Frame(1.0);
    model().RequestRecuit(1, 1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Task_czpfqsh"}));
    EXPECT_FLOAT_EQ(model().recTimeStamp, 0.0f);
    Frame(2.0);
    PopTips::ResetForTests();
    // An attempt that ends at the ways to obtain starts a window all the same.
    model().RequestRecuit(2, 1);
    EXPECT_TRUE(Tips().empty());
    EXPECT_FLOAT_EQ(model().recTimeStamp, 3.0f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SHOW_GET_WAY_VIEW"}));
    Frame(2.0);
    model().RequestRecuit(1, 1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Task_czpfqsh"})) << "2.0 s apart is not past the guard";
    EXPECT_FLOAT_EQ(model().recTimeStamp, 3.0f) << "a refused tap starts no window";
    Frame(0.5);
    PopTips::ResetForTests();
    model().RequestRecuit(2, 1);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(TovanRecruitTest, TheFreeRecruitStateWaitsForTheServerClock) {
    // The server clock is not known yet, so the info fed below has to wait.
    GameApp::serverSecond = 0;
    Frame();
    // Super: the last free one 100 s ago, free again after 3600 s; common: none made yet.
    Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(1, -1, 500'000 - 100, 7));
    Frame();
    Frame();
    // Frames alone do not release the info. It is kept whole: no timer is made from it and no
    // notification goes out, as the remaining time cannot be worked out yet.
    EXPECT_EQ(model().PendingRecuitInfos(), 1);
    EXPECT_FALSE(model().RecordSuperTime.has_value());
    // The two questions differ while there is no timer: HasFreeCount takes a missing super timer
    // as free, while CanTovanRecuit wants a timer that has run out.
    EXPECT_TRUE(model().HasFreeCount(2)) << "no super timer yet";
    EXPECT_FALSE(model().CanTovanRecuit(2, 1)) << "yet none can be made";
    EXPECT_TRUE(Heard().empty());
    // The first frame with a known clock applies what was held and announces it once.
    GameApp::serverSecond = 500'000;
    Frame();
    EXPECT_EQ(model().PendingRecuitInfos(), 0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"UPDATE_RECINFO"}));
    EXPECT_EQ(model().CommonFreeNum, 1);
    EXPECT_EQ(model().UseCount, 7);
    EXPECT_EQ(model().CommonRecruitTime, -1);
    ASSERT_TRUE(model().RecordSuperTime.has_value());
    // 3600 s of waiting less the 100 s already gone.
    EXPECT_NEAR(model().RecordSuperTime->GetRemainSec(), 3500.0f, 0.01f);
    EXPECT_FALSE(model().HasFreeCount(2));
    EXPECT_EQ(model().GetFreeCount(2), 0);
    // Three free commons less the one used.
    EXPECT_EQ(model().GetFreeCount(1), 2);
    // Delay 0: the free common recruit is there from the next frame on.
    ASSERT_TRUE(model().RecordCommonTime.has_value());
    // A delay of 0 is not over in the frame that starts the timer, so one more frame has to pass.
    EXPECT_FALSE(model().CanTovanRecuit(1, 1));
    Frame();
    EXPECT_TRUE(model().CanTovanRecuit(1, 1));
    EXPECT_FALSE(model().CanTovanRecuit(1, 10));
    // A later 19140 replaces both timers.
    Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, Info(3, 500'000, 500'000 - 3700, 8));
    // With the clock known the info is applied at once, without a frame. Common: 600 - 0 = 600 s
    // left. Super: 3600 - 3700 = -100, so its wait is over.
    EXPECT_NEAR(model().RecordCommonTime->GetRemainSec(), 600.0f, 0.01f);
    EXPECT_LT(model().RecordSuperTime->GetRemainSec(), 0.0f);
    EXPECT_TRUE(model().HasFreeCount(2));
    // Refused for two reasons here: all three are used and the timer has just started.
    EXPECT_FALSE(model().HasFreeCount(1));
}

TEST_F(TovanRecruitTest, TheRecruitRedPointNeedsTheSystemOpenAndAnyRecruitPossible) {
    Frame();
    EXPECT_FALSE(TovanRecruitProxy::RedPoint()) << "nothing in the bag, no timers";
    // Ten super tokens are enough; the other recruit type has neither items nor a timer.
    Put(kSuperToken, 10);
    EXPECT_TRUE(TovanRecruitProxy::RedPoint());
    SystemOpenProxy::Current()->updateSystemOpenFromServer(TovanRecruitProxy::kRecruitSystem, false);
    EXPECT_FALSE(TovanRecruitProxy::RedPoint()) << "5225 closed";
    // The closed system turns off the red point alone; whether a recruit can be paid is answered
    // without asking for it.
    EXPECT_TRUE(model().CanTovanRecuit(2, 10));
}

TEST_F(TovanRecruitTest, AMissingCostIsADataErrorAndTheRedPointStaysOff) {
    // This replaces the SystemParam rows of SetUp. 425 lacks its count and 426 and 427 are gone,
    // which gives one malformed and two absent costs, while 424 still reads.
    WriteTables({{"SystemParam", Records(R"(<R id="424" param="106301|1"/><R id="425" param="106301"/>)")}});
    EXPECT_THROW(model().GetCfg(1, 10), RecruitConfigError) << "malformed";
    EXPECT_THROW(model().GetCfg(2, 1), RecruitConfigError) << "absent";
    try {
        model().GetCfg(2, 10);
    } catch (const RecruitConfigError& error) {
        EXPECT_STREQ(error.what(), "策划检查配置  抽奖");
    }
    EXPECT_EQ(model().GetCfg(1, 1), (std::pair<std::string, std::string>{"106301", "1"}));
    // The red point turns the error into off, whereas a tap passes it on to the caller.
    EXPECT_FALSE(TovanRecruitProxy::RedPoint());
    // Without this step the guard would refuse the tap before its cost is looked up, and nothing
    // would be thrown.
    Frame(3.0);
    EXPECT_THROW(model().RequestRecuit(2, 1), RecruitConfigError);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(TovanRecruitTest, TheAwardsOpenTheRevealAsOneEntryEach) {
    // The text follows its length, two bytes low byte first: 0x1A is 26, three entries of 8
    // characters and two commas. It is split at the commas alone, so item and count stay together
    // in each entry.
    Feed(TovanRecruitMessage::OnResponseHeroRecruit,
         {0x1A, 0x00, '1', '0', '6', '2', '5', '1', '|', '1', ',', '1', '0', '6',
          '0',  '0',  '1', '|', '2', ',', '1', '0', '6', '2', '5', '2', '|', '1'});
    ASSERT_EQ(Heard(), (std::vector<std::string>{"OPEN_RECPANEL"}));
    const auto* awards = capture->Heard().front().BodyAs<std::vector<std::string>>();
    ASSERT_NE(awards, nullptr);
    EXPECT_EQ(*awards, (std::vector<std::string>{"106251|1", "106001|2", "106252|1"}));
}

// A decoder has to read the whole message before it touches the model. The scripture info shows
// why: its level 2 can be read and the last value is missing, yet the opened level must stay 0.
// The others end inside a time, a length or a role id, or have no bytes at all.
TEST_F(TovanRecruitTest, AMessageCutShortChangesNothing) {
    const struct {
        void (*decoder)(ByteArray&);
        Bytes bytes;
    } cases[] = {
        {TovanRecruitMessage::OnResponseHeroRecruitInfo, {0x02, 0xFF, 0xFF, 0xFF}},
        {TovanRecruitMessage::OnResponseHeroRecruit, {0x09}},
        {TovanRecruitMessage::OnResponseTxInfo, {0x02, 0x02}},
        {TovanRecruitMessage::OnResponseTxUp, {}},
        {TovanRecruitMessage::OnResponseOtherTxInfo, {0x01, 0x02, 0x03}},
    };
    for (const auto& c : cases) EXPECT_THROW(Feed(c.decoder, c.bytes), WireFormatError);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(model().GetCurrentOpenedTxjID(), 0);
    EXPECT_FALSE(model().RecordCommonTime.has_value());
}

TEST_F(TovanRecruitTest, TheScriptureStateFollowsItsMessagesAndSurvivesTheLoginReset) {
    // Level 3, grade 2 and 0x28 = 40 points of experience.
    Feed(TovanRecruitMessage::OnResponseTxInfo, {0x03, 0x02, 0x28});
    EXPECT_EQ(model().GetCurrentOpenedTxjID(), 3);
    EXPECT_EQ(model().GetTxjGradeLV(), 2);
    EXPECT_EQ(model().GetTxjExp(), 40);
    Feed(TovanRecruitMessage::OnResponseTxUp, {0x04});
    EXPECT_EQ(model().GetCurrentOpenedTxjID(), 4);
    EXPECT_EQ(model().GetTxjGradeLV(), 2) << "17371 moves the level only";
    ASSERT_EQ(Heard(), (std::vector<std::string>{"UPDATE_ZJINFO", "UPDATE_ZJINFO"}));
    // The body tells the two apart: false for the full state, true for a level gained.
    EXPECT_EQ(*capture->Heard()[0].BodyAs<bool>(), false);
    EXPECT_EQ(*capture->Heard()[1].BodyAs<bool>(), true);
    // Another player's level with nobody of that id in the scene: ignored.
    Feed(TovanRecruitMessage::OnResponseOtherTxInfo, {1, 2, 3, 4, 0, 0, 0, 0, 0x0A});
    // The player's own level is kept apart from the levels reported for others.
    EXPECT_EQ(model().GetCurrentOpenedTxjID(), 4);
}

// Another player's level reaches the record of that player in the scene; its head bar then asks
// the recruit model for the level's badge.
TEST_F(TovanRecruitTest, AnotherPlayersLevelGivesItsHeadBarTheLevelsBadge) {
    ClassCatalog catalog;
    RegisterCompanionsClasses(catalog);
    SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    Character& other = host::GameObject::Create("other").AddComponent<Character>();
    other.characterVo = std::make_shared<CharacterVo>();
    // The two ids differ on purpose: the message names the role id, so a lookup by the scene id 77
    // would find nobody.
    other.characterVo->id = 77;
    other.characterVo->roleId = 3000101;
    scene.addCharacter(other);
    // 3000101 = 0x2DC725.
    Feed(TovanRecruitMessage::OnResponseOtherTxInfo, {0x25, 0xC7, 0x2D, 0, 0, 0, 0, 0, 0x07});
    // The id takes eight bytes, low byte first, and the level follows as the last byte.
    EXPECT_EQ(other.characterVo->zjLv, 7);
    EXPECT_EQ(HeadBarSeams::Instance().taixuanPic(other.characterVo->zjLv),
              std::optional<std::string>("badge7"));
    EXPECT_EQ(HeadBarSeams::Instance().taixuanPic(25), std::nullopt) << "no row: no badge";
    // The scene controller is shared between tests and still refers to this character, so it is
    // reset here.
    SceneController::ResetForTests();
}

TEST_F(TovanRecruitTest, TheScriptureListIsSortedAndLooksUpLevels) {
    // The table lists 24 first, so a front of 1 shows that the list was sorted.
    const TovanRecruitProxy::TaiXuanList& levels = model().TaiXuanLevels();
    ASSERT_EQ(levels.size(), 24u);
    EXPECT_EQ(levels.front()->id, 1);
    EXPECT_EQ(levels.back()->id, 24);
    // Indexes start at 0, so level 5 is at 4. An unknown id gives -1 here and null from the record
    // lookup.
    EXPECT_EQ(model().GetTaiXuanIndexById(5), 4);
    EXPECT_EQ(model().GetTaiXuanIndexById(0), -1);
    ASSERT_NE(model().GetTaiXuanPoById(7), nullptr);
    EXPECT_EQ(model().GetTaiXuanPoById(7)->TitlePic2, "badge7");
    EXPECT_EQ(model().GetTaiXuanPoById(99), nullptr);
    // Built once: the cursor the panel moved stays where it is.
    model().GetTaiXuanIt().SetCurrentIndex(9);
    model().CreateCfg();
    // The check for the next level has to leave the panel's cursor alone, and a second CreateCfg
    // must not start the list afresh.
    model().FitAllZjCondi();
    EXPECT_EQ(model().GetTaiXuanIt().GetCurrentIndex(), 9);
}

TEST_F(TovanRecruitTest, AConditionTellsItsStateAndTheCurrentValue) {
    RoleInfoProxy::Current()->roleBaseInfo().totalPower = 5000;
    TovanDaoProxy::Current()->m_UnLockID = 2;
    model().m_TxjGradeLv = 3;
    // Each kind is tried at the value held and one above it: equal is enough, one more is not.
    // Kind 1 reads the power, 2 the chamber, 3 the grade. Kind 4 is not known and counts as met
    // whatever it asks for.
    const struct {
        std::int32_t kind, required;
        bool met;
        const char* text;
    } cases[] = {
        {1, 5000, true, "mztj"}, {1, 5001, false, "condistate0"},
        {2, 2, true, "mztj"},    {2, 3, false, "condistate0"},
        {3, 3, true, "mztj"},    {3, 4, false, "condistate0"},
        {4, 99, true, "mztj"},
    };
    for (const auto& c : cases) {
        const auto [text, met] = model().GetCondiState(c.kind, c.required);
        EXPECT_EQ(met, c.met) << c.kind << "/" << c.required;
        EXPECT_EQ(text, c.text) << c.kind << "/" << c.required;
    }
}

TEST_F(TovanRecruitTest, TheNextLevelIsReadyWhenItsConditionsAndMaterialsHold) {
    // Level 1 (index 0) with none opened: power 1000, chamber 1, grade 1, 50 points and a page.
    RoleInfoProxy::Current()->roleBaseInfo().totalPower = 1000;
    TovanDaoProxy::Current()->m_UnLockID = 1;
    model().m_TxjGradeLv = 1;
    Put(kPage, 1);
    ResourcePointProxy::Current()->SetNumById(100011, 50, 50);
    // Everything is held at exactly the amount needed, so any strict comparison would fail here.
    EXPECT_TRUE(model().FitAllZjCondi());
    EXPECT_TRUE(TovanRecruitProxy::ZjRedPoint());
    // 100011 counts the point balance, not a bag stack of that id.
    ResourcePointProxy::Current()->SetNumById(100011, 49, 49);
    Put(100011, 100);
    EXPECT_FALSE(model().FitAllZjCondi());
    // The points are put back before the grade is lowered, so that one thing at a time is short.
    ResourcePointProxy::Current()->SetNumById(100011, 50, 50);
    model().m_TxjGradeLv = 0;
    EXPECT_FALSE(model().FitAllZjCondi()) << "grade below";
    model().m_TxjGradeLv = 1;
    // The last of 24 opened: the test looks at the last level itself (index 23).
    model().m_TxjID = 24;
    // There is no level 25, and index 24 would lie past the end of the 24 entries. The holdings
    // are still those for level 1, so the last level's demands are not met.
    EXPECT_FALSE(model().FitAllZjCondi());
    RoleInfoProxy::Current()->roleBaseInfo().totalPower = 24000;
    TovanDaoProxy::Current()->m_UnLockID = 24;
    model().m_TxjGradeLv = 24;
    // 50 * 24 = 1200 points. The pages come to 24 with the one already in the bag.
    ResourcePointProxy::Current()->SetNumById(100011, 1200, 1200);
    Put(kPage, 23);
    EXPECT_TRUE(model().FitAllZjCondi());
}

// What the realm's recruit desk writes, byte for byte, and what the client reads from it.
TEST_F(TovanRecruitTest, TheRealmsRecruitMessagesReadAsTheClientExpects) {
    using Desk = realm::RecruitDesk;
    const realm::Bytes info = Desk::InfoMessage(4, -1, 0x0102, 3);
    // After the command id 0x4AC4 come 4 in one byte, -1 as eight FF bytes, 0x0102 low byte first
    // and the counter 3, 20 bytes in all.
    EXPECT_EQ(info, (realm::Bytes{0xC4, 0x4A, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}));
    EXPECT_EQ(Desk::TaiXuanInfoMessage(1, 2, 40), (realm::Bytes{0xDA, 0x43, 0x01, 0x02, 0x28}));
    EXPECT_EQ(Desk::TaiXuanUpMessage(2), (realm::Bytes{0xDB, 0x43, 0x02}));
    EXPECT_EQ(Desk::OtherTaiXuanMessage(1, 2), (realm::Bytes{0xDC, 0x43, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x02}));
    // The first two bytes are the command id, which the decoders do not read.
    Feed(TovanRecruitMessage::OnResponseHeroRecruitInfo, realm::Bytes(info.begin() + 2, info.end()));
    // Taken as sent, although the table allows 3 free commons; the count is not cut down on
    // reading.
    EXPECT_EQ(model().CommonFreeNum, 4);
    EXPECT_EQ(model().CommonRecruitTime, -1);
    EXPECT_EQ(model().SuperRecruitTime, 0x0102);
    EXPECT_EQ(model().UseCount, 3);
    // The super ten-recruit: ten awards, two of them quality-5 companion cards.
    const std::vector<std::string> awards = StringUtil::Split(Desk::Awards(2, 10), ',');
    ASSERT_EQ(awards.size(), 10u);
    // Each award is compared as item and count together. The two cards may come in any mix, so
    // their counts are added before comparing with 2.
    EXPECT_EQ(std::count(awards.begin(), awards.end(), "106251|1") +
                  std::count(awards.begin(), awards.end(), "106252|1"),
              2);
    EXPECT_EQ(StringUtil::Split(Desk::Awards(1, 1), ',').size(), 1u);
}

TEST_F(TovanRecruitTest, TheRequestsTravelAsTheServerReadsThem) {
    Connect();
    Put(kSuperToken, 10);
    // Takes the tap past the guard, which would otherwise refuse it in the first two seconds.
    Frame(3.0);
    model().RequestRecuit(2, 10);
    model().RequestTxUp();
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) { return received.size() >= 2; }, kPatience));
    std::vector<realm::Bytes> framed;
    // The server hands out bodies without their length, so realm::Frame puts it back in front:
    // four bytes, high byte first, unlike the numbers inside. The recruit has 2 + 4 + 4 = 10
    // bytes, the level request just the 2 of its id. The length does not count itself.
    for (const realm::Bytes& payload : server.Received()) framed.push_back(realm::Frame(payload));
    EXPECT_EQ(framed,
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0xC5, 0x4A, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x02, 0xDB, 0x43},
              }));
}

}  // namespace
}  // namespace tovan_recruit_test
