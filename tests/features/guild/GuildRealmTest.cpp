// Founding a guild against the realm's guild desk over the loopback: the create page's refusals,
// the founding request as the realm reads it, the joined announcement that opens the guild window
// on its response panel, the recruiting line, the responder that establishes the guild; and the
// seven-days ranking the realm answers with three rows.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "features/guild/GuildFixture.h"
#include "features/guild/RegisterGuildClasses.h"
#include "features/guild/list/GangCreateView.h"
#include "features/guild/list/GangCreateViewMediator.h"
#include "features/guild/sevendays/GangSevenDaysInfo.h"
#include "features/guild/sevendays/GangSevenDaysViewMediator.h"
#include "features/guild/window/GangMainResponseInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "realm/guild/GuildDesk.h"
#include "role/ResourcePointProxy.h"
#include "tests/world/RealmReports.h"
#include "ui/dialog/MessageBox.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/timer/TimerController.h"

namespace {

// Drives the guild proxy and its windows against a guild desk reached over a loopback connection,
// and checks both ends: the client's records and widgets, and the bytes the desk received. The
// fixture writes the tables, builds the UI root and attaches the desk before it connects and
// registers the mediators. From then on nothing moves by itself: a frame advances the manual
// clock, the engine, the timers and the desk together, and FramesUntil repeats frames until an
// answer has taken effect. The proxy's guild record and the role's guild id are the state that
// messages, mediators and tests share.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

// Monday 2026-12-28 12:00 UTC, in server seconds.
constexpr std::int32_t kNow = 1798459200;

// The demo's guilds, the player (role 2) also a member of 天下会 who took his first-join reward.
std::vector<realm::GuildDesk::Guild> Guilds() {
    std::vector<realm::GuildDesk::Guild> guilds = realm::GuildDesk::Demo(kNow);
    guilds[0].members.push_back({2, "侠客", 40, 1, 40, true, 0, 1});
    return guilds;
}

class GuildRealmTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        // The founding test leans on row 29: level 15 falls one short of 16, 299 ingots one short
        // of 300, the "1/2" on the panel counts against the 2, and 86400 seconds are the 24 hours
        // shown.
        WriteTables({{"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)"
                                             R"(<R id="31" param="1000|2000|3000|4000"/>)")},
                     {"GuildBuilding", Records(R"(<R id="2" name="厢房" effectParam="10|20|30|40"/>)")},
                     {"GuildPower", Records(R"(<R id="999" name="帮主"/><R id="10" name="帮众"/>)")},
                     {"Chat", Records(R"(<R id="1011" chatName="世界" interval="0" lv="1"/>)")}});
        // Cleared after the tables are written, so that rows loaded earlier cannot be served in
        // their place.
        StaticDataManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, 500, 500);
        // The flag is static and outlives the proxy, so it is put back here and in TearDown to
        // keep one test's click from reaching the next.
        GangProxy::s_isOnClickAllApply = false;
        // The game clock counts milliseconds. The cast comes before the multiplication because
        // 1798459200 * 1000 does not fit an int32. The desk runs on the same kNow, so both sides
        // agree on how much of a period is left.
        GameApp::SetCurrentTime(static_cast<std::int64_t>(kNow) * 1000);
        role().camp = 1;
        role().level = 20;
        role().guildId = 0;
        // The desk takes whoever connects for the test's own role, without a login.
        desk.SetWho([](realm::GameServer::PeerId) { return realm::GuildDesk::Who{kSelf, "侠客"}; });
        // The responder comes when the test lets it.
        desk.SetResponder(true, 3600);
        // The desk is attached before the client connects, so no request can arrive at a server
        // that has nobody to answer it.
        desk.AttachTo(realm.server);
        realm.Connect(engine_);
        const CommandManager::Registration decoders[] = {&Message::GangMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        capture->RegisterMediator(std::make_unique<GangCreateViewMediator>());
        capture->RegisterMediator(std::make_unique<GangViewMediator>());
        capture->RegisterMediator(std::make_unique<GangSevenDaysViewMediator>());
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // The connection goes first, so that no late message is delivered while the base fixture
        // takes the proxies down.
        realm.Disconnect();
        GangProxy::s_isOnClickAllApply = false;
        GuildTest::TearDown();
    }

    // The clock moves first so that the engine and the timers see the new time. The desk steps
    // last, so whatever it sends in this call is met by the client in a later frame.
    void Frame(double seconds = 0.02) {
        clock_.Advance(seconds);
        engine_.Step();
        TimerController::Instance().update();
        desk.Step();
    }
    // The deadline is in real time because the manual clock moves with the frames themselves, and
    // the short sleep gives the loopback time to deliver. The condition is tested once more at the
    // end, so one that came true in the last frame still counts. It is evaluated many times and
    // must therefore change nothing.
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // Null before the window opens and again once it has closed, which lets tests wait on it. The
    // window can go away during a frame, so the result is not kept across one that may close it.
    GangCreateView* ListView() {
        return capture->RetrieveMediator<GangCreateViewMediator>(GangCreateViewMediator::NAME)->viewUI();
    }
    GangView* Window() {
        return capture->RetrieveMediator<GangViewMediator>(GangViewMediator::NAME)->viewUI();
    }
    // Calls the click listener on the widget's own object, so position and hit testing play no
    // part. A null widget fails the test but leaves only this helper; the caller carries on.
    static void Click(host::Component* widget) {
        ASSERT_NE(widget, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }
    // The newest tip is at the back, so tips left by earlier cases need no clearing. With none
    // waiting the result is an empty text, not an error.
    static std::string LastTip() {
        const auto& waiting = PopTips::waiting();
        return waiting.empty() ? std::string() : waiting.back().text;
    }
    // Looks for the name anywhere among the captured notifications, whatever their order or
    // number.
    bool Heard(const std::string& name) {
        for (const auto& n : capture->Heard())
            if (n.Name() == name) return true;
        return false;
    }

    // Each fixture builds its own guilds, so members removed or guilds founded in one test are
    // gone in the next. The desk is declared before the server it is attached to, so the server is
    // destroyed first and cannot call a desk that no longer exists.
    realm::GuildDesk desk{Guilds(), [] { return kNow; }};
    RealmReports realm;
};

