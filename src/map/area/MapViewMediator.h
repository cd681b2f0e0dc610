#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/records/NewMonsterPo.h"
#include "core/records/SceneDeployEntityRecordPo.h"
#include "core/records/ScenePo.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"
#include "role/RoleBaseInfoVO.h"

class Character;
class MapView;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// The map screen's mediator: the area tab (the scene's image with the NPC and quest markers, the
// hero, the flag and the dotted route, panning and tap-to-walk, the NPC search) and the switch to
// the world tab.
class MapViewMediator : public host::TableMediator<MapViewMediator> {
public:
    static constexpr const char* NAME = "MapViewMediator";
    static constexpr const char* kPath = "UI/MapView/MapView";
    static constexpr const char* kSpriteFolder = "Assets/QOV/Sprite";
    static constexpr const char* kNavLayer = "Nav";
    // A press held this long or longer is a drag, not a tap.
    static constexpr double kTapSeconds = 0.2;
    // The viewport the image pans in, centred on the screen's map origin.
    static constexpr float kViewWidth = 1109.5f;
    static constexpr float kViewHeight = 640.0f;
    static constexpr float kHalfViewWidth = 554.75f;
    static constexpr float kHalfViewHeight = 320.0f;
    // Rays of the tap scan: from this height straight down, this long.
    static constexpr float kRayHeight = 500.0f;
    static constexpr float kRayLength = 1000.0f;
    static constexpr int kRefreshFrames = 5;

    static inline const glm::vec2 Pos_Default{9999, 9999};

    MapViewMediator();
    ~MapViewMediator() override;
    static host::InterestTable<MapViewMediator> Interests();
    static MapViewMediator* Current();

    MapView* View() const { return view_.Get(); }

    int curMapID = 0;
    std::optional<ScenePo> curScenePo;
    std::map<std::int32_t, NewMonsterPo> Dic_MonsterID_MonsterPo;
    std::vector<SceneDeployEntityRecordPo> List_SceneDeployEntityRecordPo;
    std::vector<host::Handle<host::GameObject>> List_Text_NPCName;
    glm::vec2 Pos_Target = Pos_Default;
    RoleBaseInfoVO mRoleBaseInfoVO;
    glm::vec2 Size_Image{0, 0};
    std::vector<glm::vec3> path;
    glm::vec2 prePos{0, 0};
    double time = 0;

    void ShowView();
    void OnClickBtn_Close();
    void SetTargetPos(glm::vec2 targetPos);
    // The character the player steers: the hero's horse while it rides, else the hero; none
    // without a scene or a hero.
    static Character* curHero();

    void showSecondaryMap();
    void showWorldMap();
    void OnValueChange(bool on);
    void InitSecondaryData();
    void InitMap();
    void UpdateHeroPos();
    void UpdateLine();
    void ClearList_UsePoint();
    void ResetPoint();
    void OnClickBtn_Search();
    void InitWorldMap();
    // The home school's scene, and the faction bonfire.
    void OnClickBtn_Fomalhaut();
    void OnClickBtn_Faction();

    void OnDragToRatStart(const host::PointerEventData& data);
    void OnDrag(const host::PointerEventData& data);
    void OnDragToRatEnd(const host::PointerEventData& data);
    // A tap at a point of the image (its own units, origin at the lower-left corner): the hero
    // walks to the navigation point drawn there. Whether it found one.
    bool TapAt(glm::vec2 local);
    // Where a point of the image (its own units) lies in canvas units, as a pointer event gives it.
    glm::vec2 ImageToCanvas(glm::vec2 local) const;

    // The point drawn where a point above the ground would be drawn at height 0.
    static glm::vec3 PosAmendment(const glm::vec3& p);
    // The first navigation hit, by increasing x, on the line x + z = ground.x + ground.y whose
    // corrected point lies within one unit of the ground point; none when no x gives one.
    static std::optional<glm::vec3> FindTapPoint(glm::vec2 ground, float baseX, float widthX);
    // The image's position after a pan: within the viewport's bounds in each direction the image
    // exceeds it; centred in a direction it does not.
    static glm::vec3 ClampPan(glm::vec3 position, glm::vec2 size);
    // The image position of a world point at a height; none when the scene row cannot place it.
    std::optional<glm::vec2> ImagePos(float x, float z, float height) const;

    // What the map screen shows, for the dump.
    std::string Describe() const;

private:
    void OnOpen();
    void OnShowSecondary();
    void OnSceneLoaded(const host::Notification& n);
    void OnPrompt(const host::Notification& n);
    void OnViewReady(MapView& view);
    void AddListener(MapView& view);
    void Step();
    void PlaceCorners();
    void ClearNpcMarkers();
    // The current scene's deployment records, loaded when needed; none without a table.
    const std::vector<SceneDeployEntityRecordPo>* DeployRecords(bool forSearch) const;
    void ShowSearch(int id);
    void OnSearchPick(bool flag, std::int32_t npcId, glm::vec2 targetPos);
    host::GameObject* TakeDot();

    host::Handle<MapView> view_;
    std::shared_ptr<MapViewMediator*> self_;
};
