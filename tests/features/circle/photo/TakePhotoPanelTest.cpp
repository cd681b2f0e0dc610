/*
 * Drives the photo screen through its mediator: notifications open and close it, clicks take shots
 * or change modes, and the results are read from the notifications heard, the waiting tips, the
 * camera and the recorded effect switches. Opening needs only frames, while delayed steps need
 * game time, which Advance moves in tenths of a second, so checks sit a little before and a little
 * after each due time. The camera rig and controller are in place before a test opens the screen.
 * Tests call ClearHeard where only later notifications matter.
 */
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/circle/photo/TakePhotoPanel.h"

#include "camera/CameraController.h"
#include "camera/DepthOfFiled.h"
#include "camera/RotateCamera.h"
#include "core/records/ScenePo.h"
#include "features/circle/photo/PhotoScreenFixture.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/circle/photo/TakePhotoFinish.h"
#include "features/circle/photo/TakePhotoPreEnter.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "host/capture/Capture.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "tests/world/TableScene.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The photo screen over a world camera with its orbit rig and depth of field.
class TakePhotoPanelTest : public photo_test::PhotoScreenTest {
protected:
    void SetUp() override {
        PhotoScreenTest::SetUp();
        facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
        // The feature has to be switched on here, because the mediator opens nothing while it is
        // closed.
        SystemOpenProxy::Current()->updateSystemOpenFromServer(TakePhotoMediator::kPhotoSystem, true);
        controller = &host::GameObject::Create("CameraController").AddComponent<CameraController>();
        host::GameObject& rig = host::GameObject::Create("rotateCamera");
        orbit = &rig.AddComponent<RotateCamera>();
        orbit->_camera = host::Handle<host::Camera>(&rig.AddComponent<host::Camera>());
        controller->rotateCamera = host::Handle<RotateCamera>(orbit);
        host::GameObject& world = host::GameObject::Create("sceneCamera");
        camera = &world.AddComponent<host::Camera>();
        controller->currCamera = host::Handle<host::Camera>(camera);
        dof = &world.AddComponent<DepthOfFiled>();
        // Starts off, so depth of field seen on after an opening was switched on by the opening.
        dof->SetEnabled(false);
        controller->depthOfFiled = host::Handle<DepthOfFiled>(dof);
        mediator = &Add<TakePhotoMediator>();
    }
    void TearDown() override {
        // The current scene is static, so a scene that forbids photos would otherwise block the
        // openings of later tests.
        SceneController::curScenePo.reset();
        PhotoScreenTest::TearDown();
    }
    // Returns null when the opening is refused: Until gives up after 60 frames. The mode travels
    // as a std::int32_t body.
    TakePhotoPanel* Open(std::int32_t mode = TakePhotoPanel::Normal) {
        facade->SendNotification(N::OPEN_TAKE_PHOTOPANEL, mode);
        Until([this] { return mediator->panel(); });
        return mediator->panel();
    }
    // Tells whether the scene camera still draws this layer. Opening the screen takes the bit out
    // of the mask and closing puts it back.
    bool Layer11() const { return (camera->cullingMask & TakePhotoMediator::kLayer11) != 0; }
    std::string LastSwitch() const {
        return controller->effectSwitches.empty() ? "" : controller->effectSwitches.back();
    }
    CameraController* controller = nullptr;
    RotateCamera* orbit = nullptr;
    host::Camera* camera = nullptr;
    DepthOfFiled* dof = nullptr;
    TakePhotoMediator* mediator = nullptr;
};

TEST_F(TakePhotoPanelTest, AClosedFeatureOrAPhotoFreeSceneOpensNothing) {
    SystemOpenProxy::Current()->updateSystemOpenFromServer(TakePhotoMediator::kPhotoSystem, false);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(Tips().empty()) << "no tip for a closed feature";

    SystemOpenProxy::Current()->updateSystemOpenFromServer(TakePhotoMediator::kPhotoSystem, true);
    ScenePo scene;
    // This value is 20 and the later one is 27. Both contain 16, so the refusal comes from the bit
    // of value 4, the only one of the two that 27 lacks.
    scene.funtionClose = 4 | 16;
    SceneController::curScenePo = scene;
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前场景无法使用美拍"});

    scene.funtionClose = 16 | 1 | 2 | 8;
    SceneController::curScenePo = scene;
    EXPECT_NE(Open(), nullptr) << "other bits leave the photo mode open";
}

