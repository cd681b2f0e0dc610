/*
 * Builds and runs a small stage with a camera, a flight path, an effect and a posed copy of the
 * hero. Bind finds or makes the parts once, and the camera and effect methods call it first, so
 * they work in any order. The hero copy arrives in steps: CreateHero makes it, Pose waits for its
 * animator controller, and Place puts it under the stage. GetCameraPathCanWu runs the whole
 * sequence for one item, and OnFinishCPA_1 ends it with a notification and the stage's
 * destruction. Callbacks hold handles, because the stage may be gone before they run.
 */
#include "features/companions/island/canwu/CameraPath_CanWu.h"

#include <memory>
#include <string>

#include "assets/ResourcesMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewClanType.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/ModelTemplate.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/util/Util_ZAD.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// A stage made without its template flies once round the hero at the first view's height.
constexpr double kFlightSeconds = 3;

// Reuses a child of that name if there is one, so a template's own parts are kept and only the
// missing ones are made.
host::GameObject& Part(host::GameObject& stage, const char* name) {
    if (host::GameObject* found = stage.FindChild(std::string(name))) return *found;
    return host::GameObject::Create(name, &stage);
}

}  // namespace

CameraPath_CanWu& CameraPath_CanWu::On(host::GameObject& stage) {
    // Calling this again on the same object returns the same component, and Bind does nothing the
    // second time.
    CameraPath_CanWu& path = stage.GetOrAddComponent<CameraPath_CanWu>();
    path.Bind();
    return path;
}

void CameraPath_CanWu::Bind() {
    if (!bound_.First()) return;
    host::GameObject& stage = GetGameObject();
    host::GameObject& camera = Part(stage, "Camera");
    mCamera = &camera.GetOrAddComponent<host::Camera>();
    host::GameObject& flight = Part(stage, "CPA_1");
    host::CameraPathAnimator* animator = flight.GetComponent<host::CameraPathAnimator>();
    // A flight that came with the template keeps its own duration and points; only its follower is
    // set below.
    if (!animator) {
        animator = &flight.AddComponent<host::CameraPathAnimator>();
        animator->duration = kFlightSeconds;
        // A closed square around the stage's origin. With Pos_Camera at (0, 1.6, 4) the points are
        // (0, 1.6, 4), (4, 1.6, 0), (0, 1.6, -4), (-4, 1.6, 0) and the first again, all at the
        // same height.
        animator->points = {Pos_Camera,
                            {Pos_Camera.z, Pos_Camera.y, 0},
                            {0, Pos_Camera.y, -Pos_Camera.z},
                            {-Pos_Camera.z, Pos_Camera.y, 0},
                            Pos_Camera};
    }
    animator->SetFollower(&camera.GetTransform());
    CPA_1 = animator;
    GO_Effect = &Part(stage, "GO_Effect");
}

CameraPath_CanWu& CameraPath_CanWu::Instantiate() {
    host::GameObject* stage = nullptr;
    if (const auto made = host::Resources::Instance().LoadTemplate(kTemplatePath))
        stage = &made->Instantiate(nullptr);
    // If the template does not load, a bare object takes its place and On adds the parts to it.
    if (!stage) stage = &host::GameObject::Create(kObjectName);
    stage->SetName(kObjectName);
    return On(*stage);
}

void CameraPath_CanWu::Show() {
    // The opening state: a new hero copy, the first view, every layer drawn and the effect hidden.
    // Each call makes another copy.
    CreateHero();
    SetCamera();
    DisableEffect();
}

void CameraPath_CanWu::CreateHero() {
    const SceneController* controller = SceneController::instance();
    const Hero* hero = controller ? controller->hero() : nullptr;
    // Without a hero the stage still works, only with no figure on it.
    if (!hero || !hero->characterVo) {
        Util_ZAD::LogZad("参悟：场景中没有主角，不复制主角模型");
        return;
    }
    // The copy has a record of its own, so that nothing it does to it reaches the hero's.
    auto record = std::make_shared<CharacterVo>(*hero->characterVo);
    // The model may be ready after the stage has been destroyed; the handle then yields null and
    // the callback does nothing.
    host::Handle<CameraPath_CanWu> self(this);
    Hero* copy =
        SceneObjectFactory::createHero(record, glm::vec3(0), glm::vec3(0), false, [self](Hero& made) {
            if (CameraPath_CanWu* stage = self.Get()) stage->Pose(made);
        });
    if (!copy) return;
    // Not the player: it neither acts nor answers as the hero.
    copy->SetEnabled(false);
    // go refers to the newest copy only, while copies_ keeps them all so that OnDestroy can remove
    // each one.
    go = &copy->GetGameObject();
    copies_.push_back(go);
}

