/*
 * Builds the scene's characters: each starts as an inactive object, gets its components, and is
 * then placed and woken. Most builders wake it before they return, but createHero and createHorse
 * leave that to the callback of the model load, and createStoryRole wakes its actor first and
 * attaches the model later. Those callbacks hold a handle and test it, since the character can be
 * gone when the asset arrives. The patrol list is shared state: addPatrolNPC files an NPC and task
 * pair, getPatrolingState searches it, and a completed hero load empties it.
 */
#include "world/scene/SceneObjectFactory.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/DressPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ResourcePo.h"
#include "core/records/RobotPo.h"
#include "core/records/RoleTableTexts.h"
#include "core/records/SystemParamPo.h"
#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "util/sound/SoundPlayer.h"
#include "util/string/StringUtil.h"
#include "world/SceneSeams.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/PatrolNPC.h"
#include "world/characters/Player.h"
#include "world/characters/Robot.h"
#include "world/characters/RoleType.h"
#include "world/characters/WeddingCar.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/WorldLayers.h"

namespace {

// The callback in createHero looks for this view to learn whether the main UI is already up.
constexpr const char* kHudView = "MainUIPrefab";

// Step 1 to 5 of every builder: an inactive object under the root (the scene's top when the
// scene has none), named, on its layer (0 for none).
host::GameObject& NewObject(const std::string& name, std::optional<SceneItemRootType> root,
                            std::optional<int> layer) {
    // The parent is also null when a root was asked for but its handle is still empty, as before
    // the controller's Awake.
    host::GameObject* parent = root ? SceneItemRootController::getRootByType(*root) : nullptr;
    host::GameObject& object = host::GameObject::Create(name, parent);
    if (layer) object.SetLayer(*layer);
    // Switched off before the caller adds components, so their fields are filled in while the
    // object sleeps.
    object.SetActive(false);
    return object;
}

// Attaches the character component and takes over the record. Callers that move the record in must
// read anything else they need from it beforehand, such as the object's name. This has to run
// before AddDisabledAgent, which copies moveSpeed. Without a record, moveSpeed keeps the
// component's own initial value.
template <class T>
T& AddCharacter(host::GameObject& object, std::shared_ptr<CharacterVo> characterVo) {
    T& character = object.AddComponent<T>();
    character.characterVo = std::move(characterVo);
    if (character.characterVo) character.moveSpeed = character.characterVo->moveSpeed;
    return character;
}

// A height of 2 centred at y = 1 reaches from 0 to 2, which puts the foot of the capsule at the
// object's origin rather than half below it.
void AddCapsule(Character& character, float radius) {
    auto& capsule = character.GetGameObject().AddComponent<host::CapsuleCollider>();
    capsule.height = 2;
    capsule.center = glm::vec3(0, 1, 0);
    capsule.radius = radius;
    character.collider = &capsule;
}

void AddMover(Character& character) {
    auto& mover = character.GetGameObject().AddComponent<MovableComp>();
    character.movableComp = &mover;
}

// The agent stays off: the path moves enable it while they steer.
void AddDisabledAgent(Character& character) {
    auto& agent = character.GetGameObject().AddComponent<host::NavMeshAgent>();
    agent.radius = 0.5f;
    agent.height = 2;
    // A copy of the speed at this moment, so moveSpeed must be set earlier; a later change to it
    // does not reach the agent through this line.
    agent.speed = character.moveSpeed;
    agent.angularSpeed = 1200;
    agent.acceleration = 80;
    agent.autoBraking = true;
    agent.stoppingDistance = 0;
    agent.obstacleAvoidanceType = host::ObstacleAvoidance::None;
    agent.SetEnabled(false);
    character.navMeshAgent = &agent;
}

// Combat hangs its entity on the object while it is still asleep; without combat there is none.
void AddBattleEntity(Character& character) {
    // Builders call this after AddMover and before activation, so the combat side receives a
    // character whose mover is already in place. A null result leaves characterWrap as it was.
    const WorldCombatSeams& combat = WorldCombatSeams::Instance();
    if (host::Component* wrap = combat.createCharacterWrap(character.GetGameObject(), character))
        character.characterWrap = wrap;
}

void Place(Character& character, const glm::vec3& pos, const glm::vec3& rotation) {
    character.Trans().SetPosition(pos);
    character.Trans().SetLocalEulerAngles(rotation);
}

// The last steps: placed, on the ground, awake.
void PlaceAndActivate(Character& character, const glm::vec3& pos, const glm::vec3& rotation) {
    Place(character, pos, rotation);
    character.resetRealPoint();
    // Waking comes last, so the components do not start running with the object still at its
    // creation position.
    character.GetGameObject().SetActive(true);
}

// Lets createNpc and createWeddingCar accept a null record: it reads as type 0 instead of being
// dereferenced.
int TypeOf(const std::shared_ptr<CharacterVo>& characterVo) { return characterVo ? characterVo->type : 0; }

// Item kinds (chests, collectables, air walls) sit on the monster layer under the item root.
bool IsItemKind(int type) {
    return type == RoleType::CHEST || type == RoleType::COLLECTION || type == RoleType::AIRWALL ||
           type == RoleType::AIRWALL_FAKE;
}

// In createNpc this one test decides the root, the layer and whether the character gets a mover,
// so adding a kind here changes all three.
bool IsWalkerKind(int type) { return type == RoleType::MONSTER || type == RoleType::NPC; }

// The kinds the NPC builder sorts by the record: items, walkers, and the rest (treasures among
// them) with neither root nor layer.
std::optional<SceneItemRootType> NpcRoot(int type) {
    if (IsItemKind(type)) return SceneItemRootType::Item;
    if (IsWalkerKind(type)) return SceneItemRootType::Monster;
    return std::nullopt;
}

// Follows the same tests as NpcRoot, so a kind has both a root and a layer or neither. The pairs
// cross over: an item goes under the Item root on the MONSTER layer, a walker under the Monster
// root on the CHARACTER layer.
std::optional<int> NpcLayer(int type) {
    if (IsItemKind(type)) return WorldLayers::MONSTER;
    if (IsWalkerKind(type)) return WorldLayers::CHARACTER;
    return std::nullopt;
}

bool ServerLoadMode() { return AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::Server; }

// In the server load mode a body the patcher has not downloaded yet shows as the career's own.
// Without the rows the check needs the record keeps its model.
void FallBackUnlessDownloaded(CharacterVo& characterVo, const std::optional<std::string>& bundle) {
    // The order of the tests matters: outside server mode the download state is not queried, and
    // an empty bundle name is ruled out before it is dereferenced.
    if (!ServerLoadMode() || !bundle || AssetBundleManager::IsAssetBundleDownloaded(*bundle)) return;
    // The career row is keyed by clanId. The new id is written into the shared record, so this has
    // to happen before a load reads modelAvatar, as createHero does further on.
    if (const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(characterVo.clanId))
        characterVo.modelAvatar = career->defaultModel;
}

// A player's record takes the resources of the dresses it wears.
void Dress(CharacterVo& characterVo) {
    if (characterVo.type != RoleType::PLAYER) return;
    // Each resource id is replaced in place by the result of combining it with its dress id, so
    // every holder of this record sees the dressed values.
    characterVo.modelAvatar =
        CharacterMgr::ParseAvatarAndDressId(characterVo.modelAvatar, characterVo.bodyDressId);
    characterVo.weaponAvatar =
        CharacterMgr::ParseAvatarAndDressId(characterVo.weaponAvatar, characterVo.weaponDressId);
    characterVo.wingAvatar =
        CharacterMgr::ParseAvatarAndDressId(characterVo.wingAvatar, characterVo.wingDressId);
    characterVo.horseResourceId =
        CharacterMgr::ParseAvatarAndDressId(characterVo.horseResourceId, characterVo.horseDressId);
}

// The hero is checked by the bundle of its dress texture, other players by the bundle of their
// model. A missing dress row gives nullopt, which makes the fallback leave the model alone.
std::optional<std::string> BodyDressBundle(const CharacterVo& characterVo) {
    const DressPo* dress = StaticDataManager::Instance().GetStaticData<DressPo>(characterVo.bodyDressId);
    if (!dress) return std::nullopt;
    // The constant is called a suffix but is put in front, with the texture id appended.
    return std::string(ResourcesMgr::DRESS_TEXTURE_BUNDLE_NAME_SUFFIX) + dress->textureid;
}

std::optional<std::string> ModelBundle(const CharacterVo& characterVo) {
    const ResourcePo* model = ResourcesMgr::getInstance().getResourcePo(characterVo.modelAvatar);
    if (!model) return std::nullopt;
    return SceneObjectFactory::modelBundleName(*model);
}

// The common sequence for NPC, WeddingCar and PatrolNPC. The object's name comes from the table
// row, so a null record can still be built. The row is copied into the character before it wakes.
// No combat entity is added here, unlike in createMonster.
template <class T>
T& BuildNpcLike(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo, const glm::vec3& pos,
                const glm::vec3& rotation, std::optional<SceneItemRootType> root, std::optional<int> layer,
                bool mover, bool agent) {
    host::GameObject& object = NewObject(monsterPo.name, root, layer);
    T& character = AddCharacter<T>(object, std::move(characterVo));
    character.monsterPo = monsterPo;
    AddCapsule(character, 0.5f);
    if (mover) AddMover(character);
    if (agent) AddDisabledAgent(character);
    PlaceAndActivate(character, pos, rotation);
    return character;
}

// A null record counts as no robot, so createNpc can ask before it checks anything else.
bool IsRobotRecord(const std::shared_ptr<CharacterVo>& characterVo) {
    return characterVo && characterVo->robotId != 0;
}

}  // namespace

