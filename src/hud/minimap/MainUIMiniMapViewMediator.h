#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class Character;
class CharacterVo;
class EndlessCorridorProxy;
class MainUIMiniMapView;
class RoleInfoProxy;
namespace host {
class Image;
class Proxy;
}  // namespace host

// Drives the HUD's minimap: the scene's picture and name, the slice around the hero, the hero's
// arrow and the marks of the characters nearby, every third frame once the HUD has handed over
// the view; a tap opens the area map or the scene's special map.
class MainUIMiniMapViewMediator : public host::TableMediator<MainUIMiniMapViewMediator> {
public:
    static constexpr const char* NAME = "MainUIMiniMapViewMediator";
    static constexpr const char* kAtlas = "SpriteSheet/main_ui";
    static constexpr const char* kMapFolder = "Assets/QOV/Sprite";
    static constexpr int kMiniMapRow = 10;
    // Half the window around the hero in which characters get marks, in picture pixels.
    static constexpr float kHalfWindowX = 56;
    static constexpr float kHalfWindowY = 49;

    MainUIMiniMapViewMediator();
    static host::InterestTable<MainUIMiniMapViewMediator> Interests();

    // The bound view, or nullptr before binding and once its object is destroyed.
    MainUIMiniMapView* View() const { return view_.Get(); }
    const std::optional<ScenePo>& curScenPo() const { return curScenPo_; }
    glm::vec2 Image_Size() const { return imageSize_; }
    glm::vec2 Center() const { return center_; }

    void OnShowMiniMap(const host::Handle<MainUIMiniMapView>& view);
    void OnRoleLogin();
    void OnSceneLoaded();
    void OnCorridorMapName();

    void bindEvent();
    void initView();
    void showMap(std::int32_t sceneId);
    void setEntryState();
    void refreshView();
    void updateMapPos(const glm::vec3& worldPos);
    void updatePlayerRotation(const glm::vec3& eulerAngles);
    void UpdateMonster();
    void ClearList_Icon();
    void UpdateTeamRolePosition() {}
    void UpdatePkRolePosition() {}
    static glm::vec2 worldPosToMiniPos(const glm::vec3& /*worldPos*/) { return {0, 0}; }
    static bool isFriend(const CharacterVo& vo);
    static bool isEnemy(const CharacterVo& vo);
    // Of two marks, the one drawn later comes first: -1, 0 or 1.
    static int sortUnUseIcon(const host::Image& a, const host::Image& b);
    void environmentOnClick();
    void mapOnClick();

    // The sprite name of a character's mark; empty for none.
    std::string MarkSprite(const Character& character) const;
    // Whether an offset from the hero lies in the marked window (bounds included).
    static bool InWindow(glm::vec2 offset);

private:
    // The picture position of a world position; none when the stored scene row cannot place it.
    std::optional<glm::vec2> Project(const glm::vec3& worldPos);
    void ShowCurrentSceneName();

    EndlessCorridorProxy* endlessCorridorProxy_ = nullptr;
    RoleInfoProxy* roleProxy_ = nullptr;
    host::Handle<MainUIMiniMapView> view_;
    std::optional<ScenePo> curScenPo_;
    glm::vec2 imageSize_{0, 0};
    std::map<std::int32_t, NewMonsterPo> Dic_ID_NewItemPo;
    host::Proxy* marryWeddingProxy_ = nullptr;
    glm::vec2 center_{0, 0};
    std::set<std::int32_t> unplacedRows_;
};
