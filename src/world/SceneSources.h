#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/singleton/Singleton.h"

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
struct SceneSources : public Singleton<SceneSources> {
    // Combat's server bullets; the end-effect pool; absent: nothing.
    std::function<void()> updateServerBullets;
    std::function<void()> endEffectUpdate;
    // Combat hides every effect it shows (a scene change); absent: nothing.
    std::function<void()> hideAllEffects;
    // A cutscene plays; absent: none does. Starting, stopping, story triggers.
    std::function<bool()> isPlayingCG;
    std::function<void(bool)> setPlayingCG;
    std::function<void(std::int32_t storyId)> showStory;
    std::function<void()> stopStory;
    std::function<void(std::int32_t storyId)> loadStoryTriggers;
    // A camera controller exists; the camera steps of the scene entry; absent: no camera.
    std::function<bool()> hasCameraController;
    std::function<void()> switchThirdPersonCamera;
    std::function<void()> resetCameraAngle;
    std::function<void()> waterWave;
    std::function<void()> clearBulletTime;
    // The floating-number and buff-name pools; absent: nothing to prepare.
    std::function<void()> initPools;
    // The quality setting (0, 1, 2); absent: the settings model is missing.
    std::function<std::optional<int>()> quality;
    // The quality applied (keyword on, keyword off, shader level, effect count level); absent: not
    // applied.
    std::function<void(const std::string& on, const std::string& off, int lod, float effects)> applyQuality;
    // The main-line quest's follower NPC list ("" when none); absent: none.
    std::function<std::string()> mainTaskFollowNpcs;
    // The head bar's chat bubble of a character; absent: not shown.
    std::function<void(Character&, const std::string& message)> showChatMsg;
    // The background download of the deferred bundles; absent: nothing.
    std::function<void()> backDownloadMini;
    // The hero's materials applied again; the head-bar icon "wine_2"; absent: nothing.
    std::function<void(Hero&)> resetHeroMaterial;
    std::function<void(Hero&, bool)> showWineIcon;
    // The hero's head bar placed again after entry; absent: nothing.
    std::function<void(Hero&)> initHeroBarPos;
    // The role's level (the follow and level checks); absent: 0.
    std::function<std::int32_t()> roleLevel;
    // The client is back at role selection; absent: it is not.
    std::function<bool()> isSelectRole;
    // The skill model's cool-down updates; absent: dropped.
    std::function<void(std::int32_t skillId, std::int32_t cd)> changeSkillCD;
    std::function<void(std::int32_t key, std::int32_t seconds)> updateSkillCD;
    // The notice model's map notice; absent: dropped.
    std::function<void(std::int32_t type, std::int32_t count)> updateMapNotice;
    // The dungeon model's state and current dungeon id; the team captain test; absent: 0, 0, no team.
    std::function<std::int32_t()> dungeonState;
    std::function<std::int32_t()> currentDungeonId;
    std::function<bool()> isTeamCaptain;
    // The boss close-up of the cutscene player; absent: nothing.
    std::function<void(std::int32_t bossId)> playBossShow;
    // The `flyWay` of the accepted quest's row (1: its paths are jumped); absent or not accepted: 0.
    std::function<std::int32_t(std::int32_t taskId)> taskFlyWay;
    // The first quest condition allowed to run by itself starts its quest again; absent: nothing.
    std::function<void()> restartAutoExecTask;
    // The parkour model's automatic path flag is cleared; absent: nothing.
    std::function<void()> clearParkourAutoFind;
    // The mentorship feature's power gift; absent: nothing.
    std::function<void()> requestGivePower;

    // Combat's view of a character the hero taps or selects: whether it is hostile to the hero, none
    // when it has no combat wrapper; absent: no character has one.
    std::function<std::optional<bool>(Character&)> isEnemy;
    // Whether a friend frame may show on the character for a caster (world id, career); absent:
    // never.
    std::function<bool(Character&, std::int32_t sourceUid, std::int32_t careerId)> showFriendSelectFrame;
    // The hero's battle target (none clears it), friend or enemy; absent: nothing.
    std::function<void(Character*, bool isFriend)> setBattleTarget;
    // The hero leads the running wedding parade (the check shows its own tip); absent: it does not.
    std::function<bool()> isMarryMajorCharacter;
    // The effect player: an effect object played (clear after, speed); a resource played on an
    // object (clear, speed, height); a resource played as a scene effect at a position and rotation
    // (clear, speed). Absent: not played.
    std::function<void(host::GameObject&, bool isClearEffect, float speed)> playEffect;
    std::function<void(std::int32_t resId, host::GameObject& parent, bool isClearEffect, float speed,
                       float posY)>
        playRoleEffect;
    std::function<void(std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation,
                       bool isClearEffect, float speed)>
        playSceneEffect;
    // The orbit camera follows the transform; absent: the camera is left alone.
    std::function<void(host::Transform&)> setCameraTarget;
    // The running cutscene's root for its actors; absent or none: actors stand at the scene's top.
    std::function<host::GameObject*()> storyRoot;

    bool PlayingCG() const { return isPlayingCG && isPlayingCG(); }
    bool CameraController() const { return hasCameraController && hasCameraController(); }
};
