#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/records/SceneDeployEntitiesPo.h"
#include "core/records/ScenePo.h"
#include "core/records/TransmitPo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "world/movement/AutoFindVo.h"
#include "world/scene/SceneCharacters.h"

class Character;
class CharacterVo;
class Hero;
class MsgArgs;
class NPC;
namespace host {
class GameObject;
}

// The world component of the loaded map: it takes the scene changes the server orders, reports
// the finished load, brings the hero in from its own spawn record, runs the steps after entry,
// keeps every character of the map by world id and drives the world's frame. Its statics outlive
// the map; the instance dies with it.
class SceneController : public host::Component, public SceneCharacters {
public:
    // The controller of the current map, or nullptr before the first map and after a logout.
    static SceneController* instance();
    // The record of the current scene.
    static inline std::optional<ScenePo> curScenePo;
    // The pending automatic path request, if any.
    static inline std::shared_ptr<AutoFindVo> autoFindVo;
    // The transmit point the hero walks to or through, if any.
    static inline std::optional<TransmitPo> targetTransmitPo;
    // The hero's world id and the map instance it is in.
    static inline std::int32_t curUid = 0;
    static inline std::int32_t curMapUid = 0;
    static inline bool loadingFinished = false;
    static inline bool isInDungeon = false;
    // The coming load reloads the same map after a quality change (18410 instead of 18003).
    static inline bool reloadScene = false;
    // NPC greeting voices by file name and the game time (seconds) each was last played.
    static inline std::map<std::string, float> S_NpcVoiceTimeCache;

    static constexpr std::int32_t SCENE_TYPE_NORMAL = 1;
    static constexpr std::int32_t SCENE_TYPE_COPY = 2;
    static constexpr std::int32_t SCENE_TYPE_TEACHER = 3;
    static constexpr std::int32_t SCENE_TYPE_WAR = 4;
    static constexpr std::int32_t SCENE_TYPE_GUILD = 5;
    static constexpr std::int32_t SCENE_TYPE_ACTIVITY = 6;
    // The template id of the NPC the novice show points hide.
    static constexpr std::int32_t kShowPointNpc = 212000502;
    // The novice points are tested on every frame whose number this divides.
    static constexpr long long kNoviceFrames = 20;

    // A point of the novice guide on the ground plane: a trigger point of a guide step, or a show
    // point (trigger and id 0).
    struct NovicePos {
        glm::vec3 Position{0, 0, 0};  // metres; y is always 0
        std::int32_t Radius = 0;      // metres
        std::int32_t SceneId = 0;
        std::int32_t Trigger = 0;
        std::int32_t id = 0;
    };

    // Starts a scene change: 1 the first map after role login, 2 a change of map or a reload. The
    // row comes from the scene table by id; an unknown id leaves no current row.
    static void changeSceneByType(int curState, std::int32_t sceneId);
    // Turns the hero to the scene's entry yaw.
    static void SetHeroDirOnEnterNewScene();
    // Builds the controller for a map that just loaded, unless one lives there already: the
    // object "SceneController" of the map when it has one, else a new one. The world installs it
    // as the hook of every loaded map that is the current scene's.
    static SceneController& AttachTo(host::GameObject& object);
    static void InstallSceneHook();
    // Role logout and account logout: the scene cleared, then the statics.
    static void onLogout();
    // Role login: the current scene cleared before the first map loads.
    static void onRoleLogin();

    // Tells the server the map is loaded: 18003, or 18410 with the scene id after a reload
    // (which it clears); then the map counts as loaded and the cutscene lock is off.
    void loadSceneFinished();
    // The hero's own spawn record arrived.
    void onHeroEnter(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                     const glm::vec3& rotaion) override;
    void addShadowProjector();
    // The main HUD is complete (or the hero's model loaded while it was open).
    void onMainUIComplete(const std::any& sender, const MsgArgs* e);
    // The after-entry steps; `watered` after an in-place switch played the water wave.
    void delayDoAction(bool watered);
    void clearSceneAllRes();