TEST_F(GuildRealmTest, AFoundingIsRefusedInOrderThenAnsweredAndTheResponderEstablishesTheGuild) {
    // The realm founds for a role in no guild only: the player leaves 天下会 first.
    gang().GuildExit(101);
    // Waits until the desk has received the exit, since a founding request handled before it would
    // come from a role still in a guild.
    ASSERT_TRUE(FramesUntil([&] { return !desk.RequestsWithId(22008).empty(); }));
    NotifyFacade(N::GANG_VIEW_OPEN_CREATE_UI);
    ASSERT_TRUE(FramesUntil([&] { return ListView() && gang().gangInfoList.size() == 3; }));
    GangCreateView* list = ListView();

    // Each refusal is the first check that fails; nothing goes to the realm.
    struct Case {
        std::int32_t camp, level, ingots;
        std::string name, declaration, tip;
    };
    // Each row passes the checks that stopped the rows above it. The first breaks several at once,
    // yet only the camp is reported. The rows before the last also have no ingots, which shows
    // that the price is checked after everything else. Of the names, "青云" is refused at two
    // characters and "青云阁" is accepted at three.
    const Case cases[] = {
        {0, 10, 0, "", "", "Gang_qxjrzy"},
        {1, 15, 0, "", "", "Gang_cjbpxydsj"},
        {1, 20, 0, "", "同心", "Gang_qsrbhmz"},
        {1, 20, 0, "abc", "同心", "Gang_bpmzznszw"},
        {1, 20, 0, "青云", "同心", "Gang_bhmzbfhgf"},
        {1, 20, 0, "青云阁", "", "Gang_qsrbhxy"},
        {1, 20, 299, "青云阁", "同心", "COMMERCE_DES08"},
    };
    for (const Case& c : cases) {
        role().camp = c.camp;
        role().level = c.level;
        ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, c.ingots, c.ingots);
        list->input_create_name->SetText(c.name);
        list->input_create_xuanyan->SetText(c.declaration);
        Click(list->btn_create);
        EXPECT_EQ(LastTip(), c.tip) << c.name << "/" << c.declaration;
    }
    EXPECT_TRUE(desk.RequestsWithId(22003).empty());

    // The inputs still hold the name and declaration of the last case, so raising the ingots from
    // 299 to 500 is all that turns the same click into a request.
    ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, 500, 500);
    // Notifications from before the click are dropped, so the success looked for below can only
    // come from this founding.
    capture->ClearHeard();
    Click(list->btn_create);
    // The founder already counts as the first of the two members needed. In the request compared
    // next, each text follows a two-byte length, low byte first: 9 for the three characters of the
    // name in UTF-8, 6 for the two of the declaration.
    ASSERT_TRUE(FramesUntil([&] { return Window() && Window()->txt_response_num->text == "1/2"; }));
    // The name and the declaration as the realm read them.
    EXPECT_EQ(desk.RequestsWithId(22003),
              (std::vector<realm::Bytes>{{0xF3, 0x55, 0x09, 0x00, 0xE9, 0x9D, 0x92, 0xE4, 0xBA, 0x91, 0xE9,
                                          0x98, 0x81, 0x06, 0x00, 0xE5, 0x90, 0x8C, 0xE5, 0xBF, 0x83}}));
    EXPECT_TRUE(Heard(N::GANG_VIEW_CREATE_SUCCESSED));
    EXPECT_EQ(ListView(), nullptr) << "the list window closed on the announcement";
    // The applications of the new guild, 201.
    const std::vector<realm::Bytes> applications = desk.RequestsWithId(22005);
    ASSERT_FALSE(applications.empty());
    // 0x55F5 is 22005 and 0xC9 is 201, both low byte first. Only the first request is compared,
    // because the client may ask again.
    EXPECT_EQ(applications.front(), (realm::Bytes{0xF5, 0x55, 0xC9, 0x00, 0x00, 0x00}));
    EXPECT_EQ(role().guildId, 201);
    EXPECT_EQ(role().guild, "青云阁");

    GangView* window = Window();
    EXPECT_TRUE(Shown(window->gb_response));
    // Texts appear as their keys in these tests, so the label is the number of hours followed by
    // the name of the unit's key.
    EXPECT_EQ(window->txt_response_time->text, "24Gang_Hour") << "the whole period is left";
    EXPECT_NE(capture->RetrieveMediator<GangViewMediator>(GangViewMediator::NAME)->createTimer(), nullptr);
    EXPECT_FALSE(Shown(window->btn_page2)) << "a founding guild shows its information page only";
    // The responders' rows: the founder alone.
    ASSERT_NE(window->response_scroll->GetDataProvider(), nullptr);
    EXPECT_EQ(window->response_scroll->GetDataProvider()->size(), 1u);
    // The list makes its rows at its own next update, not when it is given them.
    auto responders = [&] {
        return window->response_scroll->GetGameObject().GetComponentsInChildren<GangMainResponseInfo>();
    };
    // The rows are collected afresh in every frame, because a list taken now would stay empty
    // after the rows were made.
    ASSERT_TRUE(FramesUntil([&] { return !responders().empty(); }));
    const auto rows = responders();
    EXPECT_EQ(rows.front()->txt_name->text, "侠客");
    EXPECT_EQ(rows.front()->txt_level->text, "20");

    // The recruiting line links the new guild on the world channel.
    ASSERT_TRUE(realm.server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            // The line is searched as raw bytes, without decoding the chat message: the id tells
            // that it is chat, and the link must carry 201, the new guild's id. No frames run
            // during this wait, so the client has to have sent the line already.
            for (const realm::Bytes& payload : received)
                if (realm::CommandIdOf(payload) == 20000 &&
                    std::string(payload.begin(), payload.end()).find("<href=16.201.") != std::string::npos)
                    return true;
            return false;
        },
        RealmReports::kPatience));

    // The responder: the tabs show with the record, the panels change at the next tab press.
    desk.StepAt(std::chrono::steady_clock::now() + std::chrono::hours(2));
    // The desk was just stepped with a time two hours ahead, past the 3600 seconds given to
    // SetResponder, so the responder arrives without a real wait. With the founder that makes two
    // members, the number needed for the guild to become valid.
    ASSERT_TRUE(FramesUntil([&] { return Shown(window->btn_page2); }));
    ASSERT_NE(gang().gangVO, nullptr);
    EXPECT_EQ(gang().gangVO->valid, 1);
    EXPECT_EQ(gang().gangMemberList.size(), 2u);
    EXPECT_TRUE(Shown(window->gb_response)) << "panels are chosen on page selection";
    Click(window->btn_page1);
    EXPECT_TRUE(Shown(window->gb_main));
    EXPECT_FALSE(Shown(window->gb_response));
}