TEST_F(TakePhotoPanelTest, OpeningBringsTheCameraCloseAndClosingPutsEverythingBack) {
    TakePhotoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(TakePhotoPanel::IsActive);
    EXPECT_TRUE(panel->m_GoPhotoRoot->ActiveSelf());
    EXPECT_FALSE(panel->m_GoPreEnter->ActiveSelf());
    EXPECT_FALSE(Layer11());
    EXPECT_FLOAT_EQ(orbit->targetDistance, 2) << "the near distance";
    EXPECT_FLOAT_EQ(dof->focalDistance, 10);
    EXPECT_EQ(LastSwitch(), "depth-of-field on");
    for (host::Toggle* tab : panel->Tabs()) EXPECT_FALSE(tab->IsOn());

    // The filter and the flag are moved away from their resting values by hand, so the checks
    // after closing show that closing restores them.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Cartoon);
    CharacterMgr::isShowOtherRoles = false;
    panel->m_BtnCloseMain->onClick.Invoke();
    Advance(1);
    EXPECT_EQ(mediator->panel(), nullptr);
    EXPECT_FALSE(TakePhotoPanel::IsActive);
    EXPECT_TRUE(Layer11());
    EXPECT_EQ(LastSwitch(), "depth-of-field off");
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::None);
    EXPECT_TRUE(CharacterMgr::isShowOtherRoles);
    // The first name is the test's own request from Open, which the facade hears too; the second
    // was raised by the closing.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{N::OPEN_TAKE_PHOTOPANEL, N::IS_CLOSE_TAKE_PHOTOPANLE}));

    facade->ClearHeard();
    // This name is not among those the facade was told to hear, so the empty list below speaks
    // only of what the mediator raised in answer.
    facade->SendNotification(N::CLOSE_TAKE_PHTOTPANEL);
    EXPECT_EQ(HeardNames(), std::vector<std::string>{}) << "closing nothing raises nothing";
}

TEST_F(TakePhotoPanelTest, DepthOfFieldOffStartsThePanelWithoutIt) {
    proxy->Setting_VIEW(false);
    // Enabled beforehand, so finding it disabled after the opening shows that the panel turned it
    // off.
    dof->SetEnabled(true);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(dof->IsEnabled());
    EXPECT_EQ(LastSwitch(), "depth-of-field off");
}

TEST_F(TakePhotoPanelTest, TheOtherCharactersFollowTheSettingsAfterASecondAndThenEveryFourSeconds) {
    TableScene scene;
    scene.hero = 1;
    CharacterMgr::getInstance().setScene(&scene);
    Character& other = host::GameObject::Create("other").AddComponent<Character>();
    other.characterVo = std::make_shared<CharacterVo>();
    other.characterVo->id = 2;
    other.characterVo->type = RoleType::MONSTER;
    other.characterVo->batHp = 100;
    scene.addCharacter(other);
    int asked = 0;
    // The scene has one character besides hero 1, and each refresh asks about it once, so the
    // count equals the number of refreshes.
    seams.Set(PhotoSeams::Instance().checkIfFriend, [&asked](std::int64_t) {
        ++asked;
        return false;
    });
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(asked, 1) << "the opening applies the settings";
    EXPECT_FALSE(other.visibel) << "a monster is hidden in photos";
    // Shown again by hand, so that finding it hidden later proves the next refresh did it and not
    // the opening.
    other.setVisibel(true);
    // Time since opening at the checks is 0.9, 1.1, 4.8, 5.2 and 9.2 s, with refreshes due at 1, 5
    // and 9 s. The count therefore reads 1, 2, 2, 3 and 4.
    Advance(0.9f);
    EXPECT_EQ(asked, 1);
    Advance(0.2f);
    EXPECT_EQ(asked, 2) << "1 s after the screen is enabled";
    EXPECT_FALSE(other.visibel);
    Advance(3.7f);
    EXPECT_EQ(asked, 2);
    Advance(0.4f);
    EXPECT_EQ(asked, 3) << "then every 4 s";
    Advance(4);
    EXPECT_EQ(asked, 4);
    mediator->ClosePanel(true);
    EXPECT_TRUE(other.visibel) << "closing gives every character back";
    Advance(1);
    const int closed = asked;
    // Nine seconds span two of the four-second intervals, so a refresh still running would be
    // counted.
    Advance(9);
    EXPECT_EQ(asked, closed) << "no refresh once closed";
    // The manager was given the address of the local scene, so it is reset before that scene goes
    // out of scope.
    CharacterMgr::ResetForTests();
}

