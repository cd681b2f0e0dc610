/*
 * Shows a 3D model inside the UI by placing it on a stage, filming it with a dedicated camera and
 * putting the camera's render texture on a raw image. InitPanel builds this rig and must run
 * before a model is shown. Role models pass through building, optional skinning, placement and
 * weapon binding, while showTovanModal takes a shorter path without a skin. Since these steps may
 * finish late, each show call takes a new request_ number, and callbacks carrying an older one
 * drop their model. Update reveals delayed pictures, and dragging turns the model.
 */
#include "role/modelview/RoleShowModelView.h"

#include <string>
#include <utility>

#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/scene/Engine.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/util/Util_ZAD.h"

namespace {

constexpr const char* kControllerPrefix = "SelectRole_";

// Reuses a child of that name, so a prepared layout is kept and a repeated InitPanel adds no
// second copy.
host::GameObject& ChildOrNew(host::GameObject& parent, const char* name) {
    if (host::GameObject* found = parent.FindChild(name)) return *found;
    return host::GameObject::Create(name, &parent);
}

// A model still standing: neither destroyed nor waiting for the end of the frame to go.
bool Standing(const host::Handle<host::GameObject>& model) { return model && !model->IsDestroyRequested(); }

void DestroyIfStanding(const host::Handle<host::GameObject>& model) {
    if (Standing(model)) host::Engine::Destroy(*model);
}

}  // namespace

int RoleShowModelView::Layer() {
    int layer = host::Layers::NameToLayer(kLayer);
    // The name is defined only if the default slot is still unnamed; if another name holds it, the
    // result stays negative.
    if (layer < 0 && host::Layers::LayerToName(kDefaultLayer).empty()) {
        host::Layers::Define(kDefaultLayer, kLayer);
        layer = kDefaultLayer;
    }
    return layer;
}

void RoleShowModelView::InitPanel() {
    host::GameObject& self = GetGameObject();
    host::GameObject& stage = ChildOrNew(self, kStage);
    modelObj = &stage;
    host::GameObject& cameraObject = ChildOrNew(stage, kCamera);
    modelCamera = &cameraObject.GetOrAddComponent<host::Camera>();
    host::GameObject& imageObject = ChildOrNew(self, kRawImage);
    if (!imageObject.GetComponent<host::RawImage>()) host::Template::AddWidget(imageObject, "RawImage");
    modelRawImage = &imageObject.GetOrAddComponent<host::RawImage>();
    if (host::GameObject* shadows = stage.FindChild(kShadows)) host::Engine::Destroy(*shadows);

    // The picture is the stage camera's: it draws only the viewer's layer into its target.
    Layer();
    host::Camera& camera = *modelCamera;
    // A target already set on the camera is used as it is. Only one taken from the pool here is
    // remembered in ownTarget_, and only that one is given back in OnDestroy.
    if (!camera.targetTexture) {
        ownTarget_ = &host::RenderTexturePool::Instance().GetTemporary(kTargetSize, kTargetSize, 24);
        camera.targetTexture = ownTarget_;
    }
    camera.cullingMask = host::Layers::GetMask({kLayer});
    modelRawImage->renderTarget = camera.targetTexture;
    hideModelRawImage();

    auto& trigger = imageObject.GetOrAddComponent<host::EventTrigger>();
    // Cleared so that a second InitPanel does not run each drag handler twice.
    trigger.triggers.clear();
    // The triggers keep a handle, so an event that arrives after the viewer is gone is ignored.
    host::Handle<RoleShowModelView> viewer(this);
    auto hook = [viewer](void (RoleShowModelView::*handler)(host::PointerEventData&)) {
        return [viewer, handler](host::PointerEventData& data) {
            if (RoleShowModelView* live = viewer.Get()) (live->*handler)(data);
        };
    };
    using Kind = host::EventTrigger::EventTriggerType;
    trigger.triggers.push_back({Kind::Drag, hook(&RoleShowModelView::OnDragToRat)});
    trigger.triggers.push_back({Kind::PointerDown, hook(&RoleShowModelView::OnDragToRatStart)});
    trigger.triggers.push_back({Kind::PointerUp, hook(&RoleShowModelView::OnDragToRatEnd)});
}

void RoleShowModelView::hideModelRawImage() { ShowImage(false); }

void RoleShowModelView::ShowImage(bool on) {
    if (host::RawImage* image = modelRawImage.Get()) image->GetGameObject().SetActive(on);
}

void RoleShowModelView::WaitAndShowMirror() { ShowImage(true); }

// The animator counts only while its model stands, so nobody drives one that is about to be
// destroyed.
host::Animator* RoleShowModelView::Ani() const { return Standing(_roleModel) ? ani.Get() : nullptr; }

