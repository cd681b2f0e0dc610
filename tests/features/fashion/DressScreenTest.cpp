// The fashion screen on the manual clock: the opening's waits and refusals, the paged group list,
// the hero wearing the chosen appearance, the remaining time, and the close that gives the real
// look back. The requests reach a realm server on 127.0.0.1.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FashionFixture.h"
#include "camera/CameraController.h"
#include "camera/CameraSeams.h"
#include "camera/RotateCamera.h"
#include "combat/message/BattleProxy.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/loop/MainLoop.h"
#include "core/net/NetMgr.h"
#include "core/seam/SeamOverride.h"
#include "features/fashion/dress/DressItemView.h"
#include "features/fashion/dress/DressView.h"
#include "features/fashion/dress/DressViewMediator.h"
#include "host/input/Input.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "realm/net/GameServer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/scene/SceneController.h"

namespace {

// Real wall-clock time, unlike the manual clock the frames run on: it bounds the waits on the
// realm server, which answers in real time.
constexpr auto kPatience = std::chrono::seconds(20);

// The shared stage for the screen's tests. SetUp builds the tables, the UI and a hero but opens
// nothing; a test then calls List to fill the proxy and Open to raise the screen. Connect comes
// first in the tests that look at requests.
class DressScreenTest : public FashionTest {
protected:
    // The base SetUp runs first because the rest leans on what it prepares, such as the capture
    // that the mediator is registered with.
    void SetUp() override {
        FashionTest::SetUp();
        std::string rows;
        // Ten groups of clothes (3001 to 3010), the second with a variant; one horse.
        for (int i = 1; i <= 10; ++i)
            rows +=
                "<R id=\"" + std::to_string(3000 + i) + "\" name=\"衫" + std::to_string(i) +
                "\" description=\"\" type=\"1\" groupid=\"" + std::to_string(30 + i) + "\" resourceId=\"" +
                std::to_string(1100 + i) +
                "\" imageBig=\"big\" imageSmall=\"small\" quality=\"3\" treasurePoint=\"20\" isOpen=\"0\"/>";
        // Shares groupid 32 with 3002, so it joins the second cell's list and the number of cells
        // stays at ten.
        rows +=
            R"(<R id="3020" name="衫2b" description="" type="1" groupid="32" resourceId="1120" imageBig="" imageSmall="" quality="3" treasurePoint="0" isOpen="0"/>)";
        // Its groupid 51 lies outside the clothes' 31 to 40, so it can't join one of their cells.
        rows +=
            R"(<R id="3101" name="白马" description="" type="2" groupid="51" resourceId="600001" imageBig="" imageSmall="" quality="4" treasurePoint="0" isOpen="0"/>)";
        // The numbers the tests read back: openLv 20 is what the level 19 hero fails, and the
        // first TreasurePoint row's 100 is the second half of "50/100".
        WriteTables({{"Dress", Records(rows)},
                     {"OpenSystem", Records(R"(<R id="5217" name="外观" openLv="20"/>)")},
                     {"TreasurePoint", Records(R"(<R id="1" nextLevelNeed="100" cost="100002|500"/>)"
                                               R"(<R id="2" nextLevelNeed="0" cost=""/>)")}});
        // These are process-wide, so they are emptied before UIRoot::Build puts up a new tree; a
        // reset after it would throw the new state away.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        // Must be registered before a test sends an opening notification, and mediator() relies on
        // finding it.
        capture->RegisterMediator(std::make_unique<DressViewMediator>());
        // Above the table's openLv of 20, so the level doesn't stand in the way unless a test
        // lowers it.
        RoleInfoProxy::Current()->roleBaseInfo().level = 30;
        SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
        hero = &host::GameObject::Create("hero").AddComponent<Hero>();
        hero->characterVo = std::make_shared<CharacterVo>();
        hero->characterVo->id = 1;
        hero->characterVo->roleId = kSelf;
        scene.setHero(hero);
        // The same id as the hero's characterVo, which ties the current user to this hero.
        SceneController::curUid = 1;
        // The current scene has to hold a value: the refusal test writes funtionClose straight
        // through it.
        ScenePo here;
        here.id = 1001;
        SceneController::curScenePo = here;
    }
    // Takes things down from the outside in: the client's connection, then the server, then the
    // UI, and the base last. Existing() is asked instead of Instance() because most tests never
    // connect.
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        // A static flag that would outlive the test, so one that ends with the screen open must
        // not leave it set for the next.
        DressViewMediator::DRESS_VIEW_OPEN = false;
        host::Input::ResetForTests();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        FashionTest::TearDown();
    }
    // Starts the realm server on a port of its own choosing and connects the client to it, running
    // frames until the connection is reported.
    void Connect() {
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The callback stores its result, not merely that it ran: a refused connection leaves
        // `reported` false, so the loop runs out its patience and the assertion below fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            // Yields a little real time, since the manual clock alone could run through its frames
            // before the socket has got anywhere.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported);
    }
    // Waits for at least `count` payloads and returns all that have arrived, framed as they
    // travel, so the result can hold more than was asked for. It calls no Frames, so a test steps
    // the game before asking.
    std::vector<realm::Bytes> Received(std::size_t count) {
        server.WaitUntil([&](const std::vector<realm::Bytes>& got) { return got.size() >= count; },
                         kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.Received()) framed.push_back(realm::Frame(payload));
        return framed;
    }
    // Each frame is 1/30 of a second, so 15 frames are half a second and 30 a whole one. The timer
    // controller is driven by hand after the engine's step.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so that the step and the timers after it work at the new
            // time.
            clock_.Advance(1.0 / 30);
            engine_.Step();
            TimerController::Instance().update();
        }
    }
    // Ten clothes groups: 3001 worn for ever, 3002 for a week to `deadline`, the rest locked.
    void List(std::int32_t deadline = 0) {
        // Each row is the id, the worn flag, the kind of ownership (3 for ever, 1 for a limited
        // time, 0 locked) and the deadline. The list goes straight to the proxy, so no server is
        // needed.
        Message::DressListRecord list;
        for (int i = 1; i <= 10; ++i)
            list.list.push_back({3000 + i, i == 1 ? 1 : 0,
                                 i == 1   ? 3
                                 : i == 2 ? 1
                                          : 0,
                                 i == 2 ? deadline : 0});
        list.list.push_back({3020, 0, 0, 0});
        // The mount is owned for ever but not worn, so the hero's real look has no horse.
        list.list.push_back({3101, 0, 3, 0});
        // Level 1 picks the TreasurePoint row that needs 100; with 50 points the screen reads
        // "50/100".
        list.level = 1;
        list.pointNum = 50;
        dress().ReceiveAllDress(list);
    }
    // Sends the tab as an int32 and runs three frames for the opening to take place. It checks
    // nothing itself, so the refusal tests use it too.
    void Open(DressType type = DressType::CLOTH) {
        NotifyFacade(N::DRESS_VIEW_OPEN, static_cast<std::int32_t>(type));
        Frames(3);
    }
    // Looked up by name on each call and dereferenced without a check, so it may only be used
    // after SetUp has registered the mediator.
    static DressViewMediator& mediator() {
        return *dynamic_cast<DressViewMediator*>(
            host::Facade::Current()->RetrieveMediator(DressViewMediator::NAME));
    }
    // Null while the screen is not up, which is how the tests tell a refused or waiting opening
    // from a finished one.
    static DressView* View() { return mediator().view(); }
    // Calls the control's click handler directly, with no hit test: a covered or off-screen
    // control would answer as well. Where that matters, the tab bar test goes through UiDriver
    // instead.
    static void Click(host::Component* control) {
        ASSERT_NE(control, nullptr);
        PointerClickListener& listener = PointerClickListener::Get(control->GetGameObject());
        ASSERT_TRUE(listener.onClick);
        listener.onClick(&control->GetGameObject());
    }

    // Borrowed: the component belongs to its game object.
    Hero* hero = nullptr;
    // Idle until Connect starts it; the tests that don't call Connect run with no server.
    realm::GameServer server;
};

