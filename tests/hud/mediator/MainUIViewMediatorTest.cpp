// The HUD mediator: opening the screen when the hero is created, the ready sequence once per
// screen, the binding of a re-opened screen, the joystick's move reports and the mount button.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include "assets/QOVStartup.h"
#include "assets/StartupSeams.h"
#include "base/log/DebugUtil.h"
#include "camera/story/StoryMgr.h"
#include "combat/message/BattleProxy.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/loop/MainLoop.h"
#include "core/net/ProtocolIn.h"
#include "features/chat/ChatProxy.h"
#include "host/log/Log.h"
#include "host/widgets/PointerEvents.h"
#include "hud/HudDump.h"
#include "tests/hud/mediator/HudMediatorFixture.h"
#include "tests/realm/RealmLink.h"
#include "ui/pointer/PointerClickListener.h"

namespace hud_test {
namespace {

// Drives the mediator from outside, by posting notifications and by invoking the screen's own
// events in place of the player, and reads the result from the recorded notifications, the ready
// counter and the neighbours' seams. Most tests make a scene, open the screen and clear the record
// before the step they look at, because opening posts notifications too. Ready is a separate step
// that a test invokes itself when it needs it.
TEST_F(HudMediatorTest, TheReadySequenceAnnouncesHandsOverAndAsksForTheFirstData) {
    MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Count("MAIN_UI_READY"), 0) << "a new screen is ready only when it says so";
    // Cleared so that the indexes used below count from the first notification of the ready
    // sequence.
    heard.clear();

    view->onMainUIReady.Invoke();

    const std::vector<std::string>& expected = kReadySequence;
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), expected.size());
    // Only the head of the list is compared, since more may follow the fixed sequence. The size
    // check above keeps the end of the range valid.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + expected.size()), expected);
    EXPECT_TRUE(MainUIAddtionType::loadingFinish);
    EXPECT_EQ(Mediator().readyRuns(), 1);

    // The chat bar and the role widget get their components; the skill area's child carries
    // none, so its hand-over is an empty handle.
    const auto* chat = heard[1].BodyAs<host::Handle<MainUIChatBarView>>();
    ASSERT_NE(chat, nullptr);
    // The very component on the screen's child is handed over, not another of the same type.
    EXPECT_EQ(chat->Get(),
              view->GetGameObject().FindChild("CenterBottom")->GetComponent<MainUIChatBarView>());
    const auto* role = heard[5].BodyAs<host::Handle<MainUIRoleInforView>>();
    ASSERT_NE(role, nullptr);
    EXPECT_NE(role->Get(), nullptr);
    const auto* skill = heard[6].BodyAs<host::Handle<MainUISkillAreaView>>();
    // The two checks differ: the notification must carry a handle, and that handle must be empty.
    // A listener has to test the handle itself.
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Get(), nullptr);

    // The game-ready requests end with the server level.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), 19525);
}

