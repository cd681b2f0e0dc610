/*
 * Builds the world's characters and loads the models, weapons, wings and effects that go with
 * them. The character builders share one path: NewCharacter makes an inactive object, the Add
 * helpers fit collider, mover and path agent, and PlaceAndActivate sets it on the ground and wakes
 * it. Models arrive through a callback, which checks that the character still exists and copies
 * the template through instantiateModel. The hero and the horse stay hidden until that copy
 * exists, while the other kinds are awake when their builder returns. The one piece of state kept
 * here is the patrol list, filled by addPatrolNPC and emptied by delPatroling.
 */
#include "world/SceneObjectFactory.h"

#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/RobotPo.h"
#include "core/records/RoleTableTexts.h"
#include "core/records/SystemParamPo.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "util/string/StringUtil.h"
#include "world/Character.h"
#include "world/CharacterVo.h"
#include "world/Hero.h"
#include "world/Horse.h"
#include "world/Knight.h"
#include "world/Monster.h"
#include "world/MovableComp.h"
#include "world/NPC.h"
#include "world/PatrolNPC.h"
#include "world/Player.h"
#include "world/Robot.h"
#include "world/RoleType.h"
#include "world/SceneItemRootController.h"
#include "world/WeddingCar.h"
#include "world/WingEffect.h"
#include "world/WorldLayers.h"

namespace {

// An inactive object under the root (the scene's top when the root is missing) with the component.
template <class T>
T& NewCharacter(const std::string& name, SceneItemRootType root, int layer,
                std::shared_ptr<CharacterVo> characterVo) {
    host::GameObject& object = host::GameObject::Create(name, SceneItemRootController::getRootByType(root));
    // Switched off before the component is added, so the character is fitted out while inactive.
    // PlaceAndActivate is the step that turns it on, and a builder that never reaches it leaves
    // the object hidden.
    object.SetActive(false);
    object.SetLayer(layer);
    T& character = object.AddComponent<T>();
    character.characterVo = std::move(characterVo);
    // Read through the member because the parameter has just been moved from and is empty here.
    // Without a record the component keeps its own default speed.
    if (character.characterVo) character.moveSpeed = character.characterVo->moveSpeed;
    return character;
}

// The centre lies at half the height, so the capsule runs from y = 0 to y = 2 and the object's
// origin is at its feet. That matches PlaceAndActivate, which puts the origin on the ground point.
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

// The agent the paths of robots and cars run on; it stays off until a path move needs it.
void AddDisabledAgent(Character& character) {
    auto& agent = character.GetGameObject().AddComponent<host::NavMeshAgent>();
    agent.radius = 0.5f;
    agent.height = 2;
    // Takes the speed from the record, so the record has to be attached first, as NewCharacter
    // does. Without a record the agent's own default stays.
    agent.speed = character.characterVo ? character.characterVo->moveSpeed : agent.speed;
    agent.angularSpeed = 1200;
    agent.acceleration = 80;
    agent.autoBraking = true;
    agent.stoppingDistance = 0;
    agent.obstacleAvoidanceType = host::ObstacleAvoidance::None;
    // Comes after the settings and before the pointer is handed over, so users of navMeshAgent
    // receive a configured agent that they must enable themselves.
    agent.SetEnabled(false);
    character.navMeshAgent = &agent;
}

// Position and rotation, then onto the ground below (where there is one), then awake.
void PlaceAndActivate(Character& character, const glm::vec3& pos, const glm::vec3& rotation) {
    host::Transform& transform = character.Trans();
    const glm::vec3 ground = character.getTargetPosByRay(pos);
    // A zero vector from the ray is read as no ground found, and the requested position is then
    // used unchanged.
    transform.SetPosition(ground != glm::vec3(0, 0, 0) ? ground : pos);
    transform.SetEulerAngles(rotation);
    character.GetGameObject().SetActive(true);
}

// Item kinds (chests, collectables, air walls) sit on the monster layer under the item root.
bool IsItemKind(int type) {
    return type == RoleType::CHEST || type == RoleType::COLLECTION || type == RoleType::AIRWALL ||
           type == RoleType::AIRWALL_FAKE;
}

// Common build for characters described by a monster table row. The record's type picks root,
// layer and mover; the row gives the name and is stored on the character. A chest, for example,
// goes under the item root on the monster layer with a capsule but no mover, while a type MONSTER
// goes under the monster root on the character layer with both. No model is requested here, so a
// caller that wants one has to start the load itself, as addPatrolNPC does.
template <class T>
T& BuildNpcLike(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo, const glm::vec3& pos,
                const glm::vec3& rotation, bool alwaysAgent) {
    // A missing record counts as type 0 and is allowed; the later steps test for it again.
    const int type = characterVo ? characterVo->type : 0;
    const bool item = IsItemKind(type);
    T& character =
        NewCharacter<T>(monsterPo.name, item ? SceneItemRootType::Item : SceneItemRootType::Monster,
                        item ? WorldLayers::MONSTER : WorldLayers::CHARACTER, characterVo);
    character.monsterPo = monsterPo;
    AddCapsule(character, 0.5f);
    if (type == RoleType::MONSTER || type == RoleType::NPC) AddMover(character);
    // An agent is added for a record that carries a robotId, or when the caller insists, as
    // createWeddingCar does. Other characters built here keep the navMeshAgent they were
    // constructed with.
    if (alwaysAgent || (character.characterVo && character.characterVo->robotId != 0)) {
        AddDisabledAgent(character);
    }
    PlaceAndActivate(character, pos, rotation);
    return character;
}

// The list lives in a function-local static, so it is created on first use and shared by adding,
// removing and reading.
std::vector<std::pair<std::int32_t, std::int32_t>>& Patrols() {
    static std::vector<std::pair<std::int32_t, std::int32_t>> patrols;
    return patrols;
}

}  // namespace