// Makes its own record from the table row, as the caller has only ids. Both failure exits come
// before the object is created and the pair is filed, so a nullptr result leaves no half-built
// patrol and no entry in the list.
PatrolNPC* SceneObjectFactory::addPatrolNPC(std::int32_t npcId, std::int32_t taskId) {
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npcId);
    if (!row) {
        DebugUtil::log("npcId错误", DebugUtil::ERROR);
        return nullptr;
    }
    auto record = std::make_shared<CharacterVo>();
    record->type = row->npcType;
    record->monsterTemplateId = npcId;
    // The row holds speed in hundredths: 350 becomes 3.5.
    record->moveSpeed = static_cast<float>(row->speed) * 0.01f;
    record->modelAvatar = row->model;
    auto path = StringUtil::parsePath(row->guidanceParm);
    // An empty path is refused as well as a missing one, because front() below needs at least one
    // point for the start position.
    if (!path || path->empty()) {
        DebugUtil::log("npc巡逻路劲配置错误", DebugUtil::ERROR);
        return nullptr;
    }
    record->pos = record->origPos = path->front();
    record->batHp = record->batHpMax = 100;
    record->name(row->name);
    // The record is passed as a copy of the shared pointer, not moved, since loadModel still reads
    // it below.
    PatrolNPC& patrol = createPatrolNPC(record, *row, path->front(), glm::vec3(0, 0, 0));
    addPatroling(npcId, taskId);
    patrol.setTaksId(taskId);
    // The path is given away only after its first point has served as the start; it must not be
    // read past this line.
    patrol.setPath(std::move(path));
    loadModel(*record, patrol);
    return &patrol;
}