TEST_F(TakePhotoPanelTest, AShotHidesTheMainButtonsThenShowsThePreviewAndTheButtons) {
    TakePhotoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    facade->ClearHeard();
    panel->m_BtnPicNow->onClick.Invoke();
    // The capture needs a few frames but no game time: the clock stands still here, so the delays
    // below are measured from the shot.
    Frames(4);
    EXPECT_FALSE(panel->m_GoMain->ActiveSelf());
    ASSERT_EQ(HeardNames(), std::vector<std::string>{N::TAKE_PHOTO_SUCCESS});
    const PhotoTexture shot = *facade->Heard()[0].BodyAs<PhotoTexture>();
    ASSERT_TRUE(shot);
    EXPECT_EQ(panel->Finish().Picture(), shot);
    // The checks fall at 1.9, 2.2 and 3.2 s after the shot, on either side of the preview at 2 s
    // and past the return of the buttons at 3 s.
    Advance(1.9f);
    EXPECT_FALSE(panel->m_GoFinish->ActiveSelf());
    Advance(0.3f);
    EXPECT_TRUE(panel->m_GoFinish->ActiveSelf()) << "the preview at 2 s";
    EXPECT_FALSE(panel->m_GoMain->ActiveSelf());
    Advance(1);
    EXPECT_TRUE(panel->m_GoMain->ActiveSelf()) << "the buttons at 3 s";
    EXPECT_NE(mediator->panel(), nullptr) << "the screen stays open";

    panel->Finish().m_BtnShareC->onClick.Invoke();
    EXPECT_EQ(HeardNames().back(), N::SHARE_TO_CIRCLE);
    panel->Finish().m_Mask->onClick.Invoke();
    EXPECT_FALSE(panel->m_GoFinish->ActiveSelf());
}

TEST_F(TakePhotoPanelTest, AShotWithoutPreviewIsHandedOnOnceAndClosesFar) {
    TakePhotoPanel* panel = Open(TakePhotoPanel::WithoutPreview);
    ASSERT_NE(panel, nullptr);
    facade->ClearHeard();
    panel->m_BtnPicNow->onClick.Invoke();
    Frames(5);
    // Four seconds go past both delays of a normal shot, so the exact list below also rules out a
    // second hand-over of the picture. The panel closes by itself, without a click on its close
    // button.
    Advance(4);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{N::TAKE_PHOTO_SUCCESS, N::IS_CLOSE_TAKE_PHOTOPANLE}));
    EXPECT_EQ(mediator->panel(), nullptr);
    EXPECT_TRUE(Layer11());
}