void RoleShowModelView::DestroyRoleModel() {
    DestroyIfStanding(_roleModel);
    _roleModel.Reset();
    ani.Reset();
}

void RoleShowModelView::showRoleModal(ModelVariable mv) {
    DestroyRoleModel();
    hideModelRawImage();
    // Makes every earlier build, skin or weapon callback stale, as each compares its own number
    // with request_.
    const std::uint64_t request = ++request_;
    auto& build = PreviewSeams::Instance().createUIRoleByVariable;
    host::Handle<RoleShowModelView> viewer(this);
    build(std::move(mv), [viewer, request](ModelVariable built) {
        RoleShowModelView* live = viewer.Get();
        if (!live || live->IsDestroyRequested() || request != live->request_) {
            // A late model has no other owner, so it is destroyed here instead of being left in
            // the scene.
            DestroyIfStanding(built.Model);
            return;
        }
        live->TheCallBack(std::move(built), request);
    });
}

void RoleShowModelView::TheCallBack(ModelVariable mv, std::uint64_t request) {
    DestroyRoleModel();
    // The build may deliver no model, or one already on its way out; the viewer then stays empty.
    if (!Standing(mv.Model)) return;
    _roleModel = mv.Model;
    auto& skin = PreviewSeams::Instance().GetSkinTexture;
    // Three routes: a plain model is placed without a controller, a model with no skin source gets
    // its controller at once, and the others wait for the skin.
    if (mv.ModelAvatar == kPlainModel || !skin.Filled()) {
        if (mv.ModelAvatar == kPlainModel)
            CreateModal(*mv.Model, mv, request);
        else
            createModalAndbindAnimationController(mv, request);
        return;
    }
    host::Handle<RoleShowModelView> viewer(this);
    host::GameObject& model = *mv.Model;
    // mv is captured by value because the skin may arrive after this call has returned.
    skin(mv.bodyDressId, mv.faceDressId, model, [viewer, request, mv](host::GameObject&) {
        RoleShowModelView* live = viewer.Get();
        // The model waits at the origin until it is placed: nothing else takes it down.
        if (!live || live->IsDestroyRequested() || request != live->request_ ||
            live->_roleModel.Get() != mv.Model.Get()) {
            DestroyIfStanding(mv.Model);
            return;
        }
        live->createModalAndbindAnimationController(mv, request);
    });
}

void RoleShowModelView::createModalAndbindAnimationController(const ModelVariable& mv,
                                                              std::uint64_t request) {
    // The model may have been destroyed while its skin was loading.
    if (!Standing(mv.Model)) return;
    host::GameObject& model = *mv.Model;
    CreateModal(model, mv, request);
    // The controller name is the prefix plus the career, for example "SelectRole_3" for CareerId
    // 3.
    Util_ZAD::bindAnimationController(model, kControllerPrefix + std::to_string(mv.CareerId), {});
}

void RoleShowModelView::CreateModal(host::GameObject& model, const ModelVariable& mv, std::uint64_t request) {
    host::Handle<RoleShowModelView> viewer(this);
    // The weapon may be attached after the layer is set below. addWeaponSuc then sets the layer
    // again, because the camera draws nothing outside kLayer.
    Util_ZAD::bindWeapon(model, mv.WeaponAvatar, [viewer, request] {
        RoleShowModelView* live = viewer.Get();
        if (live && request == live->request_) live->addWeaponSuc();
    });
    host::GameObject* stage = modelObj.Get();
    if (stage) model.SetParent(stage, true);
    PreviewSeams& sources = PreviewSeams::Instance();
    if (stage) {
        // Without a hero or a camera the stage keeps its place or its turn.
        if (auto at = sources.heroLocalPosition()) stage->GetTransform().SetLocalPosition(*at);
        // Half a turn is added to the scene camera's yaw, so a yaw of 30 turns the stage to 210
        // degrees.
        if (mv.setParentRotation)
            if (auto yaw = sources.currentCameraYaw())
                stage->GetTransform().SetEulerAngles(glm::vec3(0, *yaw + 180.0f, 0));
    }
    host::Transform& transform = model.GetTransform();
    // Set after the parenting, so position, turn and scale are relative to the stage and whatever
    // the model had before is overwritten.
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalEulerAngles(glm::vec3(0, mv.rotation, 0));
    transform.SetLocalScale(glm::vec3(1));
    Layer();
    Util_ZAD::SetGOLayer(model, kLayer);
    // With a mirror the picture stays off until Update has counted the frames down; otherwise it
    // appears now.
    if (mv.ShowMirror)
        _showModelCount = kMirrorFrames;
    else
        ShowImage(true);
    // The level of detail is fixed at the nearest for good.
    if (auto* lod = model.GetComponent<host::LodGroup>()) {
        lod->SetEnabled(true);
        lod->ForceLOD(0);
        host::Engine::Destroy(*lod);
    }
}