// Repeats are not filtered: the same pair added twice is held twice.
void SceneObjectFactory::addPatroling(std::int32_t npcId, std::int32_t taskId) {
    listPatrolingNPC.emplace_back(npcId, taskId);
}

void SceneObjectFactory::delPatroling(std::int32_t npcId, std::int32_t taskId) {
    // Removes the first match only. With the pair (7, 3) filed twice, one call leaves one entry
    // and getPatrolingState(3) stays true. A pair that is not in the list changes nothing.
    const auto found = std::find(listPatrolingNPC.begin(), listPatrolingNPC.end(), std::pair{npcId, taskId});
    if (found != listPatrolingNPC.end()) listPatrolingNPC.erase(found);
}

// Looks at the task id alone, whichever NPC walks for it. After addPatroling(12, 5), asking for 5
// gives true and asking for 12 gives false.
bool SceneObjectFactory::getPatrolingState(std::int32_t taskId) {
    return std::any_of(listPatrolingNPC.begin(), listPatrolingNPC.end(),
                       [taskId](const auto& patrol) { return patrol.second == taskId; });
}

void SceneObjectFactory::ResetForTests() { listPatrolingNPC.clear(); }

std::string SceneObjectFactory::modelBundleName(const ResourcePo& model) {
    std::string name = std::string(ResourcesMgr::MODEL_BUNDLE_NAME_SUFFIX) + model.profab;
    // The whole name is lowercased, the leading constant included, so a profab of "Hero_01" ends
    // the name with "hero_01". Each character passes through unsigned char because std::tolower is
    // undefined for the negative values a signed char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Returns the hero while it may still be inactive and unplaced; the model callback does the
// placing and waking. If the model cannot be made, the hero stays inactive, onModelReady is not
// called and the login notification is not sent. A caller that needs a visible hero should
// therefore wait for onModelReady and not rely on the returned pointer alone.
Hero* SceneObjectFactory::createHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                                     const glm::vec3& rotation, bool setCameraTarget,
                                     std::function<void(Hero&)> onModelReady) {
    if (!characterVo) return nullptr;
    Dress(*characterVo);
    FallBackUnlessDownloaded(*characterVo, BodyDressBundle(*characterVo));
    host::GameObject& object =
        NewObject(characterVo->name(), SceneItemRootType::Player, WorldLayers::CHARACTER);
    // Passed as a copy because modelAvatar is read from the same record below.
    Hero& hero = AddCharacter<Hero>(object, characterVo);
    AddMover(hero);
    AddDisabledAgent(hero);
    AddBattleEntity(hero);
    // The hero's own source, on which its footsteps and its mount's hooves loop while it runs.
    hero.audioSource = &object.AddComponent<SoundPlayer>(host::AudioChannel::Effect);
    DebugUtil::log("SceneObjetFactory.createHero()  加载玩家模型", DebugUtil::INFO);
    // The load can outlast the hero. The handle tests false once its object is gone, where a
    // captured reference would dangle.
    host::Handle<Hero> target(hero);
    // Taken after Dress and the fallback have settled the id, and kept by value so that the
    // callback reports the model that was requested even if the record changes meanwhile.
    const std::int32_t modelId = characterVo->modelAvatar;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId, position, rotation, setCameraTarget,
         onModelReady = std::move(onModelReady)](AssetObject asset) {
            if (!target || target->hasDestroyed) return;
            host::GameObject* model = asset ? instantiateModel(asset, modelId) : nullptr;
            if (!model) {
                DebugUtil::log(
                    "SceneObjetFactory.createHero() 加载玩家模型失败 modelAvatar: " + std::to_string(modelId),
                    DebugUtil::INFO);
                return;
            }
            DebugUtil::log("SceneObjetFactory.createHero()  加载玩家模型完成", DebugUtil::INFO);
            target->addModelObj(*model, position, rotation, false);
            // Tested again because addModelObj runs code outside this function, which could end
            // the hero.
            if (!target) return;
            target->Trans().SetPosition(position);
            target->Trans().SetEulerAngles(rotation);
            target->resetRealPoint();
            // Happens before onModelReady, which so receives a hero that has its model, stands in
            // place and is awake.
            target->GetGameObject().SetActive(true);
            if (onModelReady) onModelReady(*target);
            // Both a live controller and an existing main view are needed; if either is missing,
            // the completion call is skipped and the rest goes on.
            if (SceneController* controller = SceneController::instance();
                controller && UIManager::GetUI(kHudView)) {
                DebugUtil::log("createHero() 主界面已经存在", DebugUtil::INFO);
                controller->onMainUIComplete({}, nullptr);
            }
            NotifyFacade(NotificationConstant::ROLE_LOGIN_GAME_SERVER_SUCCESS);
            // Forgets all filed patrols, so getPatrolingState answers false for each task until
            // addPatroling is called again. The patrol objects themselves are not touched here.
            listPatrolingNPC.clear();
            // The notification above runs its listeners, so the hero is checked once more before
            // its transform is handed to the camera.
            if (!target) return;
            if (setCameraTarget) {
                DebugUtil::log("createHero() 设置摄像机目标", DebugUtil::INFO);
                const SceneSeams& sources = SceneSeams::Instance();
                sources.setCameraTarget(target->Trans());
            }
            ResourcesMgr::getInstance().preLoadBattleEffect();
            NotifyFacade(NotificationConstant::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CLOSE);
        },
        AssetType::Prefab, true, true);
    return &hero;
}