TEST_F(GuildRealmTest, TheSevenDaysRankingFillsThreeOfFiveRowsAndAsksYesterdayOnItsTab) {
    NotifyFacade(N::GANG_SEVEN_DAYS_OPEN_UI);
    GangSevenDaysViewMediator* mediator =
        capture->RetrieveMediator<GangSevenDaysViewMediator>(GangSevenDaysViewMediator::NAME);
    // The window and the ranking arrive separately, and the checks below need both.
    ASSERT_TRUE(FramesUntil([&] { return mediator->viewUI() && gang().gangSevenDaysList; }));
    GangSevenDaysView* view = mediator->viewUI();
    // 0x4C74 is 19572, low byte first, and the four-byte integer after it picks the day: 1 for
    // today, 2 for yesterday.
    EXPECT_EQ(desk.RequestsWithId(19572), (std::vector<realm::Bytes>{{0x74, 0x4C, 0x01, 0x00, 0x00, 0x00}}));
    ASSERT_EQ(view->infoList.size(), 5u);
    EXPECT_EQ(view->txt_wdpm_value->text, "2");
    EXPECT_EQ(view->txt_tgsj_value->text, "17Activity_fen25Gang_Second");
    // The window has five fixed cells. The three rows received fill the first ones, and the
    // remaining two switch to their empty look instead of being hidden.
    for (std::size_t i = 0; i < 5; ++i) {
        const GangSevenDaysInfo& cell = *view->infoList[i].Get();
        EXPECT_EQ(cell.gb_have->ActiveSelf(), i < 3) << i;
        EXPECT_EQ(cell.gb_noHave->ActiveSelf(), i >= 3) << i;
    }
    const GangSevenDaysInfo& third = *view->infoList[2].Get();
    // 62 minutes and 5 seconds: the minutes run past 59 without becoming hours, and the seconds
    // are padded to two digits.
    EXPECT_EQ(third.txt_time->text, "62Activity_fen05Gang_Second") << "minutes are not capped";
    const GangSevenDaysInfo& second = *view->infoList[1].Get();
    // "步惊云,,孔慈": the empty middle name leaves its label, the fourth label is cleared.
    EXPECT_EQ(second.nameList[0]->text, "步惊云");
    EXPECT_EQ(second.nameList[1]->text, "");
    EXPECT_EQ(second.nameList[2]->text, "孔慈");
    EXPECT_EQ(second.nameList[3]->text, "");

    // Only the new tab is switched on here, and the check after the wait shows the other one going
    // off.
    view->tog_yesterday->SetIsOn(true);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangSevenDaysType == 2; }));
    EXPECT_FALSE(view->tog_today->IsOn());
    EXPECT_EQ(view->txt_wdpm_value->text, "3");
    view->tog_yesterday->SetIsOn(false);
    view->tog_today->SetIsOn(true);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangSevenDaysType == 1; }));
    // The three requests are the opening, yesterday and today again. In each, index 2 is the low
    // byte of the day, right after the two-byte id.
    const std::vector<realm::Bytes> asked = desk.RequestsWithId(19572);
    ASSERT_EQ(asked.size(), 3u) << "switching a tab off asks for nothing";
    EXPECT_EQ(asked[1][2], 2);
    EXPECT_EQ(asked[2][2], 1);

    Click(view->btn_close);
    // A frame runs between the click and the check, so the closing has taken effect.
    Frame();
    EXPECT_EQ(mediator->viewUI(), nullptr);
}

