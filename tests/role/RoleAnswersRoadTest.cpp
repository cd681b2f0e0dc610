// The role's own requests answered by the realm over the loopback and read back by the client's
// decoders: the server level, the VIP level and gift buys, and wearing, taking off and seeing
// titles.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RoleRoad.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/NewAreaMessage.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"
#include "role/ExpAddMessage.h"
#include "role/RoleDump.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"
#include "role/RoleMoreDump.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"

namespace {

// Checks the realm's role answers in two ways: the byte tests compare encoded messages with
// literal bytes or run them through a client decoder, and the road tests send a client proxy's
// request over the loopback and look at what the answer changes. Realm and client hold separate
// copies of the role's state, so a road test seeds both where a request needs them to agree.
// Tables, decoders, proxies and attached answers are all in place before Connect. After a request
// a test waits through FramesUntil, because answers are taken in on later frames.
constexpr std::int64_t kRole = 5001;

// The realm's side of the role: 250 VIP experience, gift level 0 already bought and one title
// still marked new, so that a buy, a wear and a check each have something to change. Requests name
// a title by its record id 4, not by its titleId 1.
realm::RoleAnswers::State Fixture() {
    realm::RoleAnswers::State state;
    state.serverDays = 30;
    state.serverLevel = 60;
    state.expRate = 0;
    state.vipExp = 250;
    state.boughtVipLevels = {0};
    realm::RoleAnswers::Title title;
    title.id = 4;
    title.roleId = kRole;
    title.titleId = 1;
    title.quality = 2;
    title.checkNew = 1;
    title.titleName = "侠客";
    title.power = 10;
    state.titles = {title};
    return state;
}

TEST(RoleAnswersBytes, TheAnswersHaveTheirWireForm) {
    // The first two bytes are the command id, low byte first: 45 4C is 0x4C45, or 19525. Days and
    // level follow in two bytes each, 1E 00 for 30 and 3C 00 for 60, and the rate in one.
    EXPECT_EQ(realm::RoleAnswers::ServerLevel(30, 60, 0),
              (realm::Bytes{0x45, 0x4C, 0x1E, 0x00, 0x3C, 0x00, 0x00}));
    // Command 17507 carries the levels as one comma-joined string behind a two-byte count. {1, 3}
    // makes 3 bytes of text; no levels make a count of 0 with nothing after it.
    EXPECT_EQ(realm::RoleAnswers::BoughtLevels({1, 3}),
              (realm::Bytes{0x63, 0x44, 0x03, 0x00, '1', ',', '3'}));
    EXPECT_EQ(realm::RoleAnswers::BoughtLevels({}), (realm::Bytes{0x63, 0x44, 0x00, 0x00}));
    realm::RoleAnswers::Title title = Fixture().titles[0];
    // Command 6111. The name's count is in UTF-8 bytes, not characters: two characters of three
    // bytes each give 06 00. The role id and the power take eight bytes, low byte first. An empty
    // server name still sends its count of 0, which keeps the power in its place.
    EXPECT_EQ(realm::RoleAnswers::TitleChange(title, false, false, 4),
              (realm::Bytes{0xDF, 0x17, 0x04,                                // record 4
                            0x89, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // role 5001
                            0x01, 0x02, 0x01,                                // title 1, quality 2, new
                            0,    0,    0,    0,    0,    0,    0,    0,
                            0,    0,    0,    0,    0,    0,    0,    0,     // created, limit
                            0x06, 0x00, 0xE4, 0xBE, 0xA0, 0xE5, 0xAE, 0xA2,  // "侠客"
                            0x00, 0x00, 0x04,                                // neither flag, worn 4
                            0x00, 0x00,                                      // no server name
                            0x0A, 0,    0,    0,    0,    0,    0,    0}));  // power 10
}

TEST(RoleAnswersBytes, TheDemoRoleAnswersFromItsFixture) {
    std::string error;
    const std::optional<realm::RoleFixture> demo = realm::RoleFixture::LoadDemo(error);
    ASSERT_TRUE(demo) << error;
    const realm::RoleAnswers::State state = realm::RoleAnswers::FromFixture(*demo);
    EXPECT_EQ(state.vipExp, demo->vipExp);
    EXPECT_EQ(state.serverDays, demo->serverLevel.days);
    EXPECT_EQ(state.serverLevel, demo->serverLevel.level);
    ASSERT_EQ(state.titles.size(), demo->titles.size());
    for (const realm::RoleAnswers::Title& title : state.titles) EXPECT_EQ(title.roleId, demo->role.id);

    // The fixture's full title list reads whole with the client's decoder.
    NotificationCapture capture({});
    capture.RegisterProxy(std::make_unique<TitleViewProxy>());
    for (const realm::Bytes& message : demo->EntryMessages()) {
        if (realm::CommandIdOf(message) != 6110) continue;
        // The decoder expects the body after the two-byte command id, so those bytes are cut off
        // first. Nothing left over shows that the realm writes as many bytes as the client reads.
        ByteArray body = ByteArray::Create(realm::Bytes(message.begin() + 2, message.end()));
        Message::TitleMessage::getRoleTitles(body);
        EXPECT_EQ(body.BytesLeft(), 0u);
    }
    const TitleViewProxy* titles = capture.RetrieveProxy<TitleViewProxy>();
    ASSERT_EQ(titles->titles.size(), demo->titles.size());
    EXPECT_EQ(titles->titles[0].titleName, demo->titles[0].name);
    EXPECT_EQ(titles->titles[0].power, demo->titles[0].power);
}

class RoleAnswersRoadTest : public RoleRoad {
protected:
    void SetUp() override {
        RoleRoad::SetUp();
        // Each Vip exp is what it takes to leave that level: 100 from level 0 to 1, then 200 from
        // 1 to 2. SystemParam 234 names Buff 9001, the experience buff of the server level.
        WriteTables({{"Vip", R"(<RECORDS><R id="1" level="0" exp="100"/><R id="2" level="1" exp="200"/>)"
                             R"(<R id="3" level="2" exp="300"/></RECORDS>)"},
                     {"SystemParam", R"(<RECORDS><R id="234" param="9001"/></RECORDS>)"},
                     {"Buff", R"(<RECORDS><R id="9001" effectTime="3600"/></RECORDS>)"}});
        const CommandManager::Registration decoders[] = {&Message::ExpAddMessage::RegisterDecoders,
                                                         &Message::NewAreaMessage::RegisterDecoders,
                                                         &Message::TitleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::EXP_ADDREDUCE_SERVERLV, NotificationConstant::OnUpdateVipInfo,
            NotificationConstant::ROLE_TITLE_UPDATE, NotificationConstant::ROLE_TITLE_CHECK});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<VipProxy>());
        capture->RegisterProxy(std::make_unique<TitleViewProxy>());
        // These pointers only borrow the proxies, which were handed to the capture; they must not
        // be used once TearDown has reset it.
        role = capture->RetrieveProxy<RoleInfoProxy>();
        vip = capture->RetrieveProxy<VipProxy>();
        titles = capture->RetrieveProxy<TitleViewProxy>();
        role->roleBaseInfo().roleid = kRole;
        StartServer();
        // Attached before the client connects, so that no request can arrive while the server has
        // no answer for it.
        answers.AttachTo(server);
        Connect();
    }
    void TearDown() override {
        RoleRoad::TearDown();
        capture.reset();
    }
    // Counts over the whole test, not since the last call. Waiting for a second answer of the same
    // name needs times = 2, or the first one would end the wait at once.
    bool Heard(const std::string& name, std::size_t times = 1) {
        return FramesUntil([&] {
            std::size_t count = 0;
            for (const host::Notification& n : capture->Heard()) count += n.Name() == name;
            return count >= times;
        });
    }

    realm::RoleAnswers answers{Fixture()};
    std::unique_ptr<NotificationCapture> capture;
    RoleInfoProxy* role = nullptr;
    VipProxy* vip = nullptr;
    TitleViewProxy* titles = nullptr;
};