TEST_F(DressScreenTest, TheOpeningIsRefusedBelowTheLevelInAClosedSceneAndWhileJumping) {
    List();
    struct Case {
        const char* tip;
        std::function<void()> arrange;
    };
    // Each case breaks one condition and names the tip it must bring. Level 19 misses the required
    // 20 by one, which pins the edge.
    const Case cases[] = {
        {"外观功能20级开放！", [] { RoleInfoProxy::Current()->roleBaseInfo().level = 19; }},
        {"当前场景无法打开外观!", [] { SceneController::curScenePo->funtionClose = 32 | 4; }},
        {"当前状态下此功能暂不可用",
         [this] {
             // The state machine is made here because the hero has none by default, and the jump
             // status is registered before it is switched on.
             hero->fms = std::make_unique<CharacterFms>(*hero);
             hero->fms->registStatus(CharacterStatusType::JUMP_UP);
             hero->fms->changeStatus(CharacterStatusType::JUMP_UP, true);
             ASSERT_TRUE(hero->isJump());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // Everything a case may have changed is put back before the next one is arranged, so each
        // refusal has a single cause.
        RoleInfoProxy::Current()->roleBaseInfo().level = 30;
        SceneController::curScenePo->funtionClose = 0;
        hero->fms.reset();
        // Emptied for each case, so the comparison below proves that exactly one tip was shown.
        PopTips::ResetForTests();
        c.arrange();
        Open();
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(View(), nullptr);
        EXPECT_FALSE(dress().m_isViewOpen);
    }
}

TEST_F(DressScreenTest, OpeningWhileRidingDismountsFirstAndWaitsUntilTheHeroIsOnFoot) {
    Connect();
    List();
    hero->isRidingHorse = true;
    // Sent by hand instead of through Open, since the opening is expected to stay pending: the
    // half second that follows must not bring the view up.
    NotifyFacade(N::DRESS_VIEW_OPEN, std::int32_t{1});
    Frames(15);
    EXPECT_EQ(View(), nullptr) << "still riding";
    EXPECT_EQ(Received(1).front(),
              (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x80, 0x47, 0x00, 0x00, 0x00, 0x00}));
    // The test itself puts the hero on foot. No second notification is sent, so the view that
    // appears comes from the opening that was left waiting.
    hero->isRidingHorse = false;
    Frames(3);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(dress().m_isViewOpen);
    EXPECT_TRUE(DressViewMediator::DRESS_VIEW_OPEN);
}

TEST_F(DressScreenTest, TenGroupsMakeTwoPagesWithTheTenthCellAtTheSecondPagesTopLeft) {
    List();
    Open();
    ASSERT_NE(View(), nullptr);
    DressView& view = *View();
    EXPECT_EQ(view.m_title->text, "选择时装");
    EXPECT_EQ(view.pageNum, 2);
    const glm::vec2 step = view.CellStep();
    // Index 9 is the tenth cell. A page holds nine in rows of three, so it starts page two at
    // column 3, row 0: x is 3.5 steps and y is -0.5 of a step.
    const glm::vec2 tenth = DressView::PosOf(9, step);
    EXPECT_FLOAT_EQ(tenth.x, 0.5f * step.x + 3 * step.x);
    EXPECT_FLOAT_EQ(tenth.y, -0.5f * step.y);
    // Index 4 is the middle of the first page, column 1 and row 1; y grows more negative going
    // down.
    EXPECT_EQ(DressView::PosOf(4, step), glm::vec2(1.5f * step.x, -1.5f * step.y));
    host::GameObject* cell = view.dressesGrid->GetGameObject().FindChild("Item_9");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<host::RectTransform>()->AnchoredPosition(), tenth);
    // Each cell carries the group it stands for: the second group holds the variant.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        host::GameObject* at = view.dressesGrid->GetGameObject().FindChild("Item_" + std::to_string(i));
        ASSERT_NE(at, nullptr);
        const DressItemView* group = at->GetComponent<DressItemView>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->obj.Get(), at);
        EXPECT_EQ(group->type, DressType::CLOTH);
        // Only the second cell has two entries, 3002 and its variant 3020, which share groupid 32.
        ASSERT_EQ(group->list.size(), i == 1 ? 2u : 1u);
        // Before a click, a group stands on its first entry.
        EXPECT_EQ(group->tempChoose, group->list.front());
        EXPECT_EQ(group->list.front()->po->groupid, 31 + i);
    }
    // Two dots, the first page's marked.
    host::GameObject& dots = view.idGrid->GetGameObject();
    ASSERT_EQ(dots.ChildCount(), 2u);
    EXPECT_TRUE(dots.GetChild(0).FindChild("index")->ActiveSelf());
    EXPECT_FALSE(dots.GetChild(1).FindChild("index")->ActiveSelf());
    // The worn robe's cell is chosen and the hero wears it.
    ASSERT_NE(mediator().chooseVO, nullptr);
    // 3001 is the one row that List marks as worn, and its resourceId 1101 is the model expected
    // below.
    EXPECT_EQ(mediator().chooseVO->dressId, 3001);
    EXPECT_EQ(hero->characterVo->bodyDressId, 3001);
    EXPECT_EQ(dress().dressNow.modelAvatar, 1101);
    EXPECT_EQ(view.dressAdds->text, "珍宝点+20");
    EXPECT_EQ(view.treasureNum->text, "50/100");
}