// The player comes back placed and active. Its model is not requested here; this builder only
// settles which model id the record carries.
Player* SceneObjectFactory::createRole(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                                       const glm::vec3& rotation) {
    if (!characterVo) return nullptr;
    Dress(*characterVo);
    // Has to follow Dress, because the bundle name is worked out from the dressed modelAvatar.
    FallBackUnlessDownloaded(*characterVo, ModelBundle(*characterVo));
    // The name is read here, before the record is moved into the component two lines on.
    host::GameObject& object =
        NewObject(characterVo->name(), SceneItemRootType::Player, WorldLayers::CHARACTER);
    Player& player = AddCharacter<Player>(object, std::move(characterVo));
    AddCapsule(player, 0.5f);
    AddMover(player);
    AddDisabledAgent(player);
    AddBattleEntity(player);
    PlaceAndActivate(player, pos, rotation);
    return &player;
}

NPC& SceneObjectFactory::createNpc(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo,
                                   const glm::vec3& pos, const glm::vec3& rotation) {
    const int type = TypeOf(characterVo);
    // Worked out before the record is moved away. Only an NPC whose record has a nonzero robotId
    // gets a navigation agent.
    const bool agent = IsRobotRecord(characterVo);
    return BuildNpcLike<NPC>(std::move(characterVo), monsterPo, pos, rotation, NpcRoot(type), NpcLayer(type),
                             IsWalkerKind(type), agent);
}