// Creates an NPC that walks the path written in its monster row. Both the row and the path are
// checked before anything is created, so a null result leaves no object in the scene and no entry
// in the patrol list.
PatrolNPC* SceneObjectFactory::addPatrolNPC(std::int32_t npcId, std::int32_t taskId) {
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npcId);
    if (!row) {
        DebugUtil::log("npcId错误 " + std::to_string(npcId), DebugUtil::ERROR);
        return nullptr;
    }
    // The path is needed twice: its first point is where the NPC stands at the start, and the
    // whole of it is handed to the patrol further down.
    auto path = StringUtil::parsePath(row->guidanceParm);
    if (!path || path->empty()) {
        DebugUtil::log("npc巡逻路劲配置错误 " + std::to_string(npcId), DebugUtil::ERROR);
        return nullptr;
    }
    auto record = std::make_shared<CharacterVo>();
    record->type = row->npcType;
    record->monsterTemplateId = npcId;
    // The table holds speed in hundredths: a row value of 350 becomes a moveSpeed of 3.5. It must
    // be set before the build, since NewCharacter copies it onto the character.
    record->moveSpeed = static_cast<float>(row->speed) * 0.01f;
    record->modelAvatar = row->model;
    record->name(row->name);
    record->batHp = record->batHpMax = 100;
    record->pos = path->front();
    PatrolNPC& patrol = BuildNpcLike<PatrolNPC>(record, *row, path->front(), glm::vec3(0, 0, 0), false);
    // Adds without looking for an equal pair, so starting the same npcId and taskId twice gives
    // two entries.
    Patrols().emplace_back(npcId, taskId);
    patrol.setTaksId(taskId);
    // The path is moved away here, so the uses of path->front() above have to stay ahead of this
    // line.
    patrol.setPath(std::move(path));
    loadModel(*record, patrol);
    return &patrol;
}

// Removes one entry for the pair, the earliest. With two equal entries a second call is needed,
// and a pair that is not listed is ignored. Only the list changes; the NPC object is not touched.
void SceneObjectFactory::delPatroling(std::int32_t npcId, std::int32_t taskId) {
    auto& patrols = Patrols();
    for (auto it = patrols.begin(); it != patrols.end(); ++it) {
        if (it->first == npcId && it->second == taskId) {
            // Erasing invalidates the iterator, so the loop must end here and not advance it.
            patrols.erase(it);
            return;
        }
    }
}

// Hands out the live list, not a copy. Adding or removing a patrol while a caller iterates over it
// invalidates that caller's iterators.
const std::vector<std::pair<std::int32_t, std::int32_t>>& SceneObjectFactory::patrolings() {
    return Patrols();
}

void SceneObjectFactory::ResetForTests() { Patrols().clear(); }