TEST_F(DressScreenTest, ASwipeLeftOnTheListSlidesToTheSecondPageAndMarksItsDot) {
    List();
    Open();
    ASSERT_NE(View(), nullptr);
    DressView& view = *View();
    // The press is aimed at the panel's parent, the window the list is seen through, since the
    // panel itself moves and spans both pages.
    host::GameObject* viewport = view.PanelMove->GetGameObject().Parent();
    ASSERT_NE(viewport, nullptr);
    const glm::vec2 centre = viewport->GetComponent<host::RectTransform>()->WorldRect().center();
    // Position, press, move and release are spread over separate frames so that the drag sees each
    // change in turn. The pointer moves 30 to the left while held.
    host::Input::SetMousePosition(centre);
    host::Input::SetMouseButton(0, true);
    Frames(1);
    host::Input::SetMousePosition(centre - glm::vec2(30, 0));
    Frames(1);
    host::Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(view.drag.Sliding());
    // About 6.7 seconds, ample for the slide to end. The panel must then rest at exactly one page
    // width, with no leftover fraction.
    Frames(200);
    EXPECT_EQ(view.currentPage, 2);
    EXPECT_EQ(view.PanelMove->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().x,
              -view.PageWidth());
    host::GameObject& dots = view.idGrid->GetGameObject();
    ASSERT_EQ(dots.ChildCount(), 2u);
    EXPECT_FALSE(dots.GetChild(0).FindChild("index")->ActiveSelf());
    EXPECT_TRUE(dots.GetChild(1).FindChild("index")->ActiveSelf());
}

