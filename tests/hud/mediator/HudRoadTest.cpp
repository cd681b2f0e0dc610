// The road into the world over a real socket, to the HUD: after the role login the realm orders
// the test scene, the hero is created, the HUD opens from the package's templates, becomes ready
// once, hands its widgets over, posts MAIN_UI_COMPLETE, and the loading screen is told to close;
// the ready sequence's requests reach the realm.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "assets/SceneLoader.h"
#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/MessagerMgr.h"
#include "core/ready/GameReadyProxy.h"
#include "core/records/MainUIAddtionType.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "host/widgets/UiDriver.h"
#include "hud/MainUISeams.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/RegisterHudClasses.h"
#include "realm/world/SceneHandshake.h"
#include "role/RoleInfoProxy.h"
#include "tests/hud/HudRoad.h"
#include "tests/hud/mediator/HudMediatorFixture.h"
#include "tests/world/SceneRoad.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "world/effects/TweenEffectController.h"
#include "world/messages/SceneMessage.h"

namespace hud_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class HudRoadTest : public HudRoad {
protected:
    void SetUp() override {
        HudRoad::SetUp();
        // The journal first, so that it hears a notification before what the mediator sends on it.
        facade->RegisterMediator(std::make_unique<Journal>(
            ReadySequenceAnd({"ROLE_CONTROL_MOVE_START", "ROLE_CONTROL_MOVE_IN", "ROLE_CONTROL_MOVE_END",
                              "ROLE_LOGIN_GAME_SERVER_SUCCESS", "MAIN_UI_OPEN", "CLOSE_LOADING_SCENE_VIEW"}),
            heard));
        facade->RegisterMediator(std::make_unique<MainUIViewMediator>());
        MessagerMgr::getInstance().addMessageLister(this, "MAIN_UI_COMPLETE",
                                                    MsgHandler::Of<&HudRoadTest::OnComplete>(this));
    }
    void TearDown() override {
        MessagerMgr::getInstance().delMessageLister(this, "MAIN_UI_COMPLETE",
                                                    MsgHandler::Of<&HudRoadTest::OnComplete>(this));
        HudRoad::TearDown();
    }
    void OnComplete(const std::any&, const MsgArgs*) { heard.emplace_back("bus:MAIN_UI_COMPLETE"); }

    // Frames on a moving clock (the HUD's routines and the scene's delays run on it) until the
    // condition holds, bounded in real time.
    bool RunUntil(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            clock.Advance(1.0 / 30);
            return condition();
        });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const host::Notification& n) { return n.Name() == name; }));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : heard) names.push_back(n.Name());
        return names;
    }
    MainUIViewMediator& Mediator() const {
        return *facade->RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
    }
    std::vector<host::Notification> heard;
};

TEST_F(HudRoadTest, AfterRoleEntryTheHudIsReadyOnceAndTheLoadingScreenCloses) {
    EnterTheWorld();
    ASSERT_TRUE(RunUntil([&] { return Count("CLOSE_LOADING_SCENE_VIEW") > 0; }))
        << testing::PrintToString(Names());

    std::vector<std::string> expected = {"ROLE_LOGIN_GAME_SERVER_SUCCESS", "MAIN_UI_OPEN"};
    expected.insert(expected.end(), kReadySequence.begin(), kReadySequence.end());
    std::vector<std::string> names = Names();
    // The task mini panel is handed over again when the entries are laid out.
    names.erase(std::remove(names.begin() + 10, names.end(), "UI_SHOW_NEWTASKMINIBOX"), names.end());
    ASSERT_GE(names.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + expected.size()), expected);
    EXPECT_EQ(names.back(), "CLOSE_LOADING_SCENE_VIEW");
    EXPECT_TRUE(MainUIAddtionType::loadingFinish);
    EXPECT_EQ(Mediator().readyRuns(), 1);
    ASSERT_NE(Mediator().View(), nullptr);
    EXPECT_EQ(UIManager::GetUI("MainUIPrefab"), Mediator().View());

    // The ready sequence's requests on the wire: the four main parts (20501 with the int id),
    // then the server level (19525, no fields).
    for (const Bytes& frame : {Bytes{0x00, 0x00, 0x00, 0x06, 0x15, 0x50, 0xC3, 0x14, 0x00, 0x00},
                               Bytes{0x00, 0x00, 0x00, 0x06, 0x15, 0x50, 0xC6, 0x14, 0x00, 0x00},
                               Bytes{0x00, 0x00, 0x00, 0x02, 0x45, 0x4C}})
        EXPECT_TRUE(ServerGotFrame(frame)) << testing::PrintToString(frame);
    EXPECT_EQ(server.ReceivedWithId(20501).size(), 4u);
}

