// The fashion model over the realm on 127.0.0.1, in the client as the executable builds it: the
// demo role hears its appearances and look at entry, a second client's wear reaches the first
// one's character of that role, the requests go out in their wire form, a refused one shows the
// alert, and the HUD's fashion red point follows the treasure points only when it is asked again.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "core/bus/Notify.h"
#include "core/records/ItemVO.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/fashion/model/FashionDump.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "realm/fashion/DressDesk.h"
#include "realm/world/WorldRelay.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "tests/realm/RawClient.h"
#include "ui/tips/PopTips.h"

namespace world_road {
namespace {

constexpr std::int64_t kA = 3000007;
// The realm's fashion desk reads this fixed time instead of the clock, so deadlines can be
// compared exactly. Moving it shifts the deadlines the tests spell out as numbers.
constexpr std::int32_t kNow = 1700000000;

// Wire form of a string: a two-byte length, low byte first, then the characters. "tak" becomes 03
// 00 74 61 6B. The high byte is fixed at zero, so the text must stay under 256 bytes.
realm::Bytes Text(const std::string& text) {
    realm::Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

class FashionRoad : public ClientWorldRoad {
protected:
    // The base fixture goes first; the second role's account and token must then exist before
    // OtherEnters logs in with them.
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AddAccount({"captain", 10077, {{.roleId = kA, .roleName = "A"}}});
        desk.IssueToken("captain", "tak");
        relay.AttachTo(server);
        dresses.AttachTo(server);
    }
    // Shutting the socket down ends the drain thread's blocking read, so the join can return;
    // joining first would wait on a connection that is still open. Tests that never call
    // OtherEnters have neither object, hence both checks.
    void TearDown() override {
        if (other) other->socket->Shutdown();
        if (drain.joinable()) drain.join();
        ClientWorldRoad::TearDown();
    }
    // A second player, written from the bytes, logs role A in and enters the test scene.
    void OtherEnters() {
        other = std::make_unique<test::RawGameClient>(server.Port());
        other->Send(
            realm::Frame(realm::Payload(1006, realm::Concat({Text("captain"), Text("tak"), realm::Int32LE(0),
                                                             Text("dev"), realm::Int32LE(1)}))));
        other->Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(kA), Text("tak")}))));
        other->Send(realm::Frame(realm::Payload(18410, realm::Int32LE(realm::SceneHandshake::kTestScene))));
        // Discards what the realm sends this player, so unread data does not pile up on the
        // connection. The thread holds a plain pointer to the client, which therefore has to
        // outlive it.
        drain = std::jthread([client = other.get()] {
            while (!client->Read(4096).empty()) {
            }
        });
    }
    // Looks for the frame as one unbroken run of bytes anywhere in what the server has received so
    // far. It proves neither order nor count; the desk's request list serves for that.
    bool Sent(const realm::Bytes& frame) const {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }
    static DressViewProxy& Dress() { return *DressViewProxy::Current(); }
    static std::string FashionText() {
        std::ostringstream out;
        FashionDump::Write(out, *host::Facade::Current());
        return out.str();
    }
    // False also covers a HUD whose mediator, view, button or red point child is not there yet, so
    // a test should wait for the HUD before relying on it.
    static bool ModelRedPoint() {
        auto* hud = dynamic_cast<MainUIRightBottomEntryViewMediator*>(
            host::Facade::Current()->RetrieveMediator(MainUIRightBottomEntryViewMediator::NAME));
        MainUIRightBottomEntrysView* view = hud ? hud->View() : nullptr;
        host::GameObject* red =
            view && view->btnModel ? view->btnModel->GetGameObject().FindChild("RedPoint") : nullptr;
        return red && red->ActiveSelf();
    }
    void InTheWorld() {
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // The wait is for exactly 11 records, so a change to what the realm grants the role at
        // entry must be matched here.
        ASSERT_TRUE(FramesUntil([] { return Dress().dataList.size() == 11; })) << FashionText();
    }

    realm::WorldRelay relay{handshake, desk, {}};
    // The desk finds a peer's scene through the relay, so the relay is declared first and
    // destroyed later.
    realm::DressDesk dresses{desk.Roles(),
                             [this](realm::GameServer::PeerId peer) { return relay.SceneOf(peer); },
                             [] { return kNow; }};
    std::unique_ptr<test::RawGameClient> other;
    // Declared after the client it reads from, so it is destroyed, and joined, before that client.
    std::jthread drain;
};