TEST_F(DressScreenTest, ChoosingAGroupWithAVariantShowsTheRowAndTheRemainingTime) {
    // The deadline is 90000 seconds later: 86400 for one day plus 3600 for one hour, hence the
    // text below.
    GameApp::serverSecond = 1000000.0;
    List(1000000 + 90000);
    Open();
    ASSERT_NE(View(), nullptr);
    DressView& view = *View();
    host::GameObject* second = view.dressesGrid->GetGameObject().FindChild("Item_1");
    ASSERT_NE(second, nullptr);
    // Calls the cell's handler with what a click on it would carry: the cell, its whole group, the
    // tab and the chosen entry. The group has two entries, which is why the row of variants shows.
    mediator().onClickItem(*second, dress().getDressList(3002), DressType::CLOTH, dress().getDressByID(3002));
    Frames(1);
    EXPECT_TRUE(view.groupDressRoot->GetGameObject().ActiveSelf());
    EXPECT_EQ(mediator().chooseVO->dressId, 3002);
    EXPECT_EQ(view.timeLeft->text, "剩余1天1小时");
    EXPECT_EQ(dress().dressNow.modelAvatar, 1102);
}

TEST_F(DressScreenTest, TheMountTabIsRefusedInBattleAndStaysOnTheTabShown) {
    List();
    Open();
    ASSERT_NE(View(), nullptr);
    BattleProxy::inBattle = true;
    PopTips::ResetForTests();
    Click(View()->rideBtn);
    // The flag is static, so it is cleared as soon as the refused click is done; the second click
    // succeeds because the battle is over.
    BattleProxy::inBattle = false;
    EXPECT_EQ(Tips(), std::vector<std::string>{"战斗中无法执行此操作"});
    EXPECT_EQ(View()->m_title->text, "选择时装");
    EXPECT_EQ(dress().m_dressType, DressType::CLOTH);
    Click(View()->rideBtn);
    EXPECT_EQ(View()->m_title->text, "选择坐骑");
    EXPECT_EQ(dress().m_dressType, DressType::RIDE);
}

