/*
 * Drives the top-right entry buttons of the HUD through their mediator and checks which buttons
 * show, where they stand and what a tap sends. Each test first sets what the group reads: the open
 * system ids, the scene's hidden rows, the models and the seams. It then binds a view with BindTop
 * where it needs one and sends notifications through Say. Layout and folding are tweened, so a
 * test reads positions only after Settle has let time pass. Sent notifications are read back from
 * the list the facade keeps, and one test reads the real requests at a local server instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EntriesFixture.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/quests/rumor/RumorV2Svo.h"
#include "features/shops/StoreProxy.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "host/scene/Transform.h"
#include "hud/HeldQuests.h"
#include "hud/entries/EntrysStartup.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "settings/novice/NoviceProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace {

using entries_test::EntriesTest;
using N = NotificationConstant;

// Shown takes a path from the root of the group's view, because the fold button BtnExpand lies
// outside Group. Slot adds the Group prefix itself and so takes the bare button name.
class RightTopEntrysTest : public EntriesTest {
protected:
    bool Shown(const std::string& path) { return Active(Top(), path); }
    glm::vec2 Slot(const std::string& button) { return SlotAt(Top(), "Group/" + button); }
};

// A slot's x is -33 - 56 * n, counted from the right, and n counts the buttons before it in the
// row. Mall is n = 0 at -33, welfare n = 1 at -89, and sell, unlocked later, n = 2 at -145.
TEST_F(RightTopEntrysTest, OpenButtonsPackLeftwardsInTheirRowOrderAndANewOneTakesTheNextSlot) {
    open = {5315, 5208, 5210};
    BindTop();
    Say(N::MAIN_UI_OPEN);
    // Buttons travel to their slots after the refresh, so a position read before this wait could
    // lie anywhere on the way.
    Settle(1.6);
    EXPECT_EQ(Slot("BtnMall"), glm::vec2(-33, -33));
    EXPECT_EQ(Slot("BtnWelfare"), glm::vec2(-89, -33));
    EXPECT_FALSE(Shown("Group/BtnActivityCenter"));
    EXPECT_FALSE(Shown("Group/BtnSell"));
    // The mall's layout move ends with its novice trigger.
    EXPECT_GE(CountOf(N::START_DO_NOVICE), 1);
    EXPECT_EQ(BodiesOf<int>(N::START_DO_NOVICE).front(), 24);

    // The id goes into the open set before the notification, so the set already agrees with the
    // unlock when the group handles it. The two older buttons must keep their slots while the new
    // one is placed.
    open.insert(5209);
    Say(N::MAINUI_SYSTEM_OPEN_SET_POS, std::int32_t{5209});
    Settle(1.6);
    EXPECT_TRUE(Shown("Group/BtnSell"));
    EXPECT_EQ(Slot("BtnSell"), glm::vec2(-145, -33));
    EXPECT_EQ(Slot("BtnMall"), glm::vec2(-33, -33));
    EXPECT_EQ(Slot("BtnWelfare"), glm::vec2(-89, -33));

    // The second row packs the same way, 66 units lower.
    open.insert({5316, 5236, 5237});
    Say(N::MAIN_UI_OPEN);
    Settle(1.6);
    EXPECT_EQ(Slot("BtnMonthCard"), glm::vec2(-33, -99));
    EXPECT_EQ(Slot("BtnCharge"), glm::vec2(-89, -99));
}

TEST_F(RightTopEntrysTest, TheSceneHidesTheRowsItListsAndTheSecondRowFlagHidesRowTwo) {
    // The hidden list is split at the bars and its parts are compared whole: "10" does not hide
    // row 1, and in "x|1" the part that is no number is passed over while the 1 still counts. The
    // flag can hide row 2 even when the list is empty.
    struct Case {
        const char* hidden;
        bool hideSecondRaw;
        bool row1;
        bool row2;
    } cases[] = {
        {"", false, true, true},     {"1|2", false, false, false}, {"2", false, true, false},
        {"x|1", false, false, true}, {"10", false, true, true},    {"", true, true, false},
    };
    open = {5315, 5316, 5208, 5221, 5236, 5308};
    BindTop();
    // One bound view serves all the cases, so a row hidden by one case must come back in a later
    // one. Both switches are set before the refresh whose result is checked.
    for (const Case& c : cases) {
        HideRows(c.hidden);
        Say(N::HIDE_SECOND_RAW, c.hideSecondRaw);
        Say(N::MAIN_UI_OPEN);
        EXPECT_EQ(Shown("Group/BtnMall"), c.row1) << c.hidden << c.hideSecondRaw;
        EXPECT_EQ(Shown("Group/BtnMonthCard"), c.row2) << c.hidden << c.hideSecondRaw;
        EXPECT_EQ(Shown("BtnExpand"), c.row2) << c.hidden << c.hideSecondRaw;
        // The friend circle stands in row 1's order but goes with row 2.
        EXPECT_EQ(Shown("Group/BtnSocial"), c.row1 && c.row2) << c.hidden << c.hideSecondRaw;
    }
}

TEST_F(RightTopEntrysTest, TheFixtureSceneThatHidesBothRowsLeavesNoEntryButton) {
    std::ifstream file(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "config" / "normal" /
                       "Scene.xml");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<ScenePo> scenes = ScenePo::XmlParse(text);
    const auto hiding =
        std::find_if(scenes.begin(), scenes.end(), [](const ScenePo& s) { return s.id == 1212; });
    ASSERT_NE(hiding, scenes.end());
    // The table's columns are those of its first row, which therefore names the list too.
    ASSERT_EQ(hiding->hiddenButtonList, "1|2");
    // Both row ids and the buttons' own ids are open below, so the scene's list is what keeps the
    // buttons away. The scene has to be current before the refresh.
    SceneController::curScenePo = *hiding;
    open = {5315, 5316, 5208, 5209, 5236, 5308};
    BindTop();
    Say(N::MAIN_UI_OPEN);
    for (const char* button :
         {"Group/BtnTask", "Group/BtnMall", "Group/BtnSell", "Group/BtnMonthCard", "BtnExpand"})
        EXPECT_FALSE(Shown(button)) << button;
}

TEST_F(RightTopEntrysTest, EventButtonsFollowTheirModelsAndTheServersClosedSystemsStayHidden) {
    // The seam captures this variable by reference, so changing it later changes the model's
    // answer without setting the seam again.
    bool firstRecharge = true;
    seams.Set(EntrysSeams::Instance().isShowFirstRecharge, [&] { return firstRecharge; });
    // Thirty seconds of growth tasks left, and a divination offered.
    facade->RegisterProxy(std::make_unique<ChengZhangProxy>());
    ChengZhangProxy::Current()->updateRewadBoxInfo(0, {}, 30);
    facade->RegisterProxy(std::make_unique<DivinationProxy>());
    DivinationVO offered;
    offered.SignType = 1;
    DivinationProxy::Current()->UpdateDivinationData(offered);
    facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
    // 5237 is also in the open set below, so the test shows that the server's closing wins over an
    // open system.
    SystemOpenProxy::Current()->addListServerClose(5237);
    open = {5315, 5316, 5213, 5237, 5311};
    Message::ExpAddMessage::ServerDays = 8;
    BindTop();
    Say(N::MAIN_UI_OPEN);
    EXPECT_TRUE(Shown("Group/BtnFirstCharge"));
    EXPECT_TRUE(Shown("Group/BtnGrowthTask"));
    EXPECT_TRUE(Shown("Group/BtnDraw"));
    EXPECT_TRUE(Shown("Group/BtnSevenDay"));
    EXPECT_FALSE(Shown("Group/BtnCharge"));
    Settle(1.6);
    // The closed recharge keeps its slot: the gap stays in row 2.
    EXPECT_EQ(Slot("BtnFirstCharge"), glm::vec2(-33, -99));
    // First charge has slot 0 and the hidden recharge slot 1, so draw stands in slot 2: -33 - 2 *
    // 56 = -145. Closing the gap would put it at -89.
    EXPECT_EQ(Slot("BtnDraw"), glm::vec2(-145, -99));

    // All three sources end before one notification is sent: the recharge offer, the growth tasks'
    // remaining seconds and the ranking, which still shows on day 8 but not on day 9. That single
    // refresh has to hide all three buttons.
    firstRecharge = false;
    ChengZhangProxy::Current()->updateRewadBoxInfo(0, {}, 0);
    Message::ExpAddMessage::ServerDays = 9;
    Say(N::SERVER_DAY_UPDATE);
    EXPECT_FALSE(Shown("Group/BtnFirstCharge"));
    EXPECT_FALSE(Shown("Group/BtnGrowthTask"));
    EXPECT_FALSE(Shown("Group/BtnSevenDay"));
}

TEST_F(RightTopEntrysTest, FoldingKeepsTheThreeAndShrinksTheRestIntoTheFoldButtonAndUnfoldingBringsThemBack) {
    seams.Set(EntrysSeams::Instance().isShowFirstRecharge, [] { return true; });
    open = {5315, 5316, 5208, 5210, 5209, 5213, 5308};
    MainUIRightTopEntrysView& view = BindTop();
    Say(N::MAIN_UI_OPEN);
    Settle(1.6);
    // The fold button's position is taken as the target for the shrunk buttons, and the mall's
    // slot is kept to prove that folding does not move it.
    const glm::vec3 fold = Top().FindChild("BtnExpand")->GetTransform().Position();
    const glm::vec2 mall = Slot("BtnMall");

    Tap(Top(), "BtnExpand");
    EXPECT_FALSE(view.isExpand);
    Settle(0.2);
    EXPECT_EQ(Slot("BtnMall"), mall);
    EXPECT_EQ(Slot("BtnWelfare"), glm::vec2(-89, -33));
    // One button from each row is checked. Folded buttons are moved onto the fold button and
    // scaled to nothing, so both position and scale have to be restored on unfolding.
    for (const char* shrunk : {"Group/BtnSell", "Group/BtnFirstCharge"}) {
        host::Transform& t = Top().FindChild(shrunk)->GetTransform();
        EXPECT_NEAR(glm::distance(t.Position(), fold), 0.0f, 0.01f) << shrunk;
        EXPECT_NEAR(t.LocalScale().x, 0.0f, 1e-4f) << shrunk;
    }
    // The arrow has turned half a turn in the screen plane.
    EXPECT_NEAR(Top().FindChild("BtnExpand/Rotate")->GetTransform().Up().y, -1.0f, 1e-3f);

    Tap(Top(), "BtnExpand");
    EXPECT_TRUE(view.isExpand);
    Settle(0.2);
    EXPECT_EQ(Slot("BtnSell"), glm::vec2(-145, -33));
    EXPECT_EQ(Slot("BtnFirstCharge"), glm::vec2(-33, -99));
    EXPECT_FLOAT_EQ(Top().FindChild("Group/BtnSell")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_NEAR(Top().FindChild("BtnExpand/Rotate")->GetTransform().Up().y, 1.0f, 1e-3f);
}

TEST_F(RightTopEntrysTest, AnUnlockWhileFoldedFliesToTheFoldButtonForASecondAndThenUnfoldsEverything) {
    open = {5315, 5316, 5208, 5209, 5308};
    MainUIRightTopEntrysView& view = BindTop();
    Say(N::MAIN_UI_OPEN);
    Settle(1.6);
    Tap(Top(), "BtnExpand");
    Settle(0.2);
    open.insert(5207);
    Say(N::MAINUI_SYSTEM_OPEN_ANIM_START, std::int32_t{5207});
    EXPECT_TRUE(Shown("Group/BtnRank"));
    // The two waits stand on either side of the one-second hold: after 0.5 s the group is still
    // folded, after 1.1 s it has begun to unfold. The last 0.2 s lets the buttons reach their
    // slots.
    Settle(0.5);
    EXPECT_FALSE(view.isExpand);
    Settle(0.6);
    EXPECT_TRUE(view.isExpand);
    Settle(0.2);
    // Without welfare in the open set, sell moves up to slot 1 at -89 and the newly unlocked rank
    // takes slot 2 at -145.
    EXPECT_EQ(Slot("BtnSell"), glm::vec2(-89, -33));
    EXPECT_EQ(Slot("BtnRank"), glm::vec2(-145, -33));
    EXPECT_FLOAT_EQ(Top().FindChild("Group/BtnSell")->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RightTopEntrysTest, UnlocksOfOtherGroupsAndUnknownSystemsChangeNothing) {
    open = {5315, 5208, 5215};
    BindTop();
    Say(N::MAIN_UI_OPEN);
    Settle(1.6);
    // The layout has settled by now, so an unchanged count means that none of the notifications
    // below left a new movement running.
    const std::size_t tweens = host::TweenManager::Instance().Count();
    // The ids stand for three ways to miss: 5215 is open but belongs to another group, 9999 is
    // unknown, and 5315 is the id of row 1 itself and not of a button.
    for (const std::int32_t id : {5215, 9999, 5315}) {
        Say(N::MAINUI_SYSTEM_OPEN_SET_POS, id);
        Say(N::MAINUI_SYSTEM_OPEN_ANIM_START, id);
    }
    EXPECT_EQ(host::TweenManager::Instance().Count(), tweens);
    EXPECT_EQ(Slot("BtnMall"), glm::vec2(-33, -33));
}

TEST_F(RightTopEntrysTest, TapsSendTheirFeatureAndAButtonThatStillMovesOpensNothing) {
    // An empty body means that the notification must carry no value at all, which differs from
    // carrying 0. Mall, VIP and recharge send the same notification and are told apart only by
    // their bodies 0, 5 and 4.
    struct Case {
        const char* button;
        std::string notification;
        std::optional<int> body;
    } cases[] = {
        {"BtnMall", N::COMMERCETOTALVIEW_OPEN, 0},        {"BtnVip", N::COMMERCETOTALVIEW_OPEN, 5},
        {"BtnCharge", N::COMMERCETOTALVIEW_OPEN, 4},      {"BtnScoreStore", N::SHOPVIEW_OPEN, 1},
        {"BtnSell", N::STALL_ALL_FILTERVIEW_OPEN, {}},    {"BtnRank", N::OPEN_RANK, {}},
        {"BtnFirstCharge", N::FIRSTRECHARGEVIEWOPEN, {}}, {"BtnLegend", N::OPEN_RUMORV2PANEL, {}},
    };
    seams.Set(EntrysSeams::Instance().isShowFirstRecharge, [] { return true; });
    open = {5315, 5316, 5208, 5319, 5237, 5307, 5209, 5207, 5213, 5312};
    BindTop();
    Say(N::MAIN_UI_OPEN);
    // Moving to their slots, the buttons refuse taps; the quest button answers all the same.
    for (const Case& c : cases) Tap(Top(), std::string("Group/") + c.button);
    // Mall, VIP and recharge would each add to this count, so zero covers three of the refused
    // taps at once.
    EXPECT_EQ(CountOf(N::COMMERCETOTALVIEW_OPEN), 0);
    EXPECT_EQ(CountOf(N::OPEN_RANK), 0);
    Tap(Top(), "Group/BtnTask");
    EXPECT_EQ(CountOf(N::OPEN_TASKPANEL), 1);

    Settle(1.6);
    for (const Case& c : cases) {
        // Clearing the list for each button makes the count of exactly one belong to this tap,
        // although three buttons share a notification.
        facade->heard.clear();
        Tap(Top(), std::string("Group/") + c.button);
        ASSERT_EQ(CountOf(c.notification), 1) << c.button;
        if (c.body) {
            EXPECT_EQ(BodiesOf<int>(c.notification), std::vector<int>{*c.body}) << c.button;
        } else {
            EXPECT_FALSE(facade->heard.back().body.has_value()) << c.button;
        }
        EXPECT_FALSE(
            PointerClickListener::Get(*Top().FindChild(std::string("Group/") + c.button)).ui_sound.empty());
    }
}

// The group stays on screen after its mediator is gone (the facade torn down): a tap calls nobody,
// so the ended ranking's tip does not show.
TEST_F(RightTopEntrysTest, TheButtonsOfAGroupWhoseMediatorIsGoneCallNobody) {
    open = {5315, 5211, 5311};
    Message::ExpAddMessage::ServerDays = 9;
    BindTop();
    Say(N::MAIN_UI_OPEN);
    Settle(1.6);
    facade.reset();
    Tap(Top(), "Group/BtnSevenDay");
    EXPECT_TRUE(Tips().empty());
}

TEST_F(RightTopEntrysTest, TheSevenDayRankingEndsAfterTheEighthServerDayAndTheActivityHallOpensWithItsGuide) {
    open = {5315, 5211, 5311};
    Message::ExpAddMessage::ServerDays = 8;
    BindTop();
    Say(N::MAIN_UI_OPEN);
    Settle(1.6);
    Tap(Top(), "Group/BtnSevenDay");
    EXPECT_EQ(CountOf(N::OPEN_SEVENRANK), 1);
    // The day changes without a refresh, so the button is still there and the day is judged at the
    // tap. The second tap leaves the count at 1 and gives the tip instead.
    Message::ExpAddMessage::ServerDays = 9;
    Tap(Top(), "Group/BtnSevenDay");
    EXPECT_EQ(CountOf(N::OPEN_SEVENRANK), 1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"七日榜活动已结束!"});

    // The hall's novice row 201 follows quest 300 and belongs to trigger 77, whose group waits at
    // its first step.
    WriteTables(
        {{"Newbie",
          R"(<R id="201" newbie_group="20" newbie_step="1" step_parameter="300" triggering="77"/>)"}});
    facade->RegisterProxy(std::make_unique<NoviceProxy>());
    NoviceProxy& novice = *NoviceProxy::Current();
    novice.CreateMapping();
    // No group has saved progress yet, so group 20 still waits at step 1. With quest 300 held, the
    // first tap on the hall opens it with the guide's body 1; the later call saves step 100 for
    // group 20, and the second tap sends no body.
    novice.GetCurSteps({});
    // The quest model holds quest 300, accepted.
    facade->RegisterProxy(std::make_unique<NewTaskProxy>());
    hud_test::HoldQuests(*NewTaskProxy::Current(), {hud_test::QuestRow(300)});
    Tap(Top(), "Group/BtnActivityCenter");
    // The group saved past the trigger: the guide is done.
    novice.GetCurSteps({{20, 100}});
    Tap(Top(), "Group/BtnActivityCenter");
    ASSERT_EQ(CountOf(N::UI_ACTIVITYHALLVIEW_OPEN), 2);
    // These are pointers into the facade's own list, so nothing may be sent between collecting
    // them and reading them.
    std::vector<const std::any*> bodies;
    for (const auto& heard : facade->heard)
        if (heard.name == N::UI_ACTIVITYHALLVIEW_OPEN) bodies.push_back(&heard.body);
    EXPECT_EQ(std::any_cast<int>(*bodies[0]), 1);
    EXPECT_FALSE(bodies[1]->has_value());
}

TEST_F(RightTopEntrysTest, RedPointsFollowTheirNotificationsOnlyOnceAViewIsBound) {
    struct Case {
        std::string notification;
        const char* redPoint;
    } cases[] = {
        {N::WELFARE_RED_POINT, "Group/BtnWelfare/radPoint"},
        {N::MALL_RED_POINT, "Group/BtnMall/RedPoint"},
        {N::MONTHCARD_RED_POINT, "Group/BtnMonthCard/radPoint"},
        {N::GROWTASK_RED_POINT, "Group/BtnGrowthTask/radPoint"},
    };
    // These are sent while there is no view. They must do no harm and must not be remembered,
    // which is why the loop after the binding finds each point dark before it sends 1.
    for (const Case& c : cases) Say(c.notification, 1);
    EXPECT_EQ(top->View(), nullptr);
    BindTop();
    for (const Case& c : cases) {
        EXPECT_FALSE(Shown(c.redPoint)) << c.notification;
        Say(c.notification, 1);
        EXPECT_TRUE(Shown(c.redPoint)) << c.notification;
        Say(c.notification, 0);
        EXPECT_FALSE(Shown(c.redPoint)) << c.notification;
    }

    // The activity hall's model: a battle box waiting lights its entry.
    facade->RegisterProxy(std::make_unique<QOVActivityProxy>());
    // The seam reads this variable by reference. The point is worked out again on either
    // notification, so the battle box lights it through one and its absence clears it through the
    // other.
    bool activity = true;
    seams.Set(ActivitySeams::Instance().battleHaveBoxToReceive, [&] { return activity; });
    seams.Set(EntrysSeams::Instance().gangActivityRedPoint, [] { return true; });
    Say(N::LIVE_POINT_BOX_UPDATE);
    EXPECT_TRUE(Shown("Group/BtnActivityCenter/RedPoint"));
    EXPECT_TRUE(Shown("Group/BtnGuildDragon/radPoint"));
    activity = false;
    Say(N::CAMP_RED_POINT_INFO_UPDATE);
    EXPECT_FALSE(Shown("Group/BtnActivityCenter/RedPoint"));

    // The two polled red points follow their models frame by frame.
    // The hearsay model: a slot the player asked about lights the legend entry.
    WriteTables({{"Hearsay", R"(<R id="1" cwNpcId="0"/>)"}});
    facade->RegisterProxy(std::make_unique<RumorProxy>());
    // The proxy's list shares this slot with the test, so setting State here changes what the next
    // frame's poll sees. No notification is sent for either change.
    auto slot = std::make_shared<RumorV2Svo>(1);
    slot->State = RumorV2Svo::kActive;
    RumorProxy::Current()->ListRumorV2 = {slot};
    Frame();
    EXPECT_TRUE(Shown("Group/BtnLegend/radPoint"));
    slot->State = RumorV2Svo::kUnasked;
    Frame();
    EXPECT_FALSE(Shown("Group/BtnLegend/radPoint"));
}

TEST_F(RightTopEntrysTest, OnlyTheFirstViewIsBoundAndItsBindingAsksTheModelsOnce) {
    int welfare = 0, monthCard = 0;
    seams.Set(EntrysSeams::Instance().welfareRequest, [&] { ++welfare; });
    seams.Set(EntrysSeams::Instance().monthCardRefreshRedPoint, [&] { ++monthCard; });
    facade->RegisterProxy(std::make_unique<StoreProxy>());
    // This is set before the binding, so the mall's point has to light from the model's state
    // alone, with no red point notification.
    StoreProxy::Current()->isReflush = 1;
    MainUIRightTopEntrysView& first = BindTop();
    EXPECT_TRUE(Shown("Group/BtnMall/RedPoint"));
    // A second complete HUD offers its view to the same mediator. The mediator must keep the first
    // view, and the request counts must stay at 1, so a refused view asks nothing.
    host::GameObject& other = BuildHud();
    auto* second = other.FindChild("OtherEntrysPrefab")->GetComponent<MainUIRightTopEntrysView>();
    Say(N::MAIN_UI_SHOW_RIGHT_TOP_ENTRY, host::Handle<MainUIRightTopEntrysView>(second));
    EXPECT_EQ(top->View(), &first);
    EXPECT_EQ(welfare, 1);
    EXPECT_EQ(monthCard, 1);
}

// The binding asks the lords model for both boss types; each type travels in one byte, as the
// model's own request writes it.
TEST_F(RightTopEntrysTest, TheBindingAsksTheLordsModelForBothBossTypesOnceInOneByteEach) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
    bool connected = false;
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
    // Both ends have to see the connection before the binding, since the requests it sends are
    // what the test reads.
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(10)));
    facade->RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());

    BindTop();
    // The second view is offered here to show that it causes no further requests; a repeated
    // binding would leave more than two lords frames below.
    host::GameObject& other = BuildHud();
    Say(N::MAIN_UI_SHOW_RIGHT_TOP_ENTRY,
        host::Handle<MainUIRightTopEntrysView>(
            other.FindChild("OtherEntrysPrefab")->GetComponent<MainUIRightTopEntrysView>()));
    // Something sent after the binding marks the end of what the binding sent.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_CAMP_GETCOUNT, {});
    const auto isLord = [](const realm::Bytes& payload) {
        return realm::CommandIdOf(payload) == std::optional<std::int32_t>(ProtocolIn::CMD_WORLDBOSS_INFO);
    };
    const auto marks = [](const std::vector<realm::Bytes>& all) {
        int seen = 0;
        for (const realm::Bytes& payload : all)
            seen += realm::CommandIdOf(payload) == std::optional<std::int32_t>(ProtocolIn::CMD_CAMP_GETCOUNT);
        return seen;
    };
    // The binding asks the camp count once itself; the test's own request is the second.
    server.WaitUntil([&](const std::vector<realm::Bytes>& all) { return marks(all) >= 2; },
                     std::chrono::seconds(10));
    std::vector<realm::Bytes> lords;
    for (const realm::Bytes& payload : server.Received())
        if (isLord(payload)) lords.push_back(realm::Frame(payload));
    // Each frame is a four-byte length, the two-byte command id and the boss type. The length 3
    // counts the id and the type but not itself, and type 1 has to come before type 2.
    EXPECT_EQ(lords, (std::vector<realm::Bytes>{{0, 0, 0, 3, 0xFA, 0x4B, 1}, {0, 0, 0, 3, 0xFA, 0x4B, 2}}));
    NetMgr::Instance().abort();
    server.Stop();
}

TEST_F(RightTopEntrysTest, TheHudScreensResetLaysTheGroupOut) {
    RegisterEntrysComponents();
    open = {5315, 5208, 5210};
    BindTop();
    // No MAIN_UI_OPEN is sent in this test: setting the entry state and sorting the buttons must
    // be enough to lay the group out. Welfare in slot 1 at -89 shows that mall was counted before
    // it.
    top->setEntryState();
    ASSERT_NE(Top().GetComponent<MainUIRightTopEntrysView>(), nullptr);
    Top().GetComponent<MainUIRightTopEntrysView>()->sortBtnsByState();
    Settle(1.6);
    EXPECT_EQ(Slot("BtnWelfare"), glm::vec2(-89, -33));
}

}  // namespace