TEST_F(FashionRoad, TheRoleHearsItsAppearancesAndItsLookAtEntry) {
    InTheWorld();
    const std::string text = FashionText();
    // The deadlines count from kNow: 1701728000 is 1728000 seconds later, or 20 days, and
    // 1700090000 is 90000 seconds later, or 25 hours. A deadline of 0 appears with lock 3 and lock
    // 0.
    for (const char* line :
         {"fashion level=1 points=120 now body=1101 horse=600001 wing=0 weapon=0 fromback=0 "
          "onHorse=1 open=0\n",
          "fashion dress 3001 state=1 lock=3 deadline=0\n",
          "fashion dress 3101 state=1 lock=2 deadline=1701728000\n",
          "fashion dress 3102 state=0 lock=0 deadline=0\n",
          "fashion dress 3201 state=0 lock=1 deadline=1700090000\n",
          "fashion dress 3999 state=0 lock=3 deadline=0 (no row)\n", "fashion pending none\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    // The retired robe and the id without a row stay off the screen's lists.
    ASSERT_NE(Dress().getDataByType(DressType::CLOTH), nullptr);
    ASSERT_NE(Dress().getDataByType(DressType::RIDE), nullptr);
    // The size counts groups, not single appearances: the clothes form one group, while the rides
    // below form group 31 with two entries and group 32 with one.
    EXPECT_EQ(Dress().getDataByType(DressType::CLOTH)->size(), 1u);
    std::string rides;
    for (const auto& [group, list] : *Dress().getDataByType(DressType::RIDE))
        rides += std::to_string(group) + ":" + std::to_string(list.size()) + " ";
    EXPECT_EQ(rides, "31:2 32:1 ");
    // Every column of the table's rows is read (the first row names them all).
    const DressPo* row = StaticDataManager::Instance().GetStaticData<DressPo>(3101);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->unlockCondition2, "1|105601|3,1|100002|200");
    EXPECT_EQ(row->imageBig, "ride_3101");
}

TEST_F(FashionRoad, ASecondClientsWearChangesItsCharacterInTheFirstsWorld) {
    InTheWorld();
    OtherEnters();
    const auto otherHero = [] {
        return SceneController::instance()->getCharacter(realm::WorldRelay::kFirstOtherHero) != nullptr;
    };
    ASSERT_TRUE(FramesUntil(otherHero)) << Dump(&WorldDump::Write);
    EXPECT_EQ(Dump(&WorldDump::Write).find("look 7002 "), std::string::npos) << "nothing worn told yet";
    // Taken before the wear is sent, so the later comparison shows that a new request arrived and
    // that back() has an element to return.
    const std::size_t before = dresses.Requests().size();
    other->Send(realm::Frame(realm::Payload(10012, realm::Int32LE(3002))));
    // The whole line is matched: the body becomes 1102 and the robe 3002, while the horse 3101
    // stays in its place.
    ASSERT_TRUE(FramesUntil([] {
        return Dump(&WorldDump::Write)
                   .find("look 7002 body=1102 horse=600001 wing=0 weapon=0 dress=3002,3101,0,0\n") !=
               std::string::npos;
    })) << Dump(&WorldDump::Write);
    ASSERT_GT(dresses.Requests().size(), before);
    // Fields are role, command, appearance and period; a wear request carries no period, so the
    // last is 0.
    EXPECT_EQ(dresses.Requests().back(), (realm::DressDesk::Request{kA, 10012, 3002, 0}));
    // The first client's own records are not the other role's.
    EXPECT_EQ(Dress().getDressByID(3002)->dressState, 0);
    EXPECT_EQ(Dress().getDressByID(3001)->dressState, 1);
}

TEST_F(FashionRoad, TheRequestsGoOutInTheirWireFormAndARefusalShowsTheAlert) {
    InTheWorld();
    Dress().DressOn(3001);
    Dress().unlockDress(3001, 2);
    ASSERT_TRUE(FramesUntil([&] { return dresses.Requests().size() >= 2; }));
    // The length is high byte first and counts what follows it: 2 bytes of command plus 4 of id
    // make 6. The payload is low byte first, so 1C 27 is 10012 and B9 0B 00 00 is 3001.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x06, 0x1C, 0x27, 0xB9, 0x0B, 0x00, 0x00}));
    // Same layout with a second int32 for the period: length 10, command 1B 27 for 10011, then id
    // 3001 and period 2.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x0A, 0x1B, 0x27, 0xB9, 0x0B, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
    // The unlock's answers: the record for a month, its tip and the treasure points it brings.
    ASSERT_TRUE(FramesUntil([] { return Dress().getDressByID(3001)->dressLockState == 2; })) << FashionText();
    // The role entered with 120 points, so this unlock adds 20.
    ASSERT_TRUE(FramesUntil([] { return Dress().treasurePoint.pointNum == 140; })) << FashionText();
    EXPECT_EQ(Dress().getDressByID(3001)->deadLine, kNow + realm::DressDesk::kMonthSeconds);

    // At the top level the level-up is still asked for, and nothing rises before the answer.
    Dress().treasurePoint.level = 3;
    Dress().LevelUpTreasurePoint();
    // Checked before another frame runs, so no answer can have been handled yet.
    EXPECT_EQ(Dress().treasurePoint.level, 3);
    ASSERT_TRUE(FramesUntil([&] { return dresses.Requests().size() >= 3; }));
    // The level-up has no body: the length is just the 2 command bytes, 1A 27 for 10010.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x02, 0x1A, 0x27}));

    // The refusal has to be in place before the unlock is sent, and the tips are emptied so that
    // the alert found below comes from this request.
    dresses.SetRefuse(3102);
    PopTips::ResetForTests();
    Dress().unlockDress(3102, 1);
    ASSERT_TRUE(FramesUntil([] {
        for (const PoptipData& tip : PopTips::waiting())
            if (tip.text == "服务器繁忙") return true;
        return false;
    }));
    EXPECT_EQ(Dress().getDressByID(3102)->dressLockState, 0);
    const std::vector<realm::DressDesk::Request> requests = dresses.Requests();
    // The refused unlock is recorded as well, which makes four. Stopping here on a mismatch keeps
    // the indexing below within range.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], (realm::DressDesk::Request{2000001, 10012, 3001, 0}));
    EXPECT_EQ(requests[1], (realm::DressDesk::Request{2000001, 10011, 3001, 2}));
    EXPECT_EQ(requests[2], (realm::DressDesk::Request{2000001, 10010, 0, 0}));
    EXPECT_EQ(requests[3], (realm::DressDesk::Request{2000001, 10011, 3102, 1}));
}

TEST_F(FashionRoad, AnAffordableTreasureLevelLightsTheHudsRedPointOnlyWhenItIsAskedAgain) {
    InTheWorld();
    EXPECT_FALSE(ModelRedPoint());
    auto essence = std::make_shared<ItemVO>();
    essence->itemId = 105601;
    essence->num = 3;
    // The items and the copper are put straight into the client's models, with no message from the
    // realm.
    ItemProxy::Current()->parcel_itemList.push_back(essence);
    ResourcePointProxy::Current()->SetNumById(ResourcePointType::COPPER, 500, 500);
    // The points are a variable-length integer, seven bits per byte with the low group first: 0x96
    // gives 22 and says more follows, 0x01 adds 128, together 150.
    ASSERT_TRUE(server.Send(realm::Payload(12002, {0x01, 0x96, 0x01})));  // level 1, 150 points
    ASSERT_TRUE(FramesUntil([] { return Dress().treasurePoint.pointNum == 150; }));
    // Gives the HUD a few frames in which it could react, so that the unlit check means something.
    Frames(5);
    EXPECT_FALSE(ModelRedPoint()) << "the points alone leave it";
    NotifyFacade(NotificationConstant::DRESS_SHOW_RED_POINT);
    // No frame runs in between: the notification updates the red point before it returns.
    EXPECT_TRUE(ModelRedPoint());
}

}  // namespace
}  // namespace world_road
