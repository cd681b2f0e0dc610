#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "ui/previewbuilders/ModelVariable.h"

namespace host {
class Animator;
class Camera;
class RawImage;
class RenderTexture;
struct PointerEventData;
}  // namespace host

// One character model on a screen: a stage ("ModelObject") with its camera ("ModelObject/
// ModelCamera") drawing the layer "UI_Charactor" into a target that the picture ("ModelRawImage")
// shows. Dragging across the picture turns the model. Each show replaces the model shown.
//
// Loads answer later; an answer for a request older than the newest, or one arriving after the
// viewer is gone, is dropped and the instance it brought destroyed, so the stage always holds the
// model last asked for and nothing outlives the screen.
class RoleShowModelView : public host::Component {
public:
    static constexpr const char* kStage = "ModelObject";
    static constexpr const char* kCamera = "ModelCamera";
    static constexpr const char* kRawImage = "ModelRawImage";
    static constexpr const char* kShadows = "Shadows";
    static constexpr const char* kLayer = "UI_Charactor";
    // The layer's number when no one has named it yet.
    static constexpr int kDefaultLayer = 11;
    // A model with neither dress textures nor a career animator set.
    static constexpr std::int32_t kPlainModel = 70067;
    static constexpr int kMirrorFrames = 40;
    static constexpr int kTargetSize = 512;

    host::Handle<host::GameObject> modelObj;
    host::Handle<host::RawImage> modelRawImage;
    host::Handle<host::Camera> modelCamera;
    glm::vec2 DragPos{0, 0};
    int _showModelCount = 0;

    // Binds the stage, the picture and the camera (built when the screen has none), drops the
    // stage's shadow, hides the picture and hooks drag, press and release on it (one set, however
    // often it is called).
    void InitPanel();
    void showRoleModal(ModelVariable mv);
    void showTovanModal(int modelAvatar, int weaponAvatar, bool showShadows, bool showMirror);
    void hideModelRawImage();

    host::GameObject* RoleModel() const { return _roleModel.Get(); }
    host::Animator* Ani() const;

    void OnDragToRatStart(host::PointerEventData& data);
    void OnDragToRat(host::PointerEventData& data);
    void OnDragToRatEnd(host::PointerEventData& data);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void TheCallBack(ModelVariable mv, std::uint64_t request);
    void createModalAndbindAnimationController(const ModelVariable& mv, std::uint64_t request);
    void CreateModal(host::GameObject& model, const ModelVariable& mv, std::uint64_t request);
    void CreateModalTovan(host::GameObject& model, int weaponAvatar, bool showMirror);
    void addWeaponSuc();
    void WaitAndShowMirror();
    void ShowImage(bool on);
    void DestroyRoleModel();
    static int Layer();

    host::Handle<host::GameObject> _roleModel;
    host::Handle<host::Animator> ani;
    // Counts the show requests; an answer carries the count of its request.
    std::uint64_t request_ = 0;
    host::RenderTexture* ownTarget_ = nullptr;
};