void RoleShowModelView::addWeaponSuc() {
    if (Standing(_roleModel)) Util_ZAD::SetGOLayer(*_roleModel, kLayer);
}

void RoleShowModelView::showTovanModal(int modelAvatar, int weaponAvatar, bool showShadows, bool showMirror) {
    (void)showShadows;
    DestroyRoleModel();
    // Shares the counter with showRoleModal, so whichever of the two was called last decides what
    // is shown.
    const std::uint64_t request = ++request_;
    auto& build = PreviewSeams::Instance().createUITovan;
    host::Handle<RoleShowModelView> viewer(this);
    build(modelAvatar, [viewer, request, weaponAvatar, showMirror](host::GameObject& model) {
        RoleShowModelView* live = viewer.Get();
        if (!live || live->IsDestroyRequested() || request != live->request_) {
            if (!model.IsDestroyRequested()) host::Engine::Destroy(model);
            return;
        }
        live->DestroyRoleModel();
        live->_roleModel = &model;
        live->CreateModalTovan(model, weaponAvatar, showMirror);
        // An animator on the model itself is preferred; failing that, its children are searched,
        // inactive ones included.
        host::Animator* animator = model.GetComponent<host::Animator>();
        if (!animator) animator = model.GetComponentInChildren<host::Animator>(true);
        live->ani = animator;
    });
}

void RoleShowModelView::CreateModalTovan(host::GameObject& model, int weaponAvatar, bool showMirror) {
    Util_ZAD::bindWeapon(model, weaponAvatar, {});
    if (host::Camera* camera = modelCamera.Get()) {
        camera->GetTransform().SetLocalPosition(glm::vec3(0, 1, -2.399f));
        camera->GetTransform().SetEulerAngles(glm::vec3(0));
    }
    if (host::GameObject* stage = modelObj.Get()) model.SetParent(stage, true);
    host::Transform& transform = model.GetTransform();
    transform.SetLocalPosition(glm::vec3(0, 0.05f, 0));
    // World angles, unlike in CreateModal, so the model faces the same way however the stage was
    // turned.
    transform.SetEulerAngles(glm::vec3(0, 180, 0));
    transform.SetLocalScale(glm::vec3(1));
    Layer();
    Util_ZAD::SetGOLayer(model, kLayer);
    if (showMirror)
        _showModelCount = kMirrorFrames;
    else
        ShowImage(true);
}

void RoleShowModelView::Update() {
    // Shows the picture once, on the update that brings the count to 0: a count of 2 waits for the
    // second update. At 0 the countdown rests.
    if (_showModelCount > 0 && --_showModelCount == 0) WaitAndShowMirror();
    // Only showTovanModal fills ani, so this flag is set for its models and not for role models.
    if (host::Animator* animator = Ani()) animator->SetBool("Idle2", true);
}

void RoleShowModelView::OnDragToRatStart(host::PointerEventData& data) {
    if (Standing(_roleModel)) DragPos = data.position;
}

void RoleShowModelView::OnDragToRat(host::PointerEventData& data) {
    if (!Standing(_roleModel)) return;
    // Turns about the vertical axis by the movement since the last event, with the sign reversed:
    // 12 to the right gives -12 degrees.
    _roleModel->GetTransform().Rotate(glm::vec3(0, -data.delta.x, 0));
}

void RoleShowModelView::OnDragToRatEnd(host::PointerEventData&) {}

void RoleShowModelView::OnDestroy() {
    // A model still waiting for its skin is not under the stage yet and would outlive the screen.
    DestroyRoleModel();
    // Callbacks still pending now find a different number and clean up their own models.
    ++request_;
    if (ownTarget_) {
        // The camera and the image let go of the target before it returns to the pool, where it
        // may be handed to someone else. Each is cleared only if it still uses this target.
        if (host::Camera* camera = modelCamera.Get(); camera && camera->targetTexture == ownTarget_)
            camera->targetTexture = nullptr;
        if (host::RawImage* image = modelRawImage.Get(); image && image->renderTarget == ownTarget_)
            image->renderTarget = nullptr;
        try {
            host::RenderTexturePool::Instance().ReleaseTemporary(*ownTarget_);
        } catch (const std::exception&) {
            // A pool made anew (tests) no longer knows the target.
        }
        ownTarget_ = nullptr;
    }
}