TEST_F(GuildRealmTest, ARefusedUpgradeChangesNothingAndAGrantedOneRaisesTheLevelAndLowersTheFunds) {
    role().guildId = 101;
    gang().QueryGuild(101, true);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangVO != nullptr; }));
    const std::int32_t level = gang().gangVO->building1Lv;
    const std::int64_t gold = gang().gangVO->gold;
    // Armed before the request is sent: the desk refuses the next upgrade and then answers as
    // usual.
    desk.FailNext(22015);
    gang().GuildBuilding(101, 1);
    // A refusal leaves nothing to wait for, so a second query follows it, and its fresh record
    // shows that the upgrade has been dealt with. Holding the old pointer keeps that record alive,
    // so a new one cannot appear at the same address and look unchanged.
    const GangProxy::Gang before = gang().gangVO;
    gang().QueryGuild(101, true);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangVO != before; }));
    EXPECT_EQ(gang().gangVO->building1Lv, level) << "result 0 upgrades nothing";
    // The desk numbers its buildings from 0, so entry 0 is the client's building 1.
    EXPECT_EQ(desk.GuildOf(101)->buildings[0], level);

    gang().GuildBuilding(101, 1);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangVO->building1Lv == level + 1; }));
    // The price is the base cost times the level before the upgrade: going from 3 to 4 would take
    // three times the base.
    EXPECT_EQ(gang().gangVO->gold, gold - realm::GuildDesk::kBuildingCost * level);
    // The refused request and the granted one are identical: 0x55FF is 22015, then guild 101
    // (0x65) and building 1.
    EXPECT_EQ(desk.RequestsWithId(22015),
              (std::vector<realm::Bytes>(2, realm::Bytes{0xFF, 0x55, 0x65, 0, 0, 0, 0x01, 0, 0, 0})));
}