TEST_F(HudMediatorTest, TheReadySequenceCallsItsNeighboursInOrder) {
    // The client reads its socket in the main loop's frames; the realm hears the main parts
    // reported (no unlock model here to leave out the ones the server closed).
    host::GameObject::Create("Main").AddComponent<MainLoop>();
    realm::GameServer server;
    realm_test::RealmLink link(server);
    // The frames are what make the client read, so the link is opened by pumping them, with a
    // real-time limit in case the connection never comes.
    ASSERT_TRUE(link.Open([this](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }));
    std::vector<std::string> calls;
    MainUISeams& n = MainUISeams::Instance();
    // The chat model's own key, set from the role id between the parade point and the circle.
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 4321;
    // The role id is set before the chat model is there; the key it later holds, _4321_, is built
    // from that id.
    facade->RegisterProxy(std::make_unique<ChatProxy>());
    ChatProxy& chat = *facade->RetrieveProxy<ChatProxy>();
    // Adds a line only once the key is set. It is tried at the parade point and again at the
    // notice request, so the place of the line in the list shows between which two calls the key
    // was made.
    const auto chatKey = [&] {
        if (!chat.myRoleKey.empty()) calls.push_back("chat key " + chat.myRoleKey);
    };
    // The friend circle has no service address here: each of its requests says so in the log.
    const int circle =
        host::Log::Subscribe([&](const std::string& message, const std::string&, host::LogType) {
            for (const char* path : {"getToken", "getNoLookedNotice"})
                if (message == std::string("circle: no usable service address for '") + path + "'") {
                    // The key is looked at before the path is added, so its line stands in front
                    // of the request.
                    if (path == std::string("getNoLookedNotice")) chatKey();
                    calls.push_back(path);
                }
        });
    seams.Set(n.requestQueryDemensonstrationPoint, [&] {
        chatKey();
        calls.push_back("parade point");
    });
    MakeScene();
    MainUIView* view = Open();
    DebugUtil::isDebug = true;
    view->onMainUIReady.Invoke();
    DebugUtil::isDebug = false;
    // The subscriber refers to locals of this test and must be gone before they are.
    host::Log::Unsubscribe(circle);
    // No key line precedes the parade point, which shows that the key was still empty there.
    EXPECT_EQ(calls, (std::vector<std::string>{"getToken", "getToken", "parade point", "chat key _4321_",
                                               "getNoLookedNotice"}));
    // 20501 for each of the four main parts, 5315 to 5318, in order.
    ASSERT_TRUE(link.WaitFor(ProtocolIn::CMD_OPENEDSYATEM_SET, 4));
    // Low byte first: 15 50 is 0x5015, 20501, and C3 14 is 0x14C3, 5315. The next three differ
    // only in the low id byte, up to C6 for 5318.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_OPENEDSYATEM_SET),
              (std::vector<realm::Bytes>{{0x15, 0x50, 0xC3, 0x14, 0x00, 0x00},
                                         {0x15, 0x50, 0xC4, 0x14, 0x00, 0x00},
                                         {0x15, 0x50, 0xC5, 0x14, 0x00, 0x00},
                                         {0x15, 0x50, 0xC6, 0x14, 0x00, 0x00}}));
}

// The hero's creation asks the start-up component, when the scene has one, to play the newbie
// dungeon's title effect (which first asks whether the player is in that dungeon).
TEST_F(HudMediatorTest, TheHerosCreationAsksTheStartUpForTheNewbieEffect) {
    int asked = 0;
    // The question serves as a probe: it is counted, and the answer no keeps the effect itself
    // from playing.
    seams.Set(StartupSeams::Instance().isInNewBieDungeon, [&] {
        ++asked;
        return false;
    });
    facade->SendNotification("ROLE_LOGIN_GAME_SERVER_SUCCESS");
    EXPECT_EQ(asked, 0) << "no start-up component in the scene";
    // Disabled, so that it does not start the client's start-up road here.
    host::GameObject::Create("QOVStartup").AddComponent<QOVStartup>().SetEnabled(false);
    facade->SendNotification("ROLE_LOGIN_GAME_SERVER_SUCCESS");
    EXPECT_EQ(asked, 1);
    // The HUD is asked to open both times, with or without the start-up component.
    EXPECT_EQ(Count("MAIN_UI_OPEN"), 2);
}