TEST_F(HudRoadTest, ASecondHeroCreationShowsTheCachedHudWithoutASecondReady) {
    EnterTheWorld();
    ASSERT_TRUE(RunUntil([&] { return Count("CLOSE_LOADING_SCENE_VIEW") > 0; }));
    MainUIView* first = Mediator().View();
    ASSERT_NE(first, nullptr);

    // Another map: the scene is cleared, the hero made again in the new one.
    heard.clear();
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1003)));
    ASSERT_TRUE(
        FramesUntil([] { return SceneController::curScenePo && SceneController::curScenePo->id == 1003; }));
    SceneController& controller = LoadedMap();
    ASSERT_TRUE(FramesUntil([&] { return controller.hero() != nullptr; })) << "no hero in the second map";
    ASSERT_TRUE(RunUntil([&] { return Count("CLOSE_LOADING_SCENE_VIEW") > 0; }))
        << testing::PrintToString(Names());
    EXPECT_EQ(Count("MAIN_UI_OPEN"), 1);
    EXPECT_EQ(Count("MAIN_UI_READY"), 0);
    EXPECT_EQ(Count("bus:MAIN_UI_COMPLETE"), 0);
    EXPECT_EQ(Mediator().View(), first);
    EXPECT_EQ(Mediator().readyRuns(), 1);
}

TEST_F(HudRoadTest, AFailingSubTemplateStillGivesReady) {
    host::Resources::Instance().ScriptLoad("UI/MainUI/RightTop", {0.2, true});
    host::Resources::Instance().ScriptLoad("UI/MainUI/CenterBottom", {0.5, false});
    EnterTheWorld();
    ASSERT_TRUE(RunUntil([&] { return Count("CLOSE_LOADING_SCENE_VIEW") > 0; }))
        << testing::PrintToString(Names());
    EXPECT_EQ(Count("MAIN_UI_READY"), 1);
    EXPECT_EQ(Count("bus:MAIN_UI_COMPLETE"), 1);
    ASSERT_NE(Mediator().View(), nullptr);
    EXPECT_EQ(Mediator().findTran("RightTop"), nullptr) << "its widget stays without a view";
    EXPECT_NE(Mediator().findTran("CenterBottom"), nullptr) << "the late one is in place";
}

TEST_F(HudRoadTest, PressDragAndReleaseOnTheStickReachTheRoleControl) {
    EnterTheWorld();
    ASSERT_TRUE(RunUntil([&] { return Count("CLOSE_LOADING_SCENE_VIEW") > 0; }));
    const std::string stick = Mediator().View()->GetGameObject().Path() + "/JoyStick";
    heard.clear();
    ASSERT_TRUE(host::UiDriver::Press(stick, {20, 10}).reached);
    host::UiDriver::DragPressed({180, -10}, 4);  // 200 units right of the centre
    ASSERT_TRUE(host::UiDriver::Release(stick).reached);
    EXPECT_EQ(Count("ROLE_CONTROL_MOVE_START"), 1);
    EXPECT_EQ(Count("ROLE_CONTROL_MOVE_IN"), 4);
    EXPECT_EQ(Count("ROLE_CONTROL_MOVE_END"), 1);
    EXPECT_EQ(Names().front(), "ROLE_CONTROL_MOVE_START");
    EXPECT_EQ(Names().back(), "ROLE_CONTROL_MOVE_END");
    const host::Notification* last = nullptr;
    for (const host::Notification& n : heard)
        if (n.Name() == "ROLE_CONTROL_MOVE_IN") last = &n;
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->BodyAs<glm::vec2>(), nullptr);
    EXPECT_NEAR(last->BodyAs<glm::vec2>()->x, 56, 1e-4) << "the thumb stops at the stick's inner radius";
    EXPECT_NEAR(last->BodyAs<glm::vec2>()->y, 0, 1e-4);
}

TEST_F(HudRoadTest, TheHudWaitsForTheSceneLoad) {
    EnterTheWorld();
    SceneLoader::instance().isLoadingSene = true;
    for (int i = 0; i < 30; ++i) {
        clock.Advance(0.1);
        Frame();
    }
    EXPECT_EQ(Count("MAIN_UI_READY"), 0) << "no sub-template placed while the scene loads";
    SceneLoader::instance().isLoadingSene = false;
    ASSERT_TRUE(RunUntil([&] { return Count("MAIN_UI_READY") > 0; }));
}

}  // namespace
}  // namespace hud_test
