#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include <glm/mat4x4.hpp>
#include "assets/AssetObject.h"
#include "base/singleton/Singleton.h"

#include "host/scene/Bounds.h"

class Character;
class CharacterVo;
class SceneCharacters;

namespace host {
class GameObject;
}

// Turns entity records into world characters and manages them as a group: admission (known ids,
// the crowd cap, chests at their gather limit), construction through the factory with no model,
// registration in the scene's table, and the spawn queue that loads one model at a time, nearest to
// the hero first. The model load's completion belongs to the registry, so a character removed
// mid-load never stalls the queue.
class CharacterMgr : public Singleton<CharacterMgr> {
public:
    static CharacterMgr& getInstance() { return Instance(); }

    // Whether characters other than the hero may be shown (the photo screen sets it back).
    static inline bool isShowOtherRoles = true;
    // Players and companions are refused while the table holds more than this many characters.
    static constexpr std::size_t MAX_CROWD = 120;

    // The scene's table the registry works on; nullptr: no scene.
    void setScene(SceneCharacters* scene) { scene_ = scene; }
    SceneCharacters* scene() const { return scene_; }

    // Admission, construction and queueing of one record.
    void addInScene(std::shared_ptr<CharacterVo> characterVo);
    // The scene controller's frame step while the hero exists: the queue step on every fourth
    // frame (by the engine's frame counter).
    void update();
    // One queue step, whatever the frame.
    void updateQueue();
    // The queue step's order: records whose character is gone are dropped, the rest sorted by the
    // straight-line distance of their character from the point, nearest first (stable).
    static void sortByDistance(std::vector<std::shared_ptr<CharacterVo>>& queue, SceneCharacters& scene,
                               const glm::vec3& from);
    // How a queued model loads (the callback gets the template asset, or none when it failed).
    using ModelLoader = std::function<void(std::int32_t modelId, std::function<void(AssetObject)> loaded)>;
    // A queued model's load through the resource manager's asynchronous template load.
    static void loadModelTemplate(std::int32_t modelId, std::function<void(AssetObject)> loaded);
    // Players after the third move their model's children to the "Character1" layer.
    void checkPlayerNum();
    void delSceneCharacter(std::int32_t id);
    void clearQueueList();
    void removeAllRoles(bool isRemoveSelf);

    int getRoleNumByType(std::int32_t type);
    void setRoleShowNum(std::int32_t type, int showNum);
    void setRolesVisibel(bool visibel, std::int32_t ignoreType);
    void setRolesNameVisibel(bool visibel);
    void setRoleListIsShow(const std::vector<std::int32_t>& roleList, bool visibel);
    // Rebuilds the head bars of every player and robot in the scene (their names, colours and badges
    // follow the team, the duel modes and the camps).
    void resetRolesInfoBar();
    Character* getNearbyCharacter(const glm::vec3& targetPos, std::int32_t type, float dis);
    static std::int32_t ParseAvatarAndDressId(std::int32_t avatar, std::int32_t dressId);
    // The queued record of that id, or nullptr.
    std::shared_ptr<CharacterVo> checkListCharacter(std::int32_t uid) const;
    // Whether the box lies (at least partly) inside the view frustum of the camera whose
    // projection times view matrix this is.
    static bool IsVisible(const host::Bounds& bounds, const glm::mat4& viewProjection);

    // The spawn queue and its guard, as the scene dump and the tests read them.
    const std::vector<std::shared_ptr<CharacterVo>>& listCharacter() const { return listCharacter_; }
    bool isLoading() const { return isLoading_; }
    // Whether the character of that id still waits for its model: queued, or its load under way.
    bool waitsForModel(std::int32_t uid) const;

    static void ResetForTests();
    // Tests that deliver models themselves, one at a time; the reset brings the template load back.
    static void UseModelLoaderForTests(ModelLoader loader) { modelLoader_ = std::move(loader); }

private:
    friend class Singleton<CharacterMgr>;
    CharacterMgr() = default;

    Character* build(const std::shared_ptr<CharacterVo>& characterVo);
    void onModelLoaded(std::int32_t uid, std::uint64_t ticket, host::GameObject* model);
    void applyShownRules(Character& character);

    static inline ModelLoader modelLoader_;

    SceneCharacters* scene_ = nullptr;
    std::vector<std::shared_ptr<CharacterVo>> listCharacter_;
    bool isLoading_ = false;
    // Which load the guard belongs to: a completion of an older load (the queue was cleared
    // meanwhile) leaves the present guard alone.
    std::uint64_t loadTicket_ = 0;
    // The character whose model the present load brings.
    std::int32_t loadingUid_ = 0;
};