TEST_F(GuildRealmTest, TheRealmsApplicantsLightTheHudGuildRedPointAndAcceptingThemPutsItOut) {
    // The guild's own fills of the HUD entry's seams, as the client registers them.
    ClassCatalog catalog;
    RegisterGuildClasses(catalog);
    capture->RegisterMediator(std::make_unique<MainUIRightBottomEntryViewMediator>());
    std::shared_ptr<const host::Template> made =
        host::Resources::Instance().LoadTemplate("UI/MainUI/GrowthEntrysPrefab");
    ASSERT_NE(made, nullptr);
    // The canvas path exists because SetUp built the UI root. The entries are placed by hand,
    // since no HUD is started here to do it.
    host::GameObject& growth = made->Instantiate(host::GameObject::Find("UIRoot/CanvasLayers/Game"));
    host::Template::StripClone(growth);
    auto* entries = growth.GetComponent<MainUIRightBottomEntrysView>();
    ASSERT_NE(entries, nullptr);
    // The mediator receives its view through this notification, so it has to be registered
    // beforehand.
    NotifyFacade(N::MAIN_UI_SHOW_RIGHT_BOTTOM_ENTRY, host::Handle<MainUIRightBottomEntrysView>(entries));
    host::GameObject* red = growth.FindChild("Group/BtnGuild/RedPoint");
    ASSERT_NE(red, nullptr);
    // The role has no guild yet, so nothing can light the point. This makes the later change the
    // work of the query.
    EXPECT_FALSE(red->ActiveSelf());

    // The player is 天下会's vice leader (rights 1, 2, 6, 7, 8) and took his first-join reward: only
    // applicants can light the point.
    role().guildId = 101;
    role().guild = "天下会";
    // The scene arrival's query; the guild entry then asks for the applicants itself.
    gang().QueryGuild(101, true);
    // Only the guild's record is asked for here; the two applicants come from a further request
    // that its arrival sets off.
    ASSERT_TRUE(FramesUntil([&] { return gang().gangApplyMemberList.size() == 2; }));
    EXPECT_FALSE(desk.RequestsWithId(22005).empty()) << "the entry asked for the applications";
    EXPECT_TRUE(red->ActiveSelf());

    // The proxy is handed its own list, the one that is emptied once they are accepted. In the
    // bytes below, 0x55F6 is 22006, followed by guild 101, a two-byte count of 2, the eight-byte
    // role ids 300041 and 300042, and the closing 1 that accepts them.
    gang().GuildDealwithApplication(101, &gang().gangApplyMemberList, 1);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangApplyMemberList.empty(); }));
    EXPECT_EQ(desk.RequestsWithId(22006).front(),
              (realm::Bytes{0xF6, 0x55, 0x65, 0x00, 0x00, 0x00, 0x02, 0x00, 0x09, 0x94, 0x04, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x0A, 0x94, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    // The entry works out its point again on this notification, now with no applicants left.
    NotifyFacade(N::GANG_VIEW_REFRESH_RED_POINT_DATA);
    EXPECT_FALSE(red->ActiveSelf());
}

TEST_F(GuildRealmTest, TheRealmsPushesRemoveMembersRefuseAnApplicationAndEndTheMembership) {
    role().guildId = 101;
    gang().QueryGuildList();
    gang().QueryGuild(101, true);
    ASSERT_TRUE(FramesUntil([&] { return gang().gangVO && gang().gangInfoList.size() == 3; }));
    // The member must be there first, or the first case below would count as done before its push
    // arrived.
    ASSERT_NE(gang().GetGangMemberVO(300002), nullptr);
    struct Case {
        const char* name;
        realm::Bytes push;
        std::function<bool()> done;
    } cases[] = {
        {"22020 removes 秦霜", realm::GuildDesk::MembersRemoved({300002}),
         [&] { return gang().GetGangMemberVO(300002) == nullptr; }},
        {"22025 refuses the application to 无双城", realm::GuildDesk::RefuseNotice("无双城"),
         [&] { return LastTip() == "Gang_ndrbsqyjbbhjj"; }},
        {"22022 invites into 无双城", realm::GuildDesk::Invitation(102, "独孤鸣", 77, "无双城"),
         [&] {
             const MessageBoxView* box = MessageBox::messageBoxView();
             return box && box->GetGameObject().ActiveInHierarchy();
         }},
        {"22027 removes the player", realm::GuildDesk::KickOffAlert(),
         [&] { return role().guildId == 0 && gang().gangVO == nullptr; }},
    };
    // The cases run in order on one shared state. The removal of the player comes last because it
    // clears the guild record that the removal of a member is checked against.
    for (const Case& c : cases) {
        ASSERT_TRUE(realm.server.Send(c.push)) << c.name;
        EXPECT_TRUE(FramesUntil(c.done)) << c.name;
    }
    // Dissolving a guild the player is no longer in changes nothing.
    ASSERT_TRUE(realm.server.Send(realm::GuildDesk::DisposeAlert()));
    // A push that should change nothing offers no condition to wait for, so a fixed number of
    // frames gives it the chance to be handled.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(role().guildId, 0);
}

}  // namespace

namespace {

// A role that starts as a member of an established guild (无双城): its own record, asked for on
// arrival, lists it in its position, so that the guild's activities take it as a member.
TEST_F(GuildRealmTest, ARoleStartedAsAMemberFindsItselfInItsGuildsRecord) {
    // The membership is set on the desk before the first query, so the record it sends back
    // already lists the player.
    desk.SetMemberOf(102, 10);
    role().guildId = 102;
    // The role's guild id alone does not count as having a guild; that takes the record asked for
    // next.
    EXPECT_FALSE(gang().haveGuild());
    gang().QueryGuild(102, true);
    ASSERT_TRUE(FramesUntil([&] { return gang().haveGuild(); }));
    const GangProxy::Member self = gang().GetGangMemberVO(kSelf);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->position, 10);
    EXPECT_EQ(self->name, "侠客");
    // Asking again lists it once.
    gang().QueryGuild(102, true);
    // The wait is for the desk to have received both queries, since the client's record already
    // satisfies every condition after the first.
    ASSERT_TRUE(FramesUntil([&] { return desk.RequestsWithId(22000).size() == 2; }));
    // A copy of the desk's list, so both ends of the count below belong to the same vector.
    const auto members = desk.GuildOf(102)->members;
    EXPECT_EQ(std::count_if(members.begin(), members.end(), [](const auto& m) { return m.roleId == kSelf; }),
              1);
}

}  // namespace