    // The registry of the map's characters by world id.
    void addCharacter(Character& character) override;
    void delCharacter(std::int32_t id) override;
    // Drops the character's entry (only while the entry is that character) and disposes nothing.
    void leaveRegistry(const Character& character);
    Character* getCharacter(std::int32_t id) override;
    Character* getCharacter(std::int32_t id) const;
    std::int32_t heroUid() const override { return curUid; }
    std::size_t characterCount() const override { return objDic.size(); }
    std::vector<Character*> characters() override;
    NPC* GetChracter(std::int32_t npcId) const;
    Character* getCharacterByRoleId(std::int64_t roleId) const;
    NPC* getNpcByTemplateID(std::int32_t templateID) const;
    void setNpcVisiable(std::int32_t templateID, bool vis);
    void setHaloFlareState(bool visibel);
    // Every entry, world id order; a gone character reads as nullptr.
    const std::map<std::int32_t, host::Handle<Character>>& characterMap() const { return objDic; }
    // Drops the entries of the map but the hero's (the in-place switch without a registry).
    void dropAllButHero();

    Hero* hero() const;
    void setHero(Hero* hero);

    // Bus handlers.
    void stopStory(const std::any& sender, const MsgArgs* e);
    void OnCheckFollowCaptain(const std::any& sender, const MsgArgs* e);
    void receiveChat(const std::any& sender, const MsgArgs* e);
    void npcFollowPlayer(const std::any& sender, const MsgArgs* e);
    void followToPlayer(const std::any& sender, const MsgArgs* e);
    void onChangeAvatar(const std::any& sender, const MsgArgs* e);
    void onShowIconByName(const std::any& sender, const MsgArgs* e);

    // Automatic path-finding.
    static void autoFindRoad(int findType, std::int32_t sceneId, std::int32_t monsterId, glm::vec3 targetPos,
                             std::int32_t targetUid, std::int32_t taskId, std::any objParam,
                             std::string showText, bool isAutoAttack, std::int32_t workAnimationId,
                             std::int32_t mapUid);
    static void doEnterScene(std::int32_t sceneId, std::int32_t taskId, std::int32_t mapUid);
    void findFoadFinished();
    void resetHeroMove();
    void heroRunStop();
    void cancelHeroAllAction();
    std::optional<std::vector<glm::vec3>> getHeroFindPath() const;
    bool getfollowState() const;
    // After a scene entry: a pending walk goes on 0.6 s later, anything else is dropped.
    void resumeAutoFind();
    // A random placement of the monster in the current scene's deployment table (read once per
    // scene); nullptr for another scene or a monster the table lacks.
    const SceneDeployEntityRecordPo* GetSceneDeployEntityRecordPoById(std::int32_t sceneId,
                                                                      std::int32_t monsterId);

    // Taps, selection and transmit points.
    // Around a tapped NPC or player the characters within this many metres are offered too, at
    // most MaxSelected of them.
    static constexpr float SelectedDistance = 2;
    static constexpr int MaxSelected = 4;
    // The start of a tap and, when it ends, its action; each frame while no cutscene plays.
    void tapWork();
    void setSelectTarger(Character* character, bool isFriend);
    void ClearSelectEffect(bool isFirned);
    void HideOrShowSceneTransmit(bool isValue);
    std::optional<TransmitPo> GetNearestTransmitPo() const;
    void checkHerTransmitPos();
    std::optional<TransmitPo> toTransmitPoBySceneId(std::int32_t targetSceneId);
    // The current scene's transmit points and their effects, once per scene (every hero entry).
    void addTransmitList();
    // Keeps the effect as the transmit point's at that position, unless the point has one.
    void addTransmitEffect(const glm::vec3& position, host::GameObject& effect);