// Returns the hero while it may still be hidden and without a model; onModelReady is the point at
// which both are settled. If the model cannot be built, neither onModelReady nor the login
// notification happens. The unnamed bool has no effect.
Hero& SceneObjectFactory::createHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                                     const glm::vec3& rotation, bool,
                                     std::function<void(Hero&)> onModelReady) {
    const std::string name = characterVo ? characterVo->name() : std::string();
    Hero& hero = NewCharacter<Hero>(name, SceneItemRootType::Player, WorldLayers::CHARACTER, characterVo);
    AddCapsule(hero, 0.5f);
    AddMover(hero);
    AddDisabledAgent(hero);
    // The callback holds a handle and not a reference, because the hero may be destroyed before
    // the model arrives. Position and rotation are captured by value for the same reason: the
    // caller's variables may be gone.
    host::Handle<Hero> target(hero);
    const std::int32_t modelId = hero.characterVo ? hero.characterVo->modelAvatar : 0;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId, position, rotation, onModelReady = std::move(onModelReady)](AssetObject asset) {
            // Two separate tests: the handle covers an object that no longer exists, hasDestroyed
            // one that is still there but already disposed.
            if (!target || target->hasDestroyed) return;
            host::GameObject* model = instantiateModel(asset, modelId);
            if (!model) {
                DebugUtil::log("SceneObjectFactory.createHero: 主角模型加载失败 " + std::to_string(modelId),
                               DebugUtil::ERROR);
                return;
            }
            // Placing comes first, because addModelObj is given the position read back from the
            // transform, which may have been lowered to the ground and differ from the requested
            // one.
            PlaceAndActivate(*target, position, rotation);
            target->addModelObj(*model, target->Trans().Position(), target->Trans().EulerAngles(), false);
            // The caller's hook runs before the notification, so listeners to the login event see
            // a hero the caller has already finished.
            if (onModelReady) onModelReady(*target);
            NotifyFacade(NotificationConstant::ROLE_LOGIN_GAME_SERVER_SUCCESS);
            ResourcesMgr::getInstance().preLoadBattleEffect();
        },
        AssetType::Prefab, true, true);
    return hero;
}

// The player is awake on return, with collider and mover but no path agent. No model load is
// started here.
Player& SceneObjectFactory::createRole(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                                       const glm::vec3& rotation) {
    const std::string name = characterVo ? characterVo->name() : std::string();
    Player& player =
        NewCharacter<Player>(name, SceneItemRootType::Player, WorldLayers::CHARACTER, characterVo);
    AddCapsule(player, 0.5f);
    AddMover(player);
    PlaceAndActivate(player, pos, rotation);
    return player;
}

NPC& SceneObjectFactory::createNpc(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo,
                                   const glm::vec3& pos, const glm::vec3& rotation) {
    return BuildNpcLike<NPC>(std::move(characterVo), monsterPo, pos, rotation, false);
}

Monster& SceneObjectFactory::createMonster(std::shared_ptr<CharacterVo> characterVo,
                                           const NewMonsterPo& monsterPo, const glm::vec3& pos,
                                           const glm::vec3& rotation) {
    return BuildNpcLike<Monster>(std::move(characterVo), monsterPo, pos, rotation, false);
}

WeddingCar& SceneObjectFactory::createWeddingCar(std::shared_ptr<CharacterVo> characterVo,
                                                 const NewMonsterPo& monsterPo, const glm::vec3& pos,
                                                 const glm::vec3& rotation) {
    return BuildNpcLike<WeddingCar>(std::move(characterVo), monsterPo, pos, rotation, true);
}

// Built like a player but kept under the monster root, and without a path agent.
Knight& SceneObjectFactory::createKnight(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                                         const glm::vec3& rotation) {
    const std::string name = characterVo ? characterVo->name() : std::string();
    Knight& knight =
        NewCharacter<Knight>(name, SceneItemRootType::Monster, WorldLayers::CHARACTER, characterVo);
    AddCapsule(knight, 0.5f);
    AddMover(knight);
    PlaceAndActivate(knight, pos, rotation);
    return knight;
}

// Gives null when there is no robot row, decided before any object is created. The record's name
// wins over the row's name, which is used only without a record.
Robot* SceneObjectFactory::createRobot(std::shared_ptr<CharacterVo> characterVo, const RobotPo* robotPo,
                                       const glm::vec3& pos, const glm::vec3& rotation) {
    if (!robotPo) return nullptr;
    const std::string name = characterVo ? characterVo->name() : robotPo->name;
    Robot& robot = NewCharacter<Robot>(name, SceneItemRootType::Player, WorldLayers::CHARACTER, characterVo);
    robot.robotPo = *robotPo;
    AddCapsule(robot, 0.5f);
    AddMover(robot);
    AddDisabledAgent(robot);
    PlaceAndActivate(robot, pos, rotation);
    return &robot;
}

// The name and the model id come from the monster row, not from the record. The horse is returned
// hidden; the callback runs once its model is attached and it has been placed. If the model fails,
// the horse is disposed and the callback is not called, so a caller must not keep the returned
// reference without checking.
Horse& SceneObjectFactory::createHorse(std::shared_ptr<CharacterVo> characterVo,
                                       const NewMonsterPo& monsterPo, const glm::vec3& position,
                                       const glm::vec3& rotation, Character* rider,
                                       std::function<void(Horse&)> callback) {
    Horse& horse = NewCharacter<Horse>(monsterPo.name, SceneItemRootType::Player, WorldLayers::CHARACTER,
                                       std::move(characterVo));
    horse.monsterPo = monsterPo;
    horse.setRider(rider);
    AddCapsule(horse, 1);
    AddMover(horse);
    AddDisabledAgent(horse);
    host::Handle<Horse> target(horse);
    const std::int32_t modelId = monsterPo.model;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId, position, rotation, callback = std::move(callback)](AssetObject asset) {
            if (!target || target->hasDestroyed) return;
            host::GameObject* model = instantiateModel(asset, modelId);
            if (!model) {
                // A mount without its model would stay hidden in the scene for good.
                target->dispose();
                return;
            }
            // The model is attached while the horse is still inactive, so the mount first appears
            // with its body on.
            target->addModelObj(*model, position, rotation, false);
            PlaceAndActivate(*target, position, rotation);
            if (callback) callback(*target);
        },
        AssetType::Prefab, true, true);
    return horse;
}