// Unlike createNpc, the root and layer do not depend on the record's type, a combat entity is
// added, and there is no agent.
Monster& SceneObjectFactory::createMonster(std::shared_ptr<CharacterVo> characterVo,
                                           const NewMonsterPo& monsterPo, const glm::vec3& pos,
                                           const glm::vec3& rotation) {
    host::GameObject& object = NewObject(monsterPo.name, SceneItemRootType::Monster, WorldLayers::MONSTER);
    Monster& monster = AddCharacter<Monster>(object, std::move(characterVo));
    monster.monsterPo = monsterPo;
    AddCapsule(monster, 0.5f);
    AddMover(monster);
    AddBattleEntity(monster);
    PlaceAndActivate(monster, pos, rotation);
    return monster;
}

// The agent is always added, while the root, the layer and the mover depend on the record being a
// walker kind. Item kinds get no special place here: they end up at the scene's top with no layer
// set.
WeddingCar& SceneObjectFactory::createWeddingCar(std::shared_ptr<CharacterVo> characterVo,
                                                 const NewMonsterPo& monsterPo, const glm::vec3& pos,
                                                 const glm::vec3& rotation) {
    const int type = TypeOf(characterVo);
    const bool walker = IsWalkerKind(type);
    return BuildNpcLike<WeddingCar>(std::move(characterVo), monsterPo, pos, rotation,
                                    walker ? std::optional(SceneItemRootType::Monster) : std::nullopt,
                                    walker ? std::optional(WorldLayers::CHARACTER) : std::nullopt, walker,
                                    true);
}

// Root, layer, mover and agent are fixed instead of being derived from the type, so a patrol whose
// row has some other npcType is still equipped to walk its path.
PatrolNPC& SceneObjectFactory::createPatrolNPC(std::shared_ptr<CharacterVo> characterVo,
                                               const NewMonsterPo& monsterPo, const glm::vec3& pos,
                                               const glm::vec3& rotation) {
    return BuildNpcLike<PatrolNPC>(std::move(characterVo), monsterPo, pos, rotation,
                                   SceneItemRootType::Monster, WorldLayers::CHARACTER, true, true);
}

Knight* SceneObjectFactory::createKnight(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                                         const glm::vec3& rotation) {
    if (!characterVo) return nullptr;
    // With nullopt the layer is not set, so the object keeps the one it was created with.
    host::GameObject& object = NewObject(characterVo->name(), SceneItemRootType::Monster, std::nullopt);
    Knight& knight = AddCharacter<Knight>(object, std::move(characterVo));
    AddCapsule(knight, 0.5f);
    AddMover(knight);
    AddBattleEntity(knight);
    PlaceAndActivate(knight, pos, rotation);
    return &knight;
}