TEST_F(DressScreenTest, TheRightPanelSlidesOutAndBackAndTheAppearanceAskedForIsChosenOnOpening) {
    List();
    // Arrives before the screen exists, so the id has to be kept until the opening. 3005 is
    // locked, yet it is chosen in place of the worn 3001.
    NotifyFacade(N::DRESS_VIEW_OPEN_ITEM, std::int32_t{3005});
    Open();
    ASSERT_NE(View(), nullptr);
    ASSERT_NE(mediator().chooseVO, nullptr);
    EXPECT_EQ(mediator().chooseVO->dressId, 3005);
    auto* panel = View()->rightView->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_EQ(panel->AnchoredPosition().x, DressViewMediator::LEFT);
    Click(View()->directionBtn);
    // One second, enough for the slide to finish, so the exact comparison reads its resting place.
    Frames(30);
    EXPECT_EQ(panel->AnchoredPosition().x, DressViewMediator::RIGHT);
    // 1 means the panel is out and 0 that it is back; the arrow shown points the way the next
    // click will move it.
    EXPECT_EQ(View()->AnimaState, 1);
    EXPECT_TRUE(View()->directionBtn->GetGameObject().FindChild("goLeft")->ActiveSelf());
    EXPECT_FALSE(View()->directionBtn->GetGameObject().FindChild("goRight")->ActiveSelf());
    Click(View()->directionBtn);
    Frames(30);
    EXPECT_EQ(panel->AnchoredPosition().x, DressViewMediator::LEFT);
    EXPECT_EQ(View()->AnimaState, 0);
}

TEST_F(DressScreenTest, TheRemainingTimeReadsDaysAndHoursOrHoursAndMinutes) {
    // 90000 is one day and 3600 seconds; exactly 86400 already takes the day form; 3700 is one
    // hour and 100 seconds, cut down to one minute. Zero and negative times give an empty text.
    const std::pair<std::int64_t, const char*> cases[] = {{90000, "剩余1天1小时"},
                                                          {86400, "剩余1天0小时"},
                                                          {3700, "剩余1小时1分"},
                                                          {59, "剩余0小时0分"},
                                                          {0, ""},
                                                          {-5, ""}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DressView::LeftTimeText(seconds), text) << seconds;
}

// The tab bar lies along the top of the 1280 x 720 screen, clear of the list below it: a finger
// reaches every tab.
TEST_F(DressScreenTest, EveryTabStandsOnTheScreenUncovered) {
    host::Screen::ResetForTests();
    // Clears presses left from before, so that the outcomes below belong to this test's clicks
    // alone.
    host::EventSystem::ForgetPresses();
    List();
    Open();
    Frames(15);  // the opening's slide
    ASSERT_NE(View(), nullptr);
    // A global switch, turned off again at the end so that it doesn't reach other tests.
    host::SetRefuseOffScreenPresses(true);
    for (host::Button* tab : {View()->clothBtn, View()->rideBtn, View()->wingBtn, View()->weaponBtn}) {
        ASSERT_NE(tab, nullptr);
        SCOPED_TRACE(tab->GetGameObject().Name());
        const host::UiDriver::Outcome press = host::UiDriver::Click(tab->GetGameObject());
        EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
    }
    // The weapon tab is pressed last, so ending on it shows that the presses really switched tabs.
    EXPECT_EQ(dress().m_dressType, DressType::WEAPON);
    host::SetRefuseOffScreenPresses(false);
}