// The index is not used here; it is passed back so that a caller loading several weapons can tell
// which one arrived. A failed load ends silently, without the callback.
void SceneObjectFactory::createWeapon(std::int32_t resId, int index,
                                      std::function<void(host::GameObject&, int)> callback) {
    ResourcesMgr::getInstance().getTemplateAsync(
        resId,
        [resId, index, callback = std::move(callback)](AssetObject asset) {
            host::GameObject* weapon = instantiateModel(asset, resId);
            if (!weapon) return;
            if (callback) callback(*weapon, index);
        },
        AssetType::Prefab, true, true);
}

// Wraps the model in a new object named "wing" that carries the WingEffect, and hands over the
// wrapper, not the model.
void SceneObjectFactory::createWing(std::int32_t resId, std::function<void(host::GameObject&)> callback) {
    ResourcesMgr::getInstance().getTemplateAsync(
        resId,
        [resId, callback = std::move(callback)](AssetObject asset) {
            host::GameObject* copy = instantiateModel(asset, resId);
            if (!copy) return;
            const DressPo* dress = nullptr;
            // The table is searched by resource and not by its key, so the scan stops at the first
            // dress that uses this resId.
            for (const DressPo& row : StaticDataManager::Instance().GetStaticData<DressPo>()) {
                if (row.resourceId == resId) {
                    dress = &row;
                    break;
                }
            }
            // A missing row is logged but not fatal: the wing is still built and starts with an
            // interval of 0.
            if (!dress) DebugUtil::log("Dress配置表缺失" + std::to_string(resId), DebugUtil::ERROR);
            host::GameObject& wing = host::GameObject::Create("wing");
            copy->SetParent(&wing, false);
            // The cast comes before the division to keep the fraction: a showInterval of 1500
            // gives 1.5, where whole-number division would give 1.
            wing.AddComponent<WingEffect>().Begin(dress ? static_cast<float>(dress->showInterval) / 1000 : 0);
            if (callback) callback(wing);
        },
        AssetType::Prefab, true, true);
}

// Effects go under the particle root before the callback sees them, so a caller that wants one
// attached elsewhere has to set the parent again.
void SceneObjectFactory::createEffect(std::int32_t resId, std::function<void(host::GameObject&)> callback) {
    ResourcesMgr::getInstance().getTemplateAsync(
        resId,
        [resId, callback = std::move(callback)](AssetObject asset) {
            host::GameObject* effect = instantiateModel(asset, resId);
            if (!effect) return;
            effect->SetParent(SceneItemRootController::getRootByType(SceneItemRootType::Particle), false);
            if (callback) callback(*effect);
        },
        AssetType::Prefab, true, true);
}

// Turns a loaded asset into a new scene object, or null. An absent asset gives null without a log
// line, while text that does not parse is logged with the model id. The caller receives an object
// without a parent and has to attach it.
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
    // The quaternion is given with w first, so this is no rotation. Together with the zero
    // position it drops whatever offset the template's root had; the scale is left as it is.
    copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    return &copy;
}

// Only the avatar id is taken from the record, before the request, so the record need not outlive
// the call. A character that is gone or disposed by the time of arrival gets no copy, and the
// check comes first so that none is left over in the scene.
void SceneObjectFactory::loadModel(const CharacterVo& characterVo, Character& character) {
    host::Handle<Character> target(character);
    const std::int32_t modelId = characterVo.modelAvatar;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId](AssetObject asset) {
            if (!asset || !target || target->hasDestroyed) return;
            host::GameObject* copy = instantiateModel(asset, modelId);
            if (!copy) return;
            // The place is read on arrival and not at the request, as the character may have
            // walked on meanwhile.
            const host::Transform& at = target->Trans();
            target->addModelObj(*copy, at.Position(), at.EulerAngles(), false);
        },
        AssetType::Prefab, true, true);
}

// Gives 0 for every case without an answer: a career of 0 or less, a missing parameter row, or a
// row text with no dress for that career.
std::int32_t SceneObjectFactory::getDefaultDressId(std::int32_t career) {
    if (career <= 0) return 0;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(128);
    if (!row) return 0;
    return RoleTableTexts::CreationDressId(row->param, career).value_or(0);
}