    // Gathering and digging, at the end of a path of type 3 or 5; true when the camp filter refused
    // the gather, which leaves the request pending.
    bool startGather(const AutoFindVo& request);
    // The ends of the gathering and the digging bar (the operation bar's callbacks).
    void collectionFinished(std::int32_t targetUid, std::int32_t taskId);
    void diggingFinished(std::int32_t targetUid, std::int32_t taskId);
    // Whether the hero may not gather the object template in the camp battle scene.
    bool IsSameCollectionObjectAtHSZD(std::int32_t id) const;

    // Client-made characters: the preset NPCs of the scene's deployment table (once per scene), and
    // the drops a dead monster scatters from its death message's drop text.
    void addSceneItemList();
    static void dropTreasure(Character& character, const std::string& treasureInfo);

    // The novice guide's trigger and show points, read from its table on first use; a trigger
    // point the hero has reached leaves its list.
    std::optional<std::vector<NovicePos>> m_triggerPosList;
    std::optional<std::vector<NovicePos>> m_novicePosList;

    // Cleared by an in-place switch: the next lookup reads the new scene's table.
    bool sceneDeployLoaded = false;
    std::optional<SceneDeployEntitiesPo> sceneDeployEntitiesPo;
    std::int32_t folllowUid = 0;
    std::int32_t captainSceneId = -1;
    std::int64_t followRoleId = 0;
    bool rayCastUI = false;
    bool rayIsMove = false;
    bool heroIsMove = true;
    host::Handle<host::GameObject> haloFlare;
    host::Handle<host::GameObject> shadowProjector;
    std::string maxDamagePlayer;
    std::int32_t monsterTemplateId = 0;
    host::Handle<Character> selectCharacter;
    // The selection markers and the ground marker, loaded on first use; a marker destroyed with
    // its target reads as not loaded.
    host::Handle<host::GameObject> selectEnemyEffect;
    host::Handle<host::GameObject> selectFriendEffect;
    host::Handle<host::GameObject> m_clickEffect;
    std::vector<TransmitPo> sceneTransmitList;
    std::map<std::int32_t, host::Handle<host::GameObject>> sceneTransmitObjectDic;
    // The same as loadingFinished, for this map.
    bool isLoadSceneFinish = false;
    // After-entry runs of this component (tests read them).
    int delayDoActionRuns = 0;

    static void ResetForTests();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void initHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos, const glm::vec3& rotaion);
    void checkDisplayQuality();
    void frameWork();
    // The hero within a trigger point opens its guide step, once; within a show point it hides the
    // show points' NPC.
    void checkNovicePoints(const Hero& walker);
    void rayControl();
    void PlayClickGroundEffect(const glm::vec3& vec);
    static std::vector<TransmitPo> getSceneTransmitPos(std::int32_t sceneId);
    std::optional<TransmitPo> getTargetSceneTransmitPo(std::int32_t targetSceneId) const;
    // Marker loads under way, so that taps before the first arrives ask for one copy only.
    bool enemyEffectLoading_ = false;
    bool friendEffectLoading_ = false;
    bool clickEffectLoading_ = false;
    // The end of the scene-change bar.
    static void sendTeleportScene(std::int32_t sceneId, std::int32_t taskId);
    // A gathered client object comes back after its record's interval (a copy of the record).
    void respawnLater(const CharacterVo& vo);
    // The scripted outcome of a special quest object (task -1: a cutscene group, -2: a weapon).
    void playCollectEvent(std::int32_t npcId, std::int32_t taskId);
    // The in-scene teleport through a transmit point (18424).
    void teleportThrough(const TransmitPo& point);
    // The walk of a request in the current scene to its (known) target.
    void walkToRequest();
    // The walk of a request resumed after a scene entry, to the ground found under its target.
    void walkOnAfterEntry();
    void greetNpc(const AutoFindVo& request);

    std::map<std::int32_t, host::Handle<Character>> objDic;
    host::Handle<Hero> hero_;
};