TEST_F(HudMediatorTest, WithoutASceneControllerNothingOpens) {
    facade->SendNotification("ROLE_LOGIN_GAME_SERVER_SUCCESS");
    // Enough frames for a delayed opening to show, so that a missing view means refused rather
    // than not yet.
    Frames(10);
    // The request itself is still posted; it is the opening that needs the scene.
    EXPECT_EQ(Count("MAIN_UI_OPEN"), 1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(UIManager::GetUI("MainUIPrefab"), nullptr);
}

TEST_F(HudMediatorTest, TheCutsceneLockIsReleasedOnlyWhenNoCutscenePlays) {
    struct Case {
        bool playing;
        int releases;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        seams.Set(SharedFactsSeams::Instance().isPlayingCG, [&] { return c.playing; });
        // A lock left over from the last scene.
        StoryMgr::isPlayingCG = true;
        // The second case reuses the scene made by the first.
        if (!SceneController::instance()) MakeScene();
        facade->SendNotification("MAIN_UI_OPEN");
        Frames(5);
        // True on the left means that the lock was released. While a cutscene plays the lock
        // stays, so both sides are false; with none playing both are true.
        EXPECT_EQ(!StoryMgr::isPlayingCG, c.releases == 1) << "playing " << c.playing;
        EXPECT_NE(View(), nullptr) << "the HUD opens either way";
    }
}

TEST_F(HudMediatorTest, AReopenedScreenRunsEachHandlerOnceAndIsNotReadyAgain) {
    MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    view->onMainUIReady.Invoke();
    // The hero created again in the next scene: the cached screen is handed over again.
    facade->SendNotification("ROLE_LOGIN_GAME_SERVER_SUCCESS");
    // The screen is handed over in later frames, not within the notification.
    Frames(5);
    // The forced opening is a second way to the same binding, and must not add listeners either.
    facade->SendNotification("MAIN_UI_FORCE_OPEN");
    Frames(5);
    // Without this the counts below would prove little, since a newly made screen would have one
    // listener of each kind anyway.
    ASSERT_EQ(View(), view) << "the cached screen";
    // The screen has been handed over three times by now, so binding that only added would leave
    // three listeners here and send every joystick report three times.
    EXPECT_EQ(view->onMainUIReady.ListenerCount(), 1u);
    EXPECT_EQ(view->onStateChangeHandler.ListenerCount(), 1u);
    EXPECT_EQ(view->touchController->onMoveStart.ListenerCount(), 1u);
    EXPECT_EQ(view->touchController->onMove.ListenerCount(), 1u);
    EXPECT_EQ(view->touchController->onMoveEnd.ListenerCount(), 1u);

    heard.clear();
    view->touchController->onMoveStart.Invoke();
    view->touchController->onMove.Invoke(glm::vec2(0.5f, 0.5f));
    view->touchController->onMoveEnd.Invoke();
    EXPECT_EQ(Count("ROLE_CONTROL_MOVE_START"), 1);
    EXPECT_EQ(Count("ROLE_CONTROL_MOVE_IN"), 1);
    EXPECT_EQ(Count("ROLE_CONTROL_MOVE_END"), 1);
    // The ready handler is still bound, yet handing the screen over again did not run the
    // sequence.
    EXPECT_EQ(Mediator().readyRuns(), 1);
}

TEST_F(HudMediatorTest, TheJoystickReportsStartMoveAndEnd) {
    SceneController& scene = MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    heard.clear();
    TouchAreaController& stick = *view->touchController;
    stick.onMoveStart.Invoke();
    EXPECT_TRUE(scene.rayCastUI);
    // Set by hand so that the end of the move can be seen to clear it.
    scene.rayIsMove = true;
    stick.onMove.Invoke(glm::vec2(0.25f, -1));
    stick.onMoveEnd.Invoke();
    EXPECT_FALSE(scene.rayIsMove);
    // The order matters to the listeners: the automatic task and attack are stopped before the
    // move starts, and the auto attack is paused only after the move has ended.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"INTERRUPT_TASK_AUTO_EXECUTION", "ROLE_CONTROL_STOP_AUTO_ATTACK",
                                        "ROLE_CONTROL_MOVE_START", "ROLE_CONTROL_MOVE_IN",
                                        "ROLE_CONTROL_MOVE_END", "ROLE_CONTROL_PAUSE_AUTO_ATTACK"}));
    EXPECT_EQ(*heard[0].BodyAs<std::string>(), "touchcontroller");
    EXPECT_EQ(*heard[1].BodyAs<std::string>(), "手动移动 MainUIViewMediator");
    EXPECT_EQ(*heard[3].BodyAs<glm::vec2>(), glm::vec2(0.25f, -1));
}