// The row is required but the record is not: the name comes from the row, and AddCharacter accepts
// a null record. The row is copied into the robot, so the pointer need not stay valid after the
// call.
Robot* SceneObjectFactory::createRobot(std::shared_ptr<CharacterVo> characterVo, const RobotPo* robotPo,
                                       const glm::vec3& pos, const glm::vec3& rotation) {
    if (!robotPo) return nullptr;
    host::GameObject& object = NewObject(robotPo->name, SceneItemRootType::Monster, std::nullopt);
    Robot& robot = AddCharacter<Robot>(object, std::move(characterVo));
    robot.robotPo = *robotPo;
    AddCapsule(robot, 0.5f);
    AddMover(robot);
    AddBattleEntity(robot);
    PlaceAndActivate(robot, pos, rotation);
    return &robot;
}

// Returns the horse before its model is attached; placing and waking wait for the load. The
// callback runs last, on an active horse with its model, and is not called when the model fails or
// the horse is gone.
Horse& SceneObjectFactory::createHorse(std::shared_ptr<CharacterVo> characterVo,
                                       const NewMonsterPo& monsterPo, const glm::vec3& position,
                                       const glm::vec3& rotation, Character* rider,
                                       std::function<void(Horse&)> callback) {
    host::GameObject& object = NewObject(monsterPo.name, SceneItemRootType::Player, WorldLayers::CHARACTER);
    Horse& horse = AddCharacter<Horse>(object, std::move(characterVo));
    // Twice the radius that the other builders pass, 1 against 0.5.
    AddCapsule(horse, 1);
    AddMover(horse);
    AddDisabledAgent(horse);
    horse.monsterPo = monsterPo;
    horse.setRider(rider);
    host::Handle<Horse> target(horse);
    const std::int32_t modelId = monsterPo.model;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId, position, rotation, callback = std::move(callback)](AssetObject asset) {
            if (!target || target->hasDestroyed) return;
            // A mount whose model does not come stays as it was built, inactive, and its rider is
            // not seated on it.
            host::GameObject* model = instantiateModel(asset, modelId);
            if (!model) return;
            target->addModelObj(*model, position, rotation, false);
            if (!target) return;
            PlaceAndActivate(*target, position, rotation);
            if (callback) callback(*target);
        },
        AssetType::Prefab, true, true);
    return horse;
}

