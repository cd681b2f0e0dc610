/*
 * Drives the level-up popup and the level-ups panel by notifications and checks what they show,
 * when they go away and what they ask for. Sound loads and welfare refreshes are caught at seams
 * and recorded in the fixture. Views load over several frames, so a test sends its notification,
 * waits with FramesUntil for the view and then moves the clock with Advance. The role model
 * supplies the player's level, which the tests set before they open the panel. The last test
 * connects over loopback to a server in the same process and compares the bytes it receives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "hud/HudWidgetFixture.h"
#include "hud/levelup/LevelUpSeams.h"
#include "hud/levelup/LevelUpsMediator.h"
#include "hud/levelup/LevelUpsPanel.h"
#include "hud/levelup/PlayerLevelUpMediator.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "realm/hud/PointQueryDesk.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"

namespace {

using N = NotificationConstant;
using namespace std::chrono_literals;
using Table = std::map<std::string, std::int32_t>;

// The two level-up displays with the role model, the sound loads and the welfare refreshes they
// ask for.
class LevelUpTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        seams.Set(SoundSeams::Instance().settings,
                  [] { return std::optional<SoundUtil::Settings>(SoundUtil::Settings{}); });
        // The load is recorded and its callback left uncalled, so no clip arrives. Folder and name
        // are joined with a slash, the form the popup test compares.
        seams.Set(
            SoundSeams::Instance().loadTemplateAsync,
            [this](const std::string& folder, SoundUtil::AssetType, const std::string& name,
                   const std::string&, SoundUtil::ClipCallback) { sounds.push_back(folder + "/" + name); });
        seams.Set(LevelUpSeams::Instance().welfareRequest, [this] { ++welfareRequests; });
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<PlayerLevelUpMediator>());
                       f.RegisterMediator(std::make_unique<LevelUpsMediator>());
                   },
                   {N::CLOSE_TASKFINISHPANEL, N::PLAYER_LEVEL_UP_UI_HIDE, N::UI_ACTIVITYHALLVIEW_OPEN});
        popups = facade->RetrieveMediator<PlayerLevelUpMediator>(PlayerLevelUpMediator::NAME);
        panels = facade->RetrieveMediator<LevelUpsMediator>(LevelUpsMediator::NAME);
        role = facade->RetrieveProxy<RoleInfoProxy>();
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        SoundUtil::ResetForTests();
        HudWidgetTest::TearDown();
    }
    // Frames of a tenth of a second until the game clock has moved by that much.
    void Advance(double seconds) {
        // Adding 0.5 rounds to the nearest frame count: 2.4 minus 2.2 is slightly under 0.2 in
        // floating point, and a plain cast of its tenfold would run one frame instead of two.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) Frame(0.1);
    }
    float Alpha() const { return popups->levelupView()->canvasGroup().alpha; }
    std::string Level() const { return popups->levelupView()->levelText->text; }
    // The click goes straight to the listener on the button's object, so a disabled button is
    // tapped as well.
    void Tap(host::Button* button) {
        host::PointerEventData event;
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(event);
    }
    LevelUpsPanel& OpenPanel() {
        Say(N::OPEN_LEVELUPSPANEL);
        // An ASSERT can't be used here, because it returns without a value and this function has
        // to return a reference.
        EXPECT_TRUE(FramesUntil([&] { return panels->Panel() != nullptr; }));
        return *panels->Panel();
    }

    PlayerLevelUpMediator* popups = nullptr;
    LevelUpsMediator* panels = nullptr;
    RoleInfoProxy* role = nullptr;
    std::vector<std::string> sounds;
    int welfareRequests = 0;
};

// S_ISACTIVE is up from the notification on, before the view has loaded, while the step times
// count from the load. Opacity is full up to 1.9, in between at 2.2 and 2.4, and at 2.6 the view
// is gone, the hide has been sent once and the flag is down.
TEST_F(LevelUpTest, ThePopupFadesFromTwoSecondsAndIsGoneAtTwoAndAHalf) {
    Say(N::PLAYER_LEVEL_UP_UI_SHOW, std::int32_t{31});
    EXPECT_TRUE(PlayerLevelUpUIView::S_ISACTIVE);
    EXPECT_EQ(CountOf(N::CLOSE_TASKFINISHPANEL), 1);
    ASSERT_TRUE(FramesUntil([&] { return popups->levelupView() != nullptr; }));
    EXPECT_EQ(Level(), "31");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Assets/Kelvast/Audio/UI/LevelUp"}));
    EXPECT_EQ(welfareRequests, 1);

    struct Step {
        double at;    // seconds after the popup loaded
        float alpha;  // -1: fading, strictly between 0 and 1
        bool open;
    };
    double now = 0;
    for (const Step& step : {Step{0.5, 1, true}, Step{1.9, 1, true}, Step{2.2, -1, true}, Step{2.4, -1, true},
                             Step{2.6, 0, false}}) {
        Advance(step.at - now);
        now = step.at;
        if (step.open) {
            ASSERT_NE(popups->levelupView(), nullptr) << step.at;
            if (step.alpha < 0) {
                EXPECT_GT(Alpha(), 0) << step.at;
                EXPECT_LT(Alpha(), 1) << step.at;
            } else {
                EXPECT_FLOAT_EQ(Alpha(), step.alpha) << step.at;
            }
            EXPECT_EQ(CountOf(N::PLAYER_LEVEL_UP_UI_HIDE), 0) << step.at;
            EXPECT_TRUE(PlayerLevelUpUIView::S_ISACTIVE) << step.at;
        } else {
            EXPECT_EQ(popups->levelupView(), nullptr) << step.at;
            EXPECT_EQ(CountOf(N::PLAYER_LEVEL_UP_UI_HIDE), 1) << step.at;
            EXPECT_FALSE(PlayerLevelUpUIView::S_ISACTIVE) << step.at;
        }
    }
    // The mediator has let go of the view already; one more frame lets the destroyed object leave
    // the scene.
    Frame();
    EXPECT_EQ(Find("PlayerLevelUpUIPrefab"), nullptr) << "hidden and destroyed";
}

TEST_F(LevelUpTest, ASecondLevelUpWhileOpenIsSilentAndShowsTheHigherLevel) {
    Say(N::PLAYER_LEVEL_UP_UI_SHOW, std::int32_t{40});
    ASSERT_TRUE(FramesUntil([&] { return popups->levelupView() != nullptr; }));
    Advance(1.0);
    // 42 and then 41 arrive, and the label must keep 42: a lower level doesn't replace a higher
    // one. The repeated shows still send CLOSE_TASKFINISHPANEL, which makes three in total.
    Say(N::PLAYER_LEVEL_UP_UI_SHOW, std::int32_t{42});
    Say(N::PLAYER_LEVEL_UP_UI_SHOW, std::int32_t{41});
    EXPECT_EQ(sounds.size(), 1u) << "no sound while the popup is open";
    EXPECT_EQ(welfareRequests, 1);
    EXPECT_EQ(CountOf(N::CLOSE_TASKFINISHPANEL), 3);
    EXPECT_EQ(Level(), "42");

    // The first fade-out takes the popup down; the later ones find nothing and change nothing.
    Advance(1.6);
    EXPECT_EQ(popups->levelupView(), nullptr);
    EXPECT_FALSE(PlayerLevelUpUIView::S_ISACTIVE);
    // The later shows came at 1.0 second, so their fade-outs would end near 3.5. The clock now
    // runs to 5.6, past them, and the hide count must stay at 1.
    Advance(3.0);
    EXPECT_EQ(CountOf(N::PLAYER_LEVEL_UP_UI_HIDE), 1);
    EXPECT_FALSE(PlayerLevelUpUIView::S_ISACTIVE);

    // A level-up after that is a new run: the sound again.
    Say(N::PLAYER_LEVEL_UP_UI_SHOW, std::int32_t{43});
    EXPECT_EQ(sounds.size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return popups->levelupView() != nullptr; }));
    EXPECT_EQ(Level(), "43");
}

TEST_F(LevelUpTest, ThePanelsButtonsOpenWithTheRoleLevel) {
    struct Case {
        int level;
        bool open[3];
    };
    // The first button is closed at 60 and open at 61; the second has joined by 101 and the third
    // by 121. The panel isn't closed between the cases, so a repeated open has to bring the
    // buttons up to the current level.
    for (const Case& c : {Case{60, {false, false, false}}, Case{61, {true, false, false}},
                          Case{101, {true, true, false}}, Case{121, {true, true, true}}}) {
        role->roleBaseInfo().level = c.level;
        LevelUpsPanel& panel = OpenPanel();
        EXPECT_EQ(panel.m_Btn0->interactable, c.open[0]) << c.level;
        EXPECT_EQ(panel.m_Btn1->interactable, c.open[1]) << c.level;
        EXPECT_EQ(panel.m_Btn2->interactable, c.open[2]) << c.level;
    }
    // A closed shortcut does nothing; an open one opens the activity hall.
    role->roleBaseInfo().level = 61;
    LevelUpsPanel& panel = OpenPanel();
    Tap(panel.m_Btn1.Get());
    EXPECT_EQ(CountOf(N::UI_ACTIVITYHALLVIEW_OPEN), 0);
    Tap(panel.m_Btn0.Get());
    EXPECT_EQ(CountOf(N::UI_ACTIVITYHALLVIEW_OPEN), 1);
}

TEST_F(LevelUpTest, ThePanelFollowsTheWorldLevelOnlyWhileItExists) {
    role->roleBaseInfo().level = 70;
    Say(N::EXP_ADDREDUCE_SERVERLV, Table{{"days", 9}, {"lv", 80}, {"addRate", 10}});  // no panel: nothing
    LevelUpsPanel& panel = OpenPanel();
    // The message sent before the opening isn't kept, so the label starts empty instead of at 80.
    EXPECT_EQ(panel.m_TxtWorldLv->text, "");
    Say(N::EXP_ADDREDUCE_SERVERLV, Table{{"days", 9}, {"lv", 85}, {"addRate", 30}});
    EXPECT_EQ(panel.m_TxtWorldLv->text, "85");
    EXPECT_EQ(panel.m_TxtAcc->text, "30%");
    EXPECT_EQ(panel.m_TxtMyLv->text, "70");

    host::PointerEventData event;
    PointerClickListener::Get(panel.m_BtnClose->GetGameObject()).OnPointerClick(event);
    ASSERT_TRUE(FramesUntil([&] { return panels->Panel() == nullptr; }));
    Say(N::EXP_ADDREDUCE_SERVERLV, Table{{"days", 9}, {"lv", 90}, {"addRate", 40}});
    EXPECT_EQ(panels->Panel(), nullptr);
}

TEST_F(LevelUpTest, TheWorldLevelAndThePointsQueriesReachTheRealm) {
    // The desk outlives the server, whose reading thread answers through it until it stops.
    realm::PointQueryDesk desk({12, 3});
    realm::GameServer server;
    desk.AttachTo(server);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    bool connected = false;
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));

    role->roleBaseInfo().level = 121;
    LevelUpsPanel& panel = OpenPanel();
    // The id travels low byte first: 19525 is 0x4C45, hence 0x45 and then 0x4C. Opening the panel
    // is enough to send it.
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (payload == realm::Bytes{0x45, 0x4C}) return true;  // 19525, no fields
            return false;
        },
        20s));
    Tap(panel.m_Btn2.Get());
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            int queries = 0;
            for (const realm::Bytes& payload : received)
                queries += payload.size() >= 2 && payload[0] == 0x8F && payload[1] == 0x4E;
            return queries >= 2;
        },
        20s));
    // After the id 20111, or 0x4E8F, come four bytes with the number asked for, again low byte
    // first: 0x13EE is 5102 and 0x13EF is 5103.
    EXPECT_EQ(server.ReceivedWithId(20111),
              (std::vector<realm::Bytes>{{0x8F, 0x4E, 0xEE, 0x13, 0x00, 0x00},
                                         {0x8F, 0x4E, 0xEF, 0x13, 0x00, 0x00}}));
    // The server keeps a payload before its desk has handled it.
    ASSERT_TRUE(FramesUntil([&desk] { return desk.Asked().size() >= 2; }));
    EXPECT_EQ(desk.Asked(), (std::vector<std::int32_t>{5102, 5103}));
    // The answer: the varint id, points and burning points.
    EXPECT_EQ(desk.Answer(5102), (realm::Bytes{0x8F, 0x4E, 0xEE, 0x27, 0x0C, 0x03}));
    // In the answer above, the varint 0xEE 0x27 is 0x6E plus 0x27 times 128, or 110 plus 4992,
    // which is 5102; 0x0C and 0x03 are the 12 and 3 the desk was made with. The number 7 is
    // answered with itself and no points.
    EXPECT_EQ(desk.Answer(7), (realm::Bytes{0x8F, 0x4E, 0x07}));
}

}  // namespace