TEST_F(HudMediatorTest, TheParadeRefusesAMoveButNeverSwallowsTheEndOfAnHonouredOne) {
    bool parade = false;
    std::vector<bool> tips;
    // The argument tells whether the refusal should show its tip. It is noted only during the
    // parade, so the ordinary presses leave no entry.
    seams.Set(MainUISeams::Instance().isMarryDemonstration, [&](bool tip) {
        if (parade) tips.push_back(tip);
        return parade;
    });
    MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    TouchAreaController& stick = *view->touchController;

    // A press during the parade: refused with the tip, its drags and release are dropped.
    parade = true;
    heard.clear();
    stick.onMoveStart.Invoke();
    stick.onMove.Invoke(glm::vec2(1, 0));
    stick.onMoveEnd.Invoke();
    // The message is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(heard.empty()) << Names().front();
    // Press and release ask with the tip, the drag without it, so dragging does not repeat the tip
    // with every report.
    EXPECT_EQ(tips, (std::vector<bool>{true, false, true}));

    // The parade begins while the hero walks: the release still stops him.
    parade = false;
    // This press is accepted because the parade has not begun, and that is what entitles its
    // release to go through below.
    stick.onMoveStart.Invoke();
    parade = true;
    heard.clear();
    stick.onMoveEnd.Invoke();
    // Dropping this end would leave the hero walking, as nothing else here reports that the stick
    // was let go.
    EXPECT_EQ(Names(), (std::vector<std::string>{"ROLE_CONTROL_MOVE_END", "ROLE_CONTROL_PAUSE_AUTO_ATTACK"}));
}

TEST_F(HudMediatorTest, WithoutASceneTheJoystickSaysNothing) {
    SceneController& scene = MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    TouchAreaController& stick = *view->touchController;
    // Begins an accepted move while the scene still exists, so the silence below is due to the
    // missing scene and not to a missing press.
    stick.onMoveStart.Invoke();
    host::Engine::Destroy(scene.GetGameObject());
    // The destroyed object is gone only after a frame; the assertion below confirms it before the
    // stick is used.
    Frame();
    ASSERT_EQ(SceneController::instance(), nullptr);
    heard.clear();
    stick.onMove.Invoke(glm::vec2(1, 0));
    stick.onMoveEnd.Invoke();
    stick.onMoveStart.Invoke();
    EXPECT_TRUE(heard.empty());
}

TEST_F(HudMediatorTest, TheMountButton) {
    bool parade = false;
    seams.Set(MainUISeams::Instance().isMarryDemonstration, [&](bool) { return parade; });
    MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // Looks the listener up at each press and calls it directly, without a hit test.
    const auto press = [&] {
        host::PointerEventData data;
        view->btnHorse->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(data);
    };
    struct Case {
        bool parade;
        bool battle;
        std::vector<std::string> heard;
    };
    // Either the parade or a battle alone is enough to refuse. The accepted case comes last
    // because its notifications are read again after the loop.
    for (const Case& c : {Case{true, false, {}}, Case{false, true, {}},
                          Case{false, false, {"INTERRUPT_TASK_AUTO_EXECUTION", "ROLE_CONTROL_RIDE_HORSE"}}}) {
        parade = c.parade;
        BattleProxy::inBattle = c.battle;
        heard.clear();
        press();
        EXPECT_EQ(Names(), c.heard) << "parade " << c.parade << " battle " << c.battle;
    }
    // Still holds the record of the last case, since it is cleared only at the start of a turn.
    EXPECT_EQ(*heard[0].BodyAs<std::string>(), "btnhorse");
    BattleProxy::inBattle = false;
}

TEST_F(HudMediatorTest, TheShowAndHideAnimationsAreAnnounced) {
    MakeScene();
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // Calling an empty function would throw, so the screen must have been given its callback
    // first.
    ASSERT_TRUE(view->viewPlayAnim);
    heard.clear();
    view->viewPlayAnim(2);
    // The dungeon is told before the animation is announced, and both carry false for this call.
    EXPECT_EQ(Names(), (std::vector<std::string>{"MAIN_UI_TELL_DUNGEON_SHOW", "MAIN_UI_ANIM"}));
    EXPECT_FALSE(*heard[0].BodyAs<bool>());
    EXPECT_FALSE(*heard[1].BodyAs<bool>());
}

