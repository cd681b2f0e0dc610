#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "assets/AssetObject.h"
#include "core/records/CareerPo.h"
#include "core/records/SchoolPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "login/roles/CreateRoleView.h"
#include "login/flow/UserPo.h"

namespace host {
class GameObject;
class Scene;
enum class LoadSceneMode;
}  // namespace host

// The creation screen's director, alive for the process: the clan choice with its scene and
// model, the show, the name input, the school tips, the hand-over to face editing, and the
// request "CREATE_ROLE".
class CreateRoleViewMediator : public host::TableMediator<CreateRoleViewMediator> {
public:
    static constexpr const char* NAME = "CreateRoleViewMediator";
    static constexpr const char* kViewPath = "UI/CreateRoleView/CreateRoleView";
    static constexpr const char* kAtlas = "SpriteSheet/CreateRoleView_UI";
    static constexpr const char* kControllerPath = "Animator/CreateRole/CreateRole_";
    static constexpr const char* kShadowName = "ShadowProjector";
    static constexpr const char* kBackdropName = "Login_3D(Clone)";
    static constexpr std::int32_t kFaceId = 1321;
    static constexpr std::size_t kNameBytes = 12;
    // The clans' scenes and shadow yaws, by career id - 1.
    static constexpr std::array<const char*, 6> kClanScenes{"2105", "2100", "2104", "2103", "2102", "2101"};
    static constexpr std::array<int, 6> shadowDirectionList{70, 70, 70, 250, 70, 250};

    CreateRoleViewMediator();
    ~CreateRoleViewMediator() override;
    static host::InterestTable<CreateRoleViewMediator> Interests();

    CreateRoleView* View() const { return view_.Get(); }
    host::GameObject* Model() const { return dragedModel.Get(); }
    host::GameObject* Shadow() const { return shadowProjector.Get(); }
    host::GameObject* Anchor() const { return anchor.Get(); }
    int CurCareer() const { return curCareer; }
    const CareerPo* CurCareerPo() const { return curCareerPo ? &*curCareerPo : nullptr; }
    bool IsLoading() const { return IsLoadingAModelResouce; }

    // The text cut at code points to at most kNameBytes bytes, one code point at a time from the end.
    static std::string LimitName(std::string text);

private:
    void OnOpen();
    void OnUser(const UserPo& po);
    void ClearScene();

    void OnViewLoaded(CreateRoleView& view);
    void RemoveListener();
    void AddListener();
    void OnClanToggle(std::size_t index, bool on);
    void SetCreateText();
    void LoadClanScene(int career);
    void OnSceneLoaded(host::Scene& scene);
    void Redraw();
    void InstantiateTemplate(const AssetObject& asset);
    void OnWeaponAttached();
    // A staging that cannot go on: the clans can be chosen again.
    void StagingFailed(const std::string& line);
    void PlaceShadow();
    void OnPlayIdle();
    void OnPlayShow();
    void OnMaskDown(glm::vec2 position);
    void OnMaskUp(glm::vec2 position);
    void OnNameChanged(const std::string& text);
    void OnNameSelect();
    void OnNameDeselect();
    void OnClcikBtn_CreateRole();
    void OnSchool(std::size_t index);
    void OnBack();
    void DestroyModel();
    void SetMask(bool shown);

    bool m_BInit = true;
    std::optional<UserPo> userPo;
    std::vector<CareerPo> careerList;
    std::map<std::int32_t, std::vector<SchoolPo>> schools;
    host::Handle<host::GameObject> dragedModel;
    std::string loadedScene;
    glm::vec2 pressPos{0, 0};
    host::Handle<host::GameObject> anchor;
    int curCareer = 0;
    std::optional<CareerPo> curCareerPo;
    host::Handle<host::GameObject> shadowProjector;
    bool IsLoadingAModelResouce = false;
    int sceneLoadedCallback = 0;
    host::Handle<CreateRoleView> view_;
    std::shared_ptr<CreateRoleViewMediator*> self_;
};