// The actor is placed and awake before its model is requested, so the returned pointer can be used
// at once, though it may have no model yet. The callback reports completion by story id.
Character* SceneObjectFactory::createStoryRole(std::int32_t storyId, std::shared_ptr<CharacterVo> characterVo,
                                               const std::string& modelPath, const glm::vec3& pos,
                                               const glm::vec3& rotation, const std::string& extraValue,
                                               std::function<void(std::int32_t)> callback) {
    if (!characterVo) return nullptr;
    const SceneSeams& sources = SceneSeams::Instance();
    host::GameObject* root = sources.storyRoot();
    host::GameObject& object = host::GameObject::Create("stroyModel_" + std::to_string(storyId), root);
    object.SetLayer(WorldLayers::CHARACTER);
    object.SetActive(false);
    // Story id 0 gets a Hero component, any other id a plain Character. The cast gives both
    // branches of the conditional the same type, so that one reference can bind to either.
    Character& actor = storyId == 0 ? static_cast<Character&>(object.AddComponent<Hero>())
                                    : object.AddComponent<Character>();
    // Set before AddDisabledAgent copies it. AddCharacter is not used here, so the record's own
    // moveSpeed is not applied.
    actor.moveSpeed = 5;
    AddCapsule(actor, 0.5f);
    AddMover(actor);
    AddDisabledAgent(actor);
    actor.characterVo = std::move(characterVo);
    // The parameter is empty after the move, hence the access through actor. The direction and
    // type are written into the shared record, so other holders of it see STORY_ROLE too.
    actor.characterVo->direct(rotation.y);
    actor.characterVo->type = RoleType::STORY_ROLE;
    Place(actor, pos, rotation);
    object.SetActive(true);

    const auto slash = modelPath.rfind('/');
    // Keeps what follows the last slash: "a/b/c" gives "c", and a path without a slash is used
    // whole.
    const std::string assetName = slash == std::string::npos ? modelPath : modelPath.substr(slash + 1);
    host::Handle<Character> target(actor);
    ResourcesMgr::getInstance().loadTemplateAsync(
        "Assets/Kelvast/Model", AssetType::Prefab, assetName, ResourcesMgr::MODEL_BUNDLE_NAME_SUFFIX,
        [target, storyId, pos, rotation, extraValue, callback = std::move(callback)](AssetObject asset) {
            if (!asset || !target || target->hasDestroyed) return;
            // The asset was found by name, so there is no id to give; instantiateModel uses the
            // number only in its error message.
            host::GameObject* model = instantiateModel(asset, 0);
            if (!model) return;
            target->addModelObj(*model, pos, rotation, false);
            if (!target) return;
            // The actor has been active during the load and may have moved; this puts it back at
            // the requested pose, whereas loadModel keeps the current one.
            Place(*target, pos, rotation);
            if (storyId == 0) {
                if (auto* lod = target->GetGameObject().GetComponentInChildren<host::LodGroup>(true))
                    lod->SetEnabled(false);
            }
            const CharacterVo& record = *target->characterVo;
            // An empty otherValue or a missing animator leaves the animation as it is.
            if (!record.otherValue.empty() && target->animator)
                target->animator->CrossFade(record.otherValue, 0.1f);
            if (extraValue == "addGhost") target->addGhost();
            host::GameObject* dressed = target->modelObj.Get();
            if (!dressed) return;
            // The caller's callback waits for the skin texture step. Each early return above
            // leaves it uncalled, so code that waits for a story role must allow for silence.
            GetSkinTexture(record.bodyDressId, record.faceDressId, *dressed,
                           [storyId, callback](host::GameObject&) {
                               if (callback) callback(storyId);
                           });
        });
    return &actor;
}

// A missing asset and a text that does not parse both give nullptr, so callers need a single test.
// The copy is made without a parent; attaching it is up to the caller, which does so through
// addModelObj.
host::GameObject* SceneObjectFactory::instantiateModel(const AssetObject& asset, std::int32_t modelId) {
    if (!asset) return nullptr;
    std::shared_ptr<const host::Template> model;
    try {
        model = host::Template::Parse(asset->text);
    } catch (const host::TemplateError& error) {
        DebugUtil::log("SceneObjectFactory.loadModel: model " + std::to_string(modelId) + " " + error.what(),
                       DebugUtil::ERROR);
        return nullptr;
    }
    host::GameObject& copy = model->Instantiate(nullptr);
    host::Template::StripClone(copy);
    copy.GetTransform().SetPosition(glm::vec3(0, 0, 0));
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation. With the position also
    // zeroed, any root pose from the template is dropped before the model is attached.
    copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    return &copy;
}

void SceneObjectFactory::loadModel(const CharacterVo& characterVo, Character& character) {
    host::Handle<Character> target(character);
    // The id is copied out so that the callback holds no reference to the record, which may not
    // live as long as the load.
    const std::int32_t modelId = characterVo.modelAvatar;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId](AssetObject asset) {
            if (!asset || !target || target->hasDestroyed) return;
            host::GameObject* copy = instantiateModel(asset, modelId);
            if (!copy) return;
            // The pose is read when the asset arrives, not when it was requested: a patrol is
            // already awake by then and may have walked on.
            const host::Transform& at = target->Trans();
            target->addModelObj(*copy, at.Position(), at.EulerAngles(), false);
        },
        AssetType::Prefab, true, true);
}

// Every way of finding nothing ends in 0: a career of zero or less, a missing parameter row, or a
// row whose text has no entry for this career.
std::int32_t SceneObjectFactory::getDefaultDressId(std::int32_t career) {
    if (career <= 0) return 0;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(128);
    if (!row) return 0;
    return RoleTableTexts::CreationDressId(row->param, career).value_or(0);
}