TEST_F(DressScreenTest, TheMountTabRefusesZoomAndClosingGivesTheRealLookBack) {
    Connect();
    List();
    Open();
    ASSERT_NE(View(), nullptr);
    mediator().OnTabChoose(DressType::RIDE);
    EXPECT_EQ(View()->m_title->text, "选择坐骑");
    EXPECT_FALSE(dress().CheckIfCanChangeZoom());
    mediator().OnTabChoose(DressType::WING);
    EXPECT_TRUE(dress().CheckIfCanChangeZoom());
    // Another role's look waits for the close.
    dress().ReceiveCurrentDress(Message::CurrentDressRecord{7, 1101, 0, 0, 0, 3001, 0, 0, 0, 0});
    // The look that came in is held as a pending action while the screen is open and is gone after
    // the close.
    EXPECT_TRUE(dress().action.has_value());
    mediator().Close();
    Frames(3);
    EXPECT_FALSE(dress().action.has_value());
    EXPECT_FALSE(dress().m_isViewOpen);
    EXPECT_FALSE(DressViewMediator::DRESS_VIEW_OPEN);
    EXPECT_EQ(dress().dressNow.horseId, 0);
    const std::vector<realm::Bytes> sent = Received(2);
    // Searched for among all the requests, since the test does not fix the order in which they
    // were sent.
    EXPECT_NE(std::find(sent.begin(), sent.end(), realm::Bytes{0x00, 0x00, 0x00, 0x02, 0x1E, 0x27}),
              sent.end());
}

// Notes the novice guide's triggers the screen raises.
class NoviceEar : public host::Mediator {
public:
    // Keeps a reference to the caller's list, so the list has to live as long as the mediator.
    explicit NoviceEar(std::vector<std::int32_t>& heard) : host::Mediator("NoviceEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::START_DO_NOVICE};
    }
    void HandleNotification(const host::Notification& n) override {
        // The pointer form of any_cast gives null for a body of another type, so such a
        // notification is passed over instead of throwing.
        if (const auto* trigger = std::any_cast<std::int32_t>(&n.Body())) heard_.push_back(*trigger);
    }

private:
    std::vector<std::int32_t>& heard_;
};

// The world camera and the orbit camera's own as two cameras, as while a scene camera is current.
class DressCamerasTest : public DressScreenTest {
protected:
    void SetUp() override {
        DressScreenTest::SetUp();
        controller = &host::GameObject::Create("CameraController").AddComponent<CameraController>();
        host::GameObject& rig = host::GameObject::Create("rotateCamera");
        RotateCamera& orbit = rig.AddComponent<RotateCamera>();
        orbitCamera = &rig.AddComponent<host::Camera>();
        // The handle is set by hand to the camera on the same object, while currCamera below
        // points at another one, so a change made to only one of them shows.
        orbit._camera = host::Handle<host::Camera>(orbitCamera);
        controller->rotateCamera = host::Handle<RotateCamera>(&orbit);
        current = &host::GameObject::Create("sceneCamera").AddComponent<host::Camera>();
        controller->currCamera = host::Handle<host::Camera>(current);
        capture->RegisterMediator(std::make_unique<NoviceEar>(novice));
    }
    // Tests the layer's single bit in the camera's mask: layer n is bit 1 << n.
    static bool ShowsOthers(const host::Camera& camera) {
        return (camera.cullingMask & (1u << DressViewMediator::kOthersLayer)) != 0;
    }

    CameraController* controller = nullptr;
    host::Camera* orbitCamera = nullptr;
    host::Camera* current = nullptr;
    std::vector<std::int32_t> novice;
};

TEST_F(DressCamerasTest, TheOthersLayerLeavesBothCamerasWhileOpenAndComesBackOnBoth) {
    List();
    // Checked before opening, or the absence found afterwards would prove nothing.
    ASSERT_TRUE(ShowsOthers(*current));
    ASSERT_TRUE(ShowsOthers(*orbitCamera));
    Open();
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(ShowsOthers(*current));
    EXPECT_FALSE(ShowsOthers(*orbitCamera)) << "the orbit camera's own mask, not only the current one";
    // Taken while the layer is hidden; after the close the same bit is masked out again, so the
    // two values can only differ in other layers.
    const std::uint32_t others = current->cullingMask;
    mediator().Close();
    Frames(3);
    EXPECT_TRUE(ShowsOthers(*current));
    EXPECT_TRUE(ShowsOthers(*orbitCamera));
    EXPECT_EQ(current->cullingMask & ~(1u << DressViewMediator::kOthersLayer), others)
        << "the other layers stay as they were";
}