TEST_F(HudMediatorTest, MainPartsNeverReachTheUnlockAnnouncement) {
    MakeScene();
    ASSERT_NE(Open(), nullptr);
    struct Case {
        std::int32_t id;
        bool mainPart;
    };
    // The main parts are 5315 to 5318; 5314 and 5319 lie just outside and take the ordinary way.
    for (const Case c : {Case{5314, false}, Case{5315, true}, Case{5316, true}, Case{5317, true},
                         Case{5318, true}, Case{5319, false}}) {
        heard.clear();
        facade->SendNotification("SYSTEM_OPEN_TRIGGER", c.id);
        EXPECT_EQ(Count("MAINUI_MAINPART_OPEN"), c.mainPart ? 1 : 0) << c.id;
        // An id takes one way or the other, never both and never neither.
        EXPECT_EQ(Count("MAINUI_SYSTEM_OPEN_SET_POS"), c.mainPart ? 0 : 1) << c.id;
    }
}

TEST_F(HudMediatorTest, ActivityScenesByTheirSystemParameters) {
    WriteTables({{"SystemParam",
                  R"(<R id="93" param="3001"/><R id="103" param=""/>)"
                  R"(<R id="205" param="1|2|3|4|5|6|7|4001"/><R id="206" param="1|2|3|4|5|6|4001"/>)"}});
    struct Case {
        std::int32_t param;
        std::int32_t scene;
        bool inActivity;
    };
    // An empty parameter does not count as scene 0, and 104 has no row at all. For 205 the eighth
    // part decides: 4001 matches, while 7 does not although it is among the earlier parts.
    for (const Case c : {Case{93, 3001, true}, Case{93, 3002, false}, Case{103, 0, false},
                         Case{104, 0, false}, Case{205, 4001, true}, Case{205, 7, false}}) {
        SceneController::curScenePo = SceneRow(c.scene);
        EXPECT_EQ(MainUIViewMediator::isInActivity(c.param), c.inActivity) << c.param << " in " << c.scene;
    }
    // Seven parts are too few for 205, whatever they hold.
    WriteTables({{"SystemParam", R"(<R id="205" param="4001|4001|4001|4001|4001|4001|4001"/>)"}});
    SceneController::curScenePo = SceneRow(4001);
    EXPECT_FALSE(MainUIViewMediator::isInActivity(205));
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

TEST_F(HudMediatorTest, TheDumpShowsTheScreenTheSharedStateAndEachWidgetsView) {
    // The registered widgets outlive a test, so the dump is reset here and again at the end.
    HudDump::ResetForTests();
    std::ostringstream closed;
    HudDump::Write(closed);
    EXPECT_NE(closed.str().find("hud: MainUIPrefab closed readyRuns=0\n"), std::string::npos) << closed.str();

    MakeScene();
    // Open is used without a null check here, so the scene must have been made before it.
    Open()->onMainUIReady.Invoke();
    bool chatBound = false;
    // The function is asked when the dump is written and refers to a local, so the closing reset
    // must drop it before this test returns.
    HudDump::AddWidget("MainUIChatBarViewMediator", [&] { return chatBound; });
    HudDump::AddWidget("MainUIRoleInforViewMediator", [] { return true; });
    MainUIAddtionType::mainUIState = MainUIState::IN_SCREEN;
    std::ostringstream open;
    HudDump::Write(open);
    const std::string text = open.str();
    // The two values come apart because the test invoked the ready event itself: the mediator
    // counted a run, while the screen does not report itself ready.
    EXPECT_NE(text.find("hud: MainUIPrefab open ready=no readyRuns=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud: MainUIAddtionType isShow=true loadingFinish=true mainUIState=IN_SCREEN "
                        "mainUIRightBottomToggleState=NONE\n"),
              std::string::npos)
        << text;
    // The three widgets cover the three answers: registered but unbound, registered and bound, and
    // never registered.
    EXPECT_NE(text.find("hud: MainUIChatBarViewMediator no view\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud: MainUIRoleInforViewMediator view bound\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud: MainUISkillAreaViewMediator not created\n"), std::string::npos) << text;
    // This state is static too, and the value set above would otherwise carry over into later
    // tests.
    MainUIAddtionType::mainUIState = MainUIState::NONE;
    HudDump::ResetForTests();
}

}  // namespace
}  // namespace hud_test
