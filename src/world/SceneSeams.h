#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/seam/Seam.h"

class Character;
class CharacterVo;
class Hero;
namespace host {
class GameObject;
class Transform;
}  // namespace host

// What the scene controller uses of the subsystems built elsewhere (the character registry and its
// spawn queue, cameras and cutscenes, combat, the HUD, quests, team, settings, sound). Start-up
// fills the entries; an empty entry means the neighbour is absent, and the controller then does
// what the scene does without it (named at each entry).
struct SceneSeams : SeamOwner<SceneSeams> {
    // Combat's server bullets; absent: nothing. Combat moves its end effects in its own frame.
    Seam<void()> updateServerBullets{this, "updateServerBullets", Provider::Combat};
    // Combat hides every effect it shows (a scene change); absent: nothing.
    Seam<void()> hideAllEffects{this, "hideAllEffects", Provider::Combat};
    // Starting and stopping a cutscene, its story triggers.
    Seam<void(bool)> setPlayingCG{this, "setPlayingCG", Provider::Cutscenes};
    Seam<void(std::int32_t storyId)> showStory{this, "showStory", Provider::Cutscenes};
    Seam<void()> stopStory{this, "stopStory", Provider::Cutscenes};
    Seam<void(std::int32_t storyId)> loadStoryTriggers{this, "loadStoryTriggers", Provider::Cutscenes};
    // A camera controller exists; the camera steps of the scene entry; absent: no camera.
    Seam<bool()> hasCameraController{this, "hasCameraController", Provider::OrbitCamera};
    // A camera controller, and the slow-motion camera component when it has none yet, added to the
    // scene controller's object at its start; absent: the scene has neither.
    Seam<void(host::GameObject&)> addCameraController{this, "addCameraController", Provider::OrbitCamera};
    Seam<void(host::GameObject&)> addBulletTime{this, "addBulletTime", Provider::OrbitCamera};
    // The camera's danger edge checked as the hero enters; absent: none shows.
    Seam<void()> checkDangerEffect{this, "checkDangerEffect", Provider::OrbitCamera};
    Seam<void()> switchThirdPersonCamera{this, "switchThirdPersonCamera", Provider::Camera};
    Seam<void()> resetCameraAngle{this, "resetCameraAngle", Provider::OrbitCamera};
    Seam<void()> waterWave{this, "waterWave", Provider::OrbitCamera};
    Seam<void()> clearBulletTime{this, "clearBulletTime", Provider::OrbitCamera};
    // The quality setting (0, 1, 2); absent: the settings model is missing.
    Seam<std::optional<int>()> quality{this, "quality", Provider::Settings};
    // The quality applied (keyword on, keyword off, shader level, effect count level); absent: not
    // applied.
    Seam<void(const std::string& on, const std::string& off, int lod, float effects)> applyQuality{
        this, "applyQuality", Provider::Settings};
    // The main-line quest's follower NPC list ("" when none); absent: none.
    Seam<std::string()> mainTaskFollowNpcs{this, "mainTaskFollowNpcs", Provider::Quests};
    // The skill model's cool-down updates; absent: dropped.
    Seam<void(std::int32_t skillId, std::int32_t cd)> changeSkillCD{this, "changeSkillCD",
                                                                    Provider::SkillModel};
    Seam<void(std::int32_t key, std::int32_t seconds)> updateSkillCD{this, "updateSkillCD", Provider::Skills};
    // The notice model's map notice; absent: dropped.
    Seam<void(std::int32_t type, std::int32_t count)> updateMapNotice{this, "updateMapNotice", Provider::Hud};
    // The dungeon model's state and current dungeon id; absent: 0, 0.
    Seam<std::int32_t()> dungeonState{this, "dungeonState", Provider::Dungeons};
    Seam<std::int32_t()> currentDungeonId{this, "currentDungeonId", Provider::Dungeons};
    // The boss close-up of the cutscene player; absent: nothing.
    Seam<void(std::int32_t bossId)> playBossShow{this, "playBossShow", Provider::Cutscenes};
    // The `flyWay` of the accepted quest's row (1: its paths are jumped); absent or not accepted: 0.
    Seam<std::int32_t(std::int32_t taskId)> taskFlyWay{this, "taskFlyWay", Provider::Quests};
    // The first quest condition allowed to run by itself starts its quest again; absent: nothing.
    Seam<void()> restartAutoExecTask{this, "restartAutoExecTask", Provider::Quests};
    // The parkour model's automatic path flag is cleared; absent: nothing.
    Seam<void()> clearParkourAutoFind{this, "clearParkourAutoFind", Provider::Activity};
    // The mentorship feature's power gift; absent: nothing.
    Seam<void()> requestGivePower{this, "requestGivePower", Provider::Sworn};

    // Combat's view of a character the hero taps or selects: whether it is hostile to the hero, none
    // when it has no combat wrapper; absent: no character has one.
    Seam<std::optional<bool>(Character&)> isEnemy{this, "isEnemy", Provider::Combat};
    // Whether a friend frame may show on the character for a caster (world id, career); absent:
    // never.
    Seam<bool(Character&, std::int32_t sourceUid, std::int32_t careerId)> showFriendSelectFrame{
        this, "showFriendSelectFrame", Provider::Combat};
    // The hero's battle target (none clears it), friend or enemy; absent: nothing.
    Seam<void(Character*, bool isFriend)> setBattleTarget{this, "setBattleTarget", Provider::Combat};
    // The hero leads the running wedding parade (the check shows its own tip); absent: it does not.
    Seam<bool()> isMarryMajorCharacter{this, "isMarryMajorCharacter", Provider::Marriage};
    // The effect player: an effect object played (clear after, speed); a resource played on an
    // object (clear, speed, height); a resource played as a scene effect at a position and rotation
    // (clear, speed). Absent: not played.
    Seam<void(host::GameObject&, bool isClearEffect, float speed)> playEffect{this, "playEffect",
                                                                              Provider::Camera};
    Seam<void(std::int32_t resId, host::GameObject& parent, bool isClearEffect, float speed, float posY)>
        playRoleEffect{this, "playRoleEffect", Provider::Camera};
    // With isScene the effect is a transmit point's, which the scene controller keeps by position.
    Seam<void(std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation, bool isClearEffect,
              float speed, bool isScene)>
        playSceneEffect{this, "playSceneEffect", Provider::Camera};
    // The orbit camera follows the transform; absent: the camera is left alone.
    Seam<void(host::Transform&)> setCameraTarget{this, "setCameraTarget", Provider::OrbitCamera};
    // The running cutscene's root for its actors; absent or none: actors stand at the scene's top.
    Seam<host::GameObject*()> storyRoot{this, "storyRoot", Provider::Cutscenes};

    bool CameraController() const { return hasCameraController(); }
};
