#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "assets/AssetObject.h"
#include "core/records/CareerPo.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"
#include "login/LoginUIPaths.h"
#include "login/roles/RoleBriefVO.h"
#include "login/roles/SelectRoleView.h"

class EasyTimer;
class UserProxy;

namespace host {
class GameObject;
class Scene;
class Transform;
}  // namespace host

// Role selection: the account's roles in the selection scene, up to three slots, the model of the
// chosen role turned by dragging, deletion by the slider and its dialog, and the way into the world
// (the role login) or into creation.
class SelectRoleViewMediator : public host::TableMediator<SelectRoleViewMediator> {
public:
    static constexpr const char* NAME = "SelectRoleViewMediator";
    static constexpr const char* kUIPath = UIType::PATH_SELECT_ROLE;
    static constexpr const char* kScene = "2100";
    static constexpr const char* kEmptyScene = "Nothing";
    static constexpr const char* kAnchorName = "coordinaterole";
    static constexpr const char* kShadowTemplate = "Template/ShadowProjector";
    static constexpr float kShadowFactor = 0.45f;
    static constexpr const char* kLevelAtlas = "main_ui";
    // The slider counts as slid through from here.
    static constexpr float kDeleteThreshold = 0.95f;
    static constexpr std::int32_t kDeleteCountdown = 10;
    static constexpr float kDeleteDelay = 0.1f;
    static constexpr float kEnterDelay = 2.0f;

    SelectRoleViewMediator();
    ~SelectRoleViewMediator() override;
    static host::InterestTable<SelectRoleViewMediator> Interests();

    // The role of the chosen slot, a copy (the per-login reset may empty the list while the enter
    // timer still runs); none when an empty slot was chosen.
    std::optional<RoleBriefVO> CurRole;
    std::optional<CareerPo> CurCareerPo;
    host::Handle<host::GameObject> DragedModel;
    glm::vec2 DragPos{0, 0};
    std::function<void()> loadOk;
    host::Handle<host::GameObject> shadowProjector;

    SelectRoleView* View() const { return SelectRoleView_.Get(); }
    host::GameObject* Anchor() const { return anchor_.Get(); }

    void ShowView();
    void SetCurProfession(int index);
    void ValueChangedProfession(bool on, int index);
    void CreateProfessionTemplate(const AssetObject& model);
    void CreateTemplateDragedModel(const AssetObject& controller);
    void UpdateUI();
    void InitRoleIcon(SelectRoleView::Slot& slot, const RoleBriefVO& role);
    static std::string GetIconName(std::int32_t clan);
    void OnEndDrag(host::PointerEventData& data);
    void ValueChangedSlider(float value);
    void OnClickBtn_Tips_Config();
    void OnClickBtn_Tips_Cancel();
    void deleteRole(std::int64_t id);
    void OnClickBtn_Enter();
    void OnClickBtnBack();
    void OnDragToRatStart(host::PointerEventData& data);
    void OnDragToRat(host::PointerEventData& data);
    static void HiddenOtherSceneCamera(host::Scene& scene);
    static void setSceneCamera(const std::string& sceneName, bool active);
    void addShadowProjector();

    // The model key of a role: its own look, unless bundles come from the server and its body
    // dress's textures are not downloaded yet; then its career's default model.
    static std::int32_t ModelKey(const RoleBriefVO& role, const CareerPo* career);

private:
    void OnEnterSelectOrCreate();
    void OnCreateRoleBack();
    void OnDelete(std::int64_t roleId);
    void OnOpen() {}

    void OnSceneLoaded(host::Scene& scene);
    void OnViewLoaded(BaseUIView& loaded);
    void AddListeners(SelectRoleView& view);
    void ShowSlider(bool show, float value);
    void SetSlotsInteractable(bool on);
    void DestroyModel();
    void EnterGame();
    void CloseView();
    // The account's role list; nullptr without an account record.
    std::vector<RoleBriefVO>* Roles() const;
    static UserProxy* User();
    // The services of the scene, model and welfare neighbours the staging and the enter use.
    static void SetAmbientFromSky();
    static void EnableSpringBones(host::GameObject& model);
    static void ApplySkin(std::int32_t dressId, std::int32_t faceId, host::GameObject& model);
    static void ConfigureShadow(host::GameObject& shadow, host::GameObject& model);
    static void ClearWelfareFlag();

    host::Handle<SelectRoleView> SelectRoleView_;
    host::Handle<host::GameObject> anchor_;
    int sceneLoadedId_ = 0;
    // Counts the slot choices, so that a template arriving for an earlier one is dropped.
    int choice_ = 0;
    std::shared_ptr<EasyTimer> enterTimer_;
    std::shared_ptr<SelectRoleViewMediator*> self_;
};