// The copy's model is in: it animates unseen, and takes its place once its clan's controller has
// come.
void CameraPath_CanWu::Pose(Hero& copy) {
    host::Handle<host::Animator> animator(copy.GetGameObject().GetComponentInChildren<host::Animator>(true));
    // With no animator the copy is neither posed nor placed; it stays in copies_ and goes with the
    // stage.
    if (!animator) {
        Util_ZAD::LogZad("物体没有状态机！");
        return;
    }
    animator->cullingMode = host::Animator::CullingMode::AlwaysAnimate;
    // Clan 0 stands in when the copy has no record, so the controller lookup still gets a value.
    const std::int32_t clan = copy.characterVo ? copy.characterVo->clanId : 0;
    host::Handle<CameraPath_CanWu> self(this);
    // The stage, the copy and its animator can each disappear while the controller loads, so each
    // has its own handle and is checked in the callback.
    host::Handle<host::GameObject> made(&copy.GetGameObject());
    ResourcesMgr::getInstance().getTemplateAsync(
        NewClanType::GetClanAnimatorId(clan),
        [self, made, animator](AssetObject asset) {
            CameraPath_CanWu* stage = self.Get();
            if (!asset || !stage || !made || !animator) return;
            std::string error;
            // If the override does not parse, or the animator has no controller to override, the
            // copy keeps what it has and is still placed and posed.
            if (const auto clips = host::ModelTemplate::ParseOverride(asset->text, error);
                clips && animator->RuntimeController())
                animator->SetRuntimeController(
                    host::MakeOverrideController(*animator->RuntimeController(), clips->name, clips->clips));
            stage->Place(*made);
            // Set after the possible controller change, so it applies to the controller the copy
            // ends up with.
            animator->SetInteger("MoveSubType", 5);
        },
        AssetType::AnimatorOverrideController, true, true);
}

void CameraPath_CanWu::Place(host::GameObject& copy) {
    // The parent comes first, because the position, angles and scale that follow are relative to
    // the stage.
    copy.SetParent(&GetGameObject(), false);
    host::Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(Pos_Hero);
    transform.SetLocalEulerAngles(Rotation_Hero);
    transform.SetLocalScale(glm::vec3(Scale_Hero));
}

void CameraPath_CanWu::SetCamera() {
    // Makes sure the camera is known even if the component was added without On; later calls cost
    // only the guard check.
    Bind();
    if (host::Camera* camera = mCamera.Get()) {
        camera->GetTransform().SetLocalPosition(Pos_Camera);
        camera->GetTransform().SetLocalEulerAngles(Rotation_Camera);
    }
}

void CameraPath_CanWu::SetCameraPos_2() {
    Bind();
    if (host::Camera* camera = mCamera.Get()) {
        camera->GetTransform().SetLocalPosition(Pos_Camera_02);
        camera->GetTransform().SetLocalEulerAngles(Rotation_Camera_02);
    }
}

void CameraPath_CanWu::DisableEffect() {
    Bind();
    // Does more than hide the effect: it also brings back every layer, undoing SetCameraCharactor
    // or SetCameraNothing.
    if (host::Camera* camera = mCamera.Get()) camera->cullingMask = kEveryLayer;
    if (host::GameObject* effect = GO_Effect.Get()) effect->SetActive(false);
}

void CameraPath_CanWu::SetCameraCharactor() {
    Bind();
    if (host::Camera* camera = mCamera.Get()) camera->cullingMask = kCharacterLayer;
}

void CameraPath_CanWu::ShowEffect() {
    Bind();
    // Leaves the culling mask as it is, so whether the effect is seen depends on the mask set
    // before.
    if (host::GameObject* effect = GO_Effect.Get()) effect->SetActive(true);
}

void CameraPath_CanWu::SetCameraNothing() {
    Bind();
    if (host::Camera* camera = mCamera.Get()) camera->cullingMask = kNothing;
}

CameraPath_CanWu& CameraPath_CanWu::GetCameraPathCanWu(std::int32_t itemId, std::int32_t itemIndex) {
    CameraPath_CanWu& stage = Instantiate();
    host::Handle<CameraPath_CanWu> self(&stage);
    // The listener is attached before Play, so the end of the flight cannot be missed. It holds a
    // handle, not a reference, in case the stage goes first.
    if (host::CameraPathAnimator* flight = stage.CPA_1.Get())
        flight->SetListener([self](const std::string&) {
            if (CameraPath_CanWu* live = self.Get()) live->OnFinishCPA_1();
        });
    stage.CreateHero();
    // Only the character layer is drawn, so the flight shows the hero copy without the surrounding
    // scene.
    stage.SetCameraCharactor();
    if (host::CameraPathAnimator* flight = stage.CPA_1.Get()) flight->Play();
    stage.itemId = itemId;
    stage.itemIndex = itemIndex;
    host::UserLines::Say("companions: the comprehension flight of item " + std::to_string(itemId) +
                         " begins");
    return stage;
}

void CameraPath_CanWu::OnFinishCPA_1() {
    host::UserLines::Say("companions: the comprehension flight of item " + std::to_string(itemId) + " ends");
    // Sent before the destruction, while the item's fields can still be read. The list holds the
    // item id first and the index second.
    NotifyFacade(NotificationConstant::KNIGHTISLAND_CANWU_FINISHCAMEARPATH,
                 std::vector<std::int32_t>{itemId, itemIndex});
    host::Engine::Destroy(GetGameObject());
}

// A copy whose model or controller never came was never put under the stage: it goes with the
// stage all the same, so no unposed hero is left standing at the origin.
void CameraPath_CanWu::OnDestroy() {
    // Copies already destroyed read as null and are skipped.
    for (const host::Handle<host::GameObject>& copy : copies_)
        if (host::GameObject* made = copy.Get()) host::Engine::Destroy(*made);
    copies_.clear();
}