TEST_F(DressCamerasTest, TheHerosMountModelIsRemovedWhenTheScreenOpensOnAnyTabButTheMounts) {
    List();
    // Gives the hero a fresh mount model before each opening, since the previous one has been
    // removed by then.
    const auto mounted = [this] {
        Horse& horse = host::GameObject::Create("Horse600001").AddComponent<Horse>();
        hero->horse = host::Handle<Horse>(&horse);
    };
    mounted();
    Open(DressType::CLOTH);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(hero->horse) << "the clothes are shown on foot";
    mediator().Close();
    Frames(3);
    for (const DressType type : {DressType::WING, DressType::WEAPON}) {
        hero->isRidingHorse = false;  // the close asked for the worn mount's state again
        mounted();
        Open(type);
        ASSERT_NE(View(), nullptr);
        EXPECT_FALSE(hero->horse) << static_cast<int>(type);
        mediator().Close();
        Frames(3);
    }
}

TEST_F(DressCamerasTest, TheMountTitleAndTheClothesTabStartTheirNoviceSteps) {
    List();
    Open(DressType::RIDE);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->m_title->text, "选择坐骑");
    EXPECT_NE(std::find(novice.begin(), novice.end(), 54), novice.end()) << "opened under the mount title";
    EXPECT_EQ(std::find(novice.begin(), novice.end(), 414), novice.end());
    // Emptied between steps, so that each check sees only the triggers raised since.
    novice.clear();
    Click(View()->clothBtn);
    EXPECT_EQ(View()->m_title->text, "选择时装");
    EXPECT_NE(std::find(novice.begin(), novice.end(), 414), novice.end());
    EXPECT_EQ(std::find(novice.begin(), novice.end(), 54), novice.end()) << "no mount title";
    novice.clear();
    mediator().OnTabChoose(DressType::RIDE);
    // The whole list is compared here: choosing the mounts raises 54 once and nothing else. The
    // wings then add nothing, so the list stays the same.
    EXPECT_EQ(novice, (std::vector<std::int32_t>{54})) << "the mount title set again";
    mediator().OnTabChoose(DressType::WING);
    EXPECT_EQ(novice, (std::vector<std::int32_t>{54}));
}

TEST_F(DressCamerasTest, TheFarZoomLeavesTheYawAndTheHeadBarsToAnOpenScreen) {
    SeamOverride held;
    // Reads the flag on each call instead of fixing an answer, so that closing the screen changes
    // what the camera is told.
    held.Set(CameraSeams::Instance().dressViewOpen, [] { return DressViewMediator::DRESS_VIEW_OPEN; });
    host::Canvas* dynamic = UIManager::GetCanvasLayer(CanvasLayerOption::Dynamic);
    ASSERT_NE(dynamic, nullptr);
    RotateCamera& orbit = *controller->rotateCamera;
    List();
    Open();
    ASSERT_NE(View(), nullptr);
    // The opening's own glide is over.
    orbit.isChangeDistance = false;
    // Hidden by hand so that the far zoom's effect on it can be seen: it stays hidden while the
    // screen is open and is shown again once it is closed.
    dynamic->GetGameObject().SetActive(false);
    orbit.setCameraDistanceState(CameraDistanceType::far);
    ASSERT_EQ(orbit.getDistanceState(), CameraDistanceType::far);
    EXPECT_FALSE(orbit.isChangeCameraX) << "the open screen keeps the yaw";
    EXPECT_TRUE(orbit.isChangeCameraY) << "the pitch returns";
    EXPECT_FALSE(dynamic->GetGameObject().ActiveSelf());
    mediator().Close();
    Frames(3);
    // Puts the camera and canvas back to the same starting state as the first zoom, leaving the
    // closed screen as the difference between the two runs.
    orbit.isChangeDistance = false;
    dynamic->GetGameObject().SetActive(false);
    orbit.setCameraDistanceState(CameraDistanceType::far);
    EXPECT_TRUE(orbit.isChangeCameraX);
    EXPECT_TRUE(dynamic->GetGameObject().ActiveSelf());
}

}  // namespace