TEST_F(TakePhotoPanelTest, TheZoomInChoiceLeadsToPhotosOrToTheFashionScreen) {
    facade->SendNotification(N::ON_ZOOMIN_CAMERA);
    Until([this] { return mediator->panel(); });
    TakePhotoPanel* panel = mediator->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_OpenMode, TakePhotoPanel::ZoomIn);
    EXPECT_TRUE(panel->m_GoPreEnter->ActiveSelf());
    EXPECT_FALSE(panel->m_GoPhotoRoot->ActiveSelf());
    facade->ClearHeard();
    facade->SendNotification(N::ON_ZOOMIN_CAMERA);
    // ON_ZOOMIN_CAMERA is not a heard name, so the test's own request does not appear and an empty
    // list means that no opening was raised.
    EXPECT_EQ(HeardNames(), std::vector<std::string>{}) << "no second opening while open";

    panel->PreEnter().m_BtnPhoto->onClick.Invoke();
    EXPECT_FALSE(panel->m_GoPreEnter->ActiveSelf());
    EXPECT_TRUE(panel->m_GoPhotoRoot->ActiveSelf());

    // The disguise is set after the panel is open and still counts, so the state is asked for at
    // the click and not remembered from the opening.
    seams.Set(PhotoSeams::Instance().isCamouflageState, [] { return true; });
    panel->PreEnter().m_BtnWg->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"伪装状态不能执行此操作"});
    EXPECT_NE(mediator->panel(), nullptr) << "a disguised hero keeps the screen";
    panel->m_BtnOpenAction->onClick.Invoke();
    EXPECT_FALSE(panel->m_GoBar->ActiveSelf()) << "nor poses";

    seams.Set(PhotoSeams::Instance().isCamouflageState, [] { return false; });
    panel->PreEnter().m_BtnWg->onClick.Invoke();
    EXPECT_EQ(mediator->panel(), nullptr);
    EXPECT_NE(HeardNames().back(), N::DRESS_VIEW_OPEN);
    // The tenth beyond one second carries the clock past the delay; the check before it shows that
    // the fashion screen is not requested at once.
    Advance(1.1f);
    ASSERT_EQ(HeardNames().back(), N::DRESS_VIEW_OPEN) << "the fashion screen a second later";
    EXPECT_EQ(*facade->Heard().back().BodyAs<std::int32_t>(), 1);

    seams.Set(PhotoSeams::Instance().isDressViewOpen, [] { return true; });
    facade->ClearHeard();
    facade->SendNotification(N::ON_ZOOMIN_CAMERA);
    EXPECT_EQ(HeardNames(), std::vector<std::string>{}) << "nothing over the fashion screen";
}

TEST_F(TakePhotoPanelTest, ASecondOpeningReopensHalfASecondLaterInTheNewMode) {
    ASSERT_NE(Open(), nullptr);
    facade->ClearHeard();
    // Sent directly and not through Open, whose frames would run before the check that the old
    // panel is gone at once. The mode is made a std::int32_t to give the body the type that Open
    // sends.
    facade->SendNotification(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{TakePhotoPanel::WithoutPreview});
    EXPECT_EQ(mediator->panel(), nullptr);
    Advance(0.3f);
    EXPECT_FALSE(TakePhotoPanel::IsActive) << "the old screen gave every character back";
    // Together with the step before, 0.6 s have passed, just beyond the half second. The first
    // check at 0.3 s falls while no panel is open.
    Advance(0.3f);
    Until([this] { return mediator->panel(); });
    ASSERT_NE(mediator->panel(), nullptr);
    EXPECT_EQ(mediator->panel()->m_OpenMode, TakePhotoPanel::WithoutPreview);
    // The first name is the test's own request and the second is the delayed reopening.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{N::OPEN_TAKE_PHOTOPANEL, N::OPEN_TAKE_PHOTOPANEL}))
        << "no close is raised on the way";
}

TEST_F(TakePhotoPanelTest, TheMainButtonsTipAndOpenTheSettings) {
    TakePhotoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    facade->ClearHeard();
    panel->m_BtnOpenWeather->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"暂未开启"});
    panel->m_BtnSetting->onClick.Invoke();
    EXPECT_EQ(HeardNames(), std::vector<std::string>{N::OPEN_TAKE_PHOTOSETTING_PANEL});
    // The decoration button shows the same bar that the pose button leaves hidden for a disguised
    // hero.
    panel->m_BtnOpenDecorate->onClick.Invoke();
    EXPECT_TRUE(panel->m_GoBar->ActiveSelf());
}

}  // namespace
