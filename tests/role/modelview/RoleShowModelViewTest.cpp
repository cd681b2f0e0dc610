/*
 * Tests the model viewer, which loads a role or companion model and shows it through a camera of
 * its own in a picture on the screen. The fixture replaces the model, skin, animator and weapon
 * sources with ones that answer some frames later, so a test can act while a load is on its way.
 * Frame drives everything: it steps the engine, then delivers the loads that are due. Tests read
 * the result from the viewer, from the recorded requests and from the count of built objects still
 * standing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/seam/SeamOverride.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/LodGroup.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/UiDriver.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/previewbuilders/PreviewSeams.h"

namespace {

using host::GameObject;

// The object factory of the preview sources, answering each load a set number of frames later,
// as bundles do.
class ModelViewerTest : public ::testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        TestReset::All();
        host::Layers::ResetForTests();
        // The engine comes after the reset, which clears process-wide state, and before the first
        // GameObject.
        engine = std::make_unique<host::Engine>(clock);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<host::RectTransform>();
        canvasObject.AddComponent<host::Canvas>();
        canvas = &canvasObject;
        PreviewSeams& sources = PreviewSeams::Instance();
        seams.Set(sources.createUIRoleByVariable,
                  [this](ModelVariable mv, std::function<void(ModelVariable)> done) {
                      // The request is copied into the delayed action, which is mutable because it
                      // fills in the model before handing the copy back.
                      Later(modelDelay, [this, mv, done]() mutable {
                          GameObject& model = GameObject::Create("Model_" + std::to_string(mv.ModelAvatar));
                          model.AddComponent<host::Animator>();
                          // The level-of-detail group is there so that a test can see the viewer
                          // remove it, and the Bone child so that a weapon has something to hang
                          // on.
                          model.AddComponent<host::LodGroup>();
                          GameObject::Create("Bone", &model);
                          built.push_back(&model);
                          mv.Model = &model;
                          done(mv);
                      });
                  });
        seams.Set(sources.GetSkinTexture,
                  [this](int dress, int face, GameObject& model, PreviewSeams::ModelArrived done) {
                      // Recorded when asked, not when delivered, so the list shows which models
                      // the viewer tried to dress.
                      skins.push_back({dress, face});
                      // A handle instead of a reference: if the model is destroyed during the
                      // wait, the handle turns empty and the answer is dropped.
                      host::Handle<GameObject> kept(model);
                      Later(skinDelay, [kept, done] {
                          if (kept && done) done(*kept);
                      });
                  });
        seams.Set(sources.loadAnimatorAsync, [this](const std::string& name, auto done) {
            controllers.push_back(name);
            Later(animatorDelay, [done] { done(std::make_shared<host::AnimatorController>()); });
        });
        // Companions come with an animator but without a level-of-detail group or a bone.
        seams.Set(sources.createUITovan, [this](int modelId, PreviewSeams::ModelArrived done) {
            Later(modelDelay, [this, modelId, done] {
                GameObject& model = GameObject::Create("Tovan_" + std::to_string(modelId));
                model.AddComponent<host::Animator>();
                built.push_back(&model);
                done(model);
            });
        });
        seams.Set(sources.getResourcePo, [](int id) -> std::optional<PreviewSeams::Resource> {
            // Only kWeapon is known. Its resource names "Bone" as the attachment point, which
            // matches the child given to each role model.
            if (id != kWeapon) return std::nullopt;
            return PreviewSeams::Resource{id, "9001", "Bone", ""};
        });
        seams.Set(sources.createWeapon, [this](int id, int slot, auto done) {
            Later(weaponDelay, [this, id, slot, done] {
                // The weapon starts without a parent, on no special layer; hanging it up and
                // layering it is left to the viewer. It counts in built, so an abandoned one shows
                // up in Standing.
                GameObject& weapon = GameObject::Create("Weapon_" + std::to_string(id));
                built.push_back(&weapon);
                done(weapon, slot);
            });
        });
        Screen();
    }
    void TearDown() override {
        // The engine goes first, while the process state its objects may use is still there.
        engine.reset();
        TestReset::All();
        host::Layers::ResetForTests();
    }

    // A screen carrying the viewer, its picture sized to be dragged on.
    void Screen() {
        GameObject& screen = GameObject::Create("Screen", canvas);
        screen.AddComponent<host::RectTransform>().SetSizeDelta({400, 400});
        viewer = &screen.AddComponent<RoleShowModelView>();
        viewer->InitPanel();
        viewer->modelRawImage->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(
            {300, 300});
    }
    void Later(int frames, std::function<void()> action) { pending.push_back({frames, std::move(action)}); }
    // One thirtieth of a second. Loads are delivered after the engine's step, so what they cause
    // in the scene meets its first step in the next frame.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine->Step();
        // Due actions are taken out before any runs, since an action may call Later and grow
        // pending, which would invalidate the iterator. A load asked for by an action therefore
        // starts counting in the next frame: a model at frame 3 with a skin delay of 2 is dressed
        // at frame 5.
        std::vector<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (--it->frames <= 0) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (Pending& p : due) p.action();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The values return in the checks: career 3 as controller "SelectRole_3", dress 7 and face 2
    // as the skin request {7, 2}.
    static ModelVariable Player(int avatar) {
        ModelVariable mv;
        mv.ModelAvatar = avatar;
        mv.CareerId = 3;
        mv.bodyDressId = 7;
        mv.faceDressId = 2;
        return mv;
    }
    bool ImageShown() const { return viewer->modelRawImage->GetGameObject().ActiveSelf(); }
    // Models built by the factory still standing in the scene.
    int Standing() const {
        // An object already marked for destruction counts as gone, even before the engine has
        // removed it.
        int n = 0;
        for (const auto& model : built)
            if (model && !model->IsDestroyRequested()) ++n;
        return n;
    }

    static constexpr int kWeapon = 500;
    struct Pending {
        int frames;
        std::function<void()> action;
    };
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    GameObject* canvas = nullptr;
    // A handle, so it turns empty when a test destroys the screen; Screen then points it at a new
    // viewer.
    host::Handle<RoleShowModelView> viewer;
    std::vector<Pending> pending;
    std::vector<host::Handle<GameObject>> built;
    std::vector<std::pair<int, int>> skins;
    std::vector<std::string> controllers;
    // With these delays a dressed model with a weapon arrives at frame 3, its skin at 5, its
    // animator at 6 and its weapon at 7. Several tests count frames by this schedule.
    int modelDelay = 3;
    int skinDelay = 2;
    int weaponDelay = 2;
    int animatorDelay = 1;
};

TEST_F(ModelViewerTest, TheStageCameraDrawsOnlyTheViewersLayerIntoThePicture) {
    host::Camera& camera = *viewer->modelCamera;
    const int layer = host::Layers::NameToLayer(RoleShowModelView::kLayer);
    // A layer that is not found must stop the test here, because shifting by a negative number is
    // undefined.
    ASSERT_GE(layer, 0);
    // Equality, not just a set bit: any further layer in the mask would put other objects into the
    // picture.
    EXPECT_EQ(camera.cullingMask, 1u << layer);
    EXPECT_TRUE(camera.Renders(layer));
    EXPECT_FALSE(camera.Renders(0));
    ASSERT_NE(camera.targetTexture, nullptr);
    EXPECT_EQ(viewer->modelRawImage->renderTarget, camera.targetTexture);
    EXPECT_FALSE(ImageShown()) << "hidden until a model stands";
}

TEST_F(ModelViewerTest, InitialisingTwiceLeavesOneSetOfHooksAndDropsTheShadow) {
    GameObject::Create(RoleShowModelView::kShadows, viewer->modelObj.Get());
    // SetUp has already initialised the panel once, so this is the second time. The frame after it
    // lets the engine carry out the removal of the shadow.
    viewer->InitPanel();
    Frame();
    EXPECT_EQ(viewer->modelObj->FindChild(RoleShowModelView::kShadows), nullptr);
    auto& trigger = *viewer->modelRawImage->GetGameObject().GetComponent<host::EventTrigger>();
    using Kind = host::EventTrigger::EventTriggerType;
    // Three and not six: the second initialisation must not add its hooks to those of the first.
    ASSERT_EQ(trigger.triggers.size(), 3u);
    EXPECT_EQ(trigger.triggers[0].eventID, Kind::Drag);
    EXPECT_EQ(trigger.triggers[1].eventID, Kind::PointerDown);
    EXPECT_EQ(trigger.triggers[2].eventID, Kind::PointerUp);
}

TEST_F(ModelViewerTest, APlayerModelIsSkinnedAnimatedPlacedAndLayered) {
    seams.Set(PreviewSeams::Instance().heroLocalPosition,
              [] { return std::optional<glm::vec3>(glm::vec3(4, 0, 5)); });
    seams.Set(PreviewSeams::Instance().currentCameraYaw, [] { return std::optional<float>(30.0f); });
    ModelVariable mv = Player(1001);
    mv.WeaponAvatar = kWeapon;
    viewer->showRoleModal(mv);
    Frames(3);
    ASSERT_NE(viewer->RoleModel(), nullptr);
    // The model is in place at frame 3, but the picture stays hidden until the skin arrives at
    // frame 5, so no undressed model is seen.
    EXPECT_FALSE(ImageShown()) << "waiting for the skin";
    Frames(2);
    EXPECT_TRUE(ImageShown());
    GameObject& model = *viewer->RoleModel();
    EXPECT_EQ(model.GetTransform().Parent(), &viewer->modelObj->GetTransform());
    EXPECT_EQ(skins, (std::vector<std::pair<int, int>>{{7, 2}}));
    EXPECT_EQ(controllers, std::vector<std::string>{"SelectRole_3"});
    EXPECT_EQ(viewer->modelObj->GetTransform().LocalPosition(), glm::vec3(4, 0, 5));
    // The stage turns to the camera's yaw plus half a turn: 30 + 180 = 210.
    EXPECT_NEAR(viewer->modelObj->GetTransform().EulerAngles().y, 210, 1e-3);
    const int layer = host::Layers::NameToLayer(RoleShowModelView::kLayer);
    EXPECT_EQ(model.Layer(), layer);
    // Reaches frame 7, when the weapon asked for at frame 5 arrives. The model was put on the
    // layer before that, so the weapon needs its own step.
    Frames(2);
    EXPECT_EQ(model.GetComponent<host::LodGroup>(), nullptr) << "the level of detail is fixed";
    GameObject* weapon = model.FindChild("Bone/Weapon_500");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Layer(), layer) << "the weapon joins the layer when it comes";
}

TEST_F(ModelViewerTest, ThePlainModelGetsNoDressNorCareerAnimatorButIsPlacedLikeAnyOther) {
    viewer->showRoleModal(Player(RoleShowModelView::kPlainModel));
    Frames(3);
    // Without a skin to wait for, the picture is shown as soon as the model arrives at frame 3.
    EXPECT_TRUE(skins.empty());
    EXPECT_TRUE(controllers.empty());
    EXPECT_TRUE(ImageShown());
    EXPECT_EQ(viewer->RoleModel()->Layer(), host::Layers::NameToLayer(RoleShowModelView::kLayer));
}

TEST_F(ModelViewerTest, WithoutAHeroOrACameraTheStageKeepsItsPlaceAndTurn) {
    // Values that differ from any default, so that a stage left alone can be told from one that
    // was reset.
    viewer->modelObj->GetTransform().SetLocalPosition({1, 2, 3});
    viewer->modelObj->GetTransform().SetEulerAngles({0, 45, 0});
    seams.Set(PreviewSeams::Instance().heroLocalPosition, [] { return std::optional<glm::vec3>(); });
    ModelVariable mv = Player(RoleShowModelView::kPlainModel);
    mv.rotation = 180;
    viewer->showRoleModal(mv);
    Frames(3);
    EXPECT_EQ(viewer->modelObj->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(viewer->modelObj->GetTransform().EulerAngles().y, 45, 1e-3);
    // The requested rotation turns the model inside the stage, not the stage itself, which keeps
    // its 45 degrees.
    EXPECT_NEAR(viewer->RoleModel()->GetTransform().LocalEulerAngles().y, 180, 1e-3);
}

TEST_F(ModelViewerTest, TheMirrorDelayShowsThePictureFortyFramesAfterPlacement) {
    struct Case {
        bool mirror;
        int framesAfterPlacement;
        bool shown;
    };
    const Case cases[] = {{false, 0, true}, {true, 0, false}, {true, 39, false}, {true, 40, true}};
    for (const Case& c : cases) {
        ModelVariable mv = Player(RoleShowModelView::kPlainModel);
        mv.ShowMirror = c.mirror;
        viewer->showRoleModal(mv);
        // The plain model arrives on the third frame, so the frames counted after this start at
        // its placement.
        Frames(3);
        ASSERT_NE(viewer->RoleModel(), nullptr);
        // The edge is exact: still hidden after 39 frames, shown after 40. Each new request hides
        // the picture again, so the first case's shown picture does not leak into the second.
        Frames(c.framesAfterPlacement);
        EXPECT_EQ(ImageShown(), c.shown) << "mirror " << c.mirror << " after " << c.framesAfterPlacement;
    }
}

TEST_F(ModelViewerTest, DraggingRightTurnsTheModelTheOtherWayOneDegreeAPixel) {
    const std::string path = "Canvas/Screen/ModelRawImage";
    host::PointerEventData drag;
    drag.delta = {30, 0};
    // A drag with no model loaded must pass without effect; the turn below starts from zero.
    viewer->OnDragToRat(drag);
    viewer->showRoleModal(Player(RoleShowModelView::kPlainModel));
    Frames(3);
    GameObject& model = *viewer->RoleModel();
    ASSERT_TRUE(host::UiDriver::Drag(path, {30, 12}).reached);
    // 30 pixels to the right give -30 degrees, read back as 330. The 12 pixels upward must not
    // tilt the model, so x stays 0.
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 330, 1e-3) << "-30 degrees, the rise ignored";
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().x, 0, 1e-3);
}

TEST_F(ModelViewerTest, AnOlderLoadArrivingLastIsDroppedForTheNewerModel) {
    // Delays are read when a load is asked for, so changing the field between the two requests
    // makes the second overtake the first: 1002 arrives at frame 3, 1001 only at frame 10.
    modelDelay = 10;
    viewer->showRoleModal(Player(1001));
    Frame();
    modelDelay = 2;
    viewer->showRoleModal(Player(1002));
    // Twelve frames cover both arrivals and the skin of the newer model.
    Frames(12);
    ASSERT_NE(viewer->RoleModel(), nullptr);
    EXPECT_EQ(viewer->RoleModel()->Name(), "Model_1002");
    Frame();
    EXPECT_EQ(Standing(), 1) << "the older instance is destroyed";
    EXPECT_EQ(skins.size(), 1u) << "the dropped one is not dressed";
}

TEST_F(ModelViewerTest, ALoadEndingAfterTheScreenWentIsDroppedAndItsInstanceDestroyed) {
    // Which load is still on its way when the screen goes: the model, its skin, its weapon or its
    // animator (both asked once the skin is on, at frame 5).
    struct Case {
        const char* what;
        int framesBeforeDestroy;
        int animatorDelay;
    };
    // Each screen goes just before its load is due: the model at 3, the skin at 5, the weapon at
    // 7. The last case delays the animator to frame 9, so it arrives after the weapon.
    const Case cases[] = {{"model", 1, 1}, {"skin", 4, 1}, {"weapon", 5, 1}, {"animator", 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animatorDelay = c.animatorDelay;
        ModelVariable mv = Player(1001);
        mv.WeaponAvatar = kWeapon;
        viewer->showRoleModal(mv);
        Frames(c.framesBeforeDestroy);
        host::Engine::Destroy(viewer->GetGameObject());
        // Six more frames reach at least frame 7, and frame 11 in the slowest case, so every load
        // already asked for has been delivered, as the check of pending confirms.
        Frames(6);
        EXPECT_FALSE(viewer);
        EXPECT_EQ(Standing(), 0);
        EXPECT_TRUE(pending.empty());
        // The old viewer is gone, so the next case needs a new screen under the same canvas.
        Screen();
    }
}

TEST_F(ModelViewerTest, ACompanionModelIdlesAndKeepsTheEmptyStageShownWhileLoading) {
    viewer->showRoleModal(Player(RoleShowModelView::kPlainModel));
    Frames(3);
    ASSERT_TRUE(ImageShown());
    viewer->showTovanModal(3100, 0, false, false);
    Frame();
    // The earlier model is dropped as soon as the companion is asked for, not when it arrives.
    EXPECT_EQ(viewer->RoleModel(), nullptr);
    EXPECT_TRUE(ImageShown()) << "a companion load does not hide the picture";
    Frames(3);
    ASSERT_NE(viewer->RoleModel(), nullptr);
    EXPECT_NEAR(viewer->RoleModel()->GetTransform().EulerAngles().y, 180, 1e-3);
    // A companion gets its own camera position on the stage, set by the viewer when it shows one.
    EXPECT_EQ(viewer->modelCamera->GetTransform().LocalPosition(), glm::vec3(0, 1, -2.399f));
    ASSERT_NE(viewer->Ani(), nullptr);
    EXPECT_TRUE(viewer->Ani()->GetBool("Idle2"));
}

}  // namespace