TEST_F(RoleAnswersRoadTest, TheServerLevelAndTheVipLevelComeBackFromTheirRequests) {
    role->requestWorldBuffState();
    ASSERT_TRUE(Heard(NotificationConstant::EXP_ADDREDUCE_SERVERLV));
    EXPECT_EQ(Message::ExpAddMessage::ServerDays, 30);
    EXPECT_EQ(GameApp::serverLv(), 60);

    vip->RequestInfo();
    ASSERT_TRUE(Heard(NotificationConstant::OnUpdateVipInfo));
    EXPECT_EQ(vip->CurrentLevel(), 1);
    // The total of 250 less the 100 that level 0 takes leaves 150, short of the 200 that would end
    // level 1.
    EXPECT_EQ(vip->LvExp(), 150);

    // The realm adds level 1 to the 0 it started with, and the client gets the full list back as
    // strings.
    vip->RequestBuy(1);
    ASSERT_TRUE(Heard(NotificationConstant::OnUpdateVipInfo, 2));
    EXPECT_EQ(vip->StateB(), (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(vip->FindVipSvoByLevel(1)->BuyState);
}

TEST_F(RoleAnswersRoadTest, WearingTakingOffAndSeeingTitlesChangeWhatTheServerAnswers) {
    // No login sends the title list in this test, so the client's copy is put in by hand with the
    // same ids as the realm's record.
    TitleVo owned;
    owned.id = 4;
    owned.roleId = kRole;
    owned.titleId = 1;
    owned.checkNew = 1;
    titles->putTitles({owned});

    titles->RequestLoadTitle(4);
    EXPECT_EQ(titles->nowTitleID, 0) << "nothing changes before the answer";
    ASSERT_TRUE(Heard(NotificationConstant::ROLE_TITLE_UPDATE));
    EXPECT_EQ(titles->nowTitleID, 4);
    EXPECT_EQ(role->roleBaseInfo().title, 4);
    EXPECT_EQ(titles->titles.size(), 1u) << "neither flag leaves the list";

    titles->RequestUnloadTitle(4);
    ASSERT_TRUE(Heard(NotificationConstant::ROLE_TITLE_UPDATE, 2));
    EXPECT_EQ(titles->nowTitleID, 0);

    // The request names no title. The new mark goes from the client's list and from the realm's
    // own state as well, which the snapshot shows.
    titles->RequestCheckInTitles();
    ASSERT_TRUE(Heard(NotificationConstant::ROLE_TITLE_CHECK));
    EXPECT_EQ(titles->titles[0].checkNew, 0);
    EXPECT_EQ(answers.Snapshot().titles[0].checkNew, 0);
}

// The answers are built from the demo role, which the test body loads, so they start out empty and
// are filled before they are attached.
class RoleDemoRoadTest : public RoleRoad {
protected:
    // A member, so that it outlives the server's reader thread, which stops at tear-down.
    std::optional<realm::RoleAnswers> answers;
};

TEST_F(RoleDemoRoadTest, TheDemoRoleDumpsItsServerLevelVipLevelAndTitles) {
    std::string error;
    const std::optional<realm::RoleFixture> demo = realm::RoleFixture::LoadDemo(error);
    ASSERT_TRUE(demo) << error;
    WriteTables({{"Vip", R"(<RECORDS><R id="1" level="0" exp="100"/><R id="2" level="1" exp="200"/>)"
                         R"(<R id="3" level="2" exp="300"/></RECORDS>)"}});
    StartServer();
    demo->AttachTo(server);
    answers.emplace(realm::RoleAnswers::FromFixture(*demo));
    answers->AttachTo(server);
    NotificationCapture facade({});
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<VipProxy>());
    facade.RegisterProxy(std::make_unique<TitleViewProxy>());
    const CommandManager::Registration decoders[] = {
        &Message::RoleMessage::RegisterDecoders, &Message::ExpAddMessage::RegisterDecoders,
        &Message::NewAreaMessage::RegisterDecoders, &Message::TitleMessage::RegisterDecoders};
    CommandManager::Instance().init(decoders);
    Connect();

    ByteArray login = ByteArray::Create(1002);
    login.WriteLong(demo->role.id).WriteString("token");
    NetMgr::Instance().SendRequest(login);
    TitleViewProxy& titles = *facade.RetrieveProxy<TitleViewProxy>();
    // The open day stands for the whole set of entry messages: the title list and the worn title
    // are asserted right after it without a wait of their own.
    ASSERT_TRUE(FramesUntil([&] { return Message::ExpAddMessage::ServerDays == demo->openDay; }));
    ASSERT_EQ(titles.titles.size(), demo->titles.size());
    EXPECT_EQ(titles.nowTitleID, demo->role.title);

    facade.RetrieveProxy<RoleInfoProxy>()->requestWorldBuffState();
    facade.RetrieveProxy<VipProxy>()->RequestInfo();
    // Just the VIP answer is awaited. The server-level request went out before it on the same
    // connection, and the dump below reads the results of both.
    ASSERT_TRUE(FramesUntil([&] { return facade.RetrieveProxy<VipProxy>()->CurrentVip().has_value(); }));

    RoleDump::ResetForTests();
    RoleDump::Extend(&RoleMoreDump::Write);
    std::ostringstream dump;
    RoleDump::Write(dump, facade);
    const std::string text = dump.str();
    const realm::RoleFixture::Title& first = demo->titles[0];
    // Each line is searched for on its own, so their order in the dump is free, and the closing
    // newline stops LvExp=150 from matching a longer number. The VIP line is a literal and so ties
    // the demo to 250 VIP experience: 100 for level 0 and 150 left.
    for (const std::string& line :
         {std::string("buffs 0\n"),  // the server level at rate 0 made the list, empty
          "server level=" + std::to_string(demo->serverLevel.level) +
              " days=" + std::to_string(demo->serverLevel.days) + "\n",
          std::string("vip level=1 LvExp=150\n"), "titles " + std::to_string(demo->titles.size()) + "\n",
          "title " + std::to_string(first.id) + " titleId=" + std::to_string(first.titleId) +
              " quality=" + std::to_string(first.quality) + " checkNew=" + std::to_string(first.checkNew) +
              " name=" + first.name + " power=" + std::to_string(first.power) + "\n",
          "worn title=" + std::to_string(demo->role.title) + "\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

}  // namespace
