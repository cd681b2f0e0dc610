// Taps on the world, the battle target's markers and the scene's transmit points.
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/input/Input.h"
#include "host/nav/NavMesh.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "role/RoleInfoProxy.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/press/UIHelper.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/BaseUIView.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Monster.h"
#include "world/characters/MonsterRow.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/gather/SceneControllerMgr.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

constexpr float kRayLength = 1000;
constexpr std::int32_t kEnemyMarker = 150052;
constexpr std::int32_t kFriendMarker = 150061;
constexpr std::int32_t kGroundMarker = 150074;
constexpr std::int32_t kGatherEffect = 150047;
constexpr std::int32_t kTransmitEffect = 120079;
const glm::vec3 kMarkerOnTarget{0, 0.02f, 0};
// Set as a local position, so a parked marker keeps its parent and is merely moved far away. The
// next selection brings it back through PlaceUnder.
const glm::vec3 kMarkerParked{1000, 1000, 1000};
// The hero starts a transmit within this reach of a point; the nearest point is offered closer.
constexpr float kTransmitReach = 4;
// Compared with <, so a point exactly 3 away does not count, while one exactly 4 away is still
// within kTransmitReach.
constexpr float kNearestTransmit = 3;
// A path to a transmit point must end this close to it.
constexpr float kTransmitPathEnd = 2;

// Tells whether the object still exists, not whether the character has hit points left; rayControl
// checks the DIE status separately.
bool Alive(const Character* character) { return character && !character->hasDestroyed; }

// The monster table's row of a character: its own copy when its class keeps one, else the table's.
const NewMonsterPo* RowOf(const Character& character) {
    // For an NPC or a monster the pointer leads into the character itself, so it must not be kept
    // longer than the character.
    if (const auto* npc = dynamic_cast<const NPC*>(&character)) return &npc->monsterPo;
    if (const auto* monster = dynamic_cast<const Monster*>(&character)) return &monster->monsterPo;
    if (!character.characterVo) return nullptr;
    return MonsterRowOf(character.characterVo->monsterTemplateId);
}

// The pointer: the first finger, else the mouse.
glm::vec2 PointerPosition() {
    if (host::Input::touchCount() > 0) return host::Input::GetTouch(0).position;
    return host::Input::mousePosition();
}

// The mouse button or the first finger; further fingers are not looked at.
bool PointerWentDown() {
    if (host::Input::GetMouseButtonDown(0)) return true;
    return host::Input::touchCount() > 0 && host::Input::GetTouch(0).phase == host::TouchPhase::Began;
}

bool PointerWentUp() {
    if (host::Input::GetMouseButtonUp(0)) return true;
    // Needed before GetTouch(0), which has no finger to read when the count is zero.
    if (host::Input::touchCount() == 0) return false;
    const host::TouchPhase phase = host::Input::GetTouch(0).phase;
    return phase == host::TouchPhase::Ended || phase == host::TouchPhase::Canceled;
}

// Whether the pointer is over a screen element other than the head bars, which let taps through.
bool OverScreenElement() {
    BaseUIView* headBars = UIManager::GetUI("CharacterInfoLayer");
    return UIHelper::CheckRaycastGuiElements(headBars ? &headBars->GetGameObject() : nullptr);
}

// As a child the marker follows the target by itself, so no code has to move it along.
void PlaceUnder(host::GameObject& marker, Character& target, const glm::vec3& local) {
    marker.SetParent(&target.GetGameObject(), false);
    marker.GetTransform().SetLocalPosition(local);
}

// Table positions are whole hundredths: (250, 0, -1200) becomes (2.5, 0, -12).
glm::vec3 Centimetres(std::int32_t x, std::int32_t y, std::int32_t z) {
    return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) * 0.01f;
}

glm::vec3 PointOf(const TransmitPo& point) { return Centimetres(point.posX, point.posY, point.posZ); }

// Positions nearer than this are one transmit point.
constexpr float kSamePoint = 1e-3f;

// Without role data the level is 0, which admits just scenes that need level 0 or less.
std::int32_t HeroLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

// The level the scene needs; an unknown scene cannot be entered.
std::optional<std::int32_t> SceneLevel(std::int32_t sceneId) {
    const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId);
    if (!row) return std::nullopt;
    return row->mapLv;
}

// A scene of level 30 admits a hero of level 30 and refuses one of 29. A scene without a row is
// refused too.
bool LevelAllows(std::int32_t targetSceneId) {
    const std::optional<std::int32_t> level = SceneLevel(targetSceneId);
    return level && *level <= HeroLevel();
}

}  // namespace

// The tap

void SceneController::tapWork() {
    // The press records whether it began on a screen element, and the release acts on that record.
    // Both are tested in one call, so a press and release in the same frame still make a tap.
    if (PointerWentDown()) {
        rayCastUI = OverScreenElement();
        // Armed by a press on the world and used up by a walk on the ground, so one press leads to
        // one walk at most.
        if (!rayCastUI) rayIsMove = true;
    }
    if (PointerWentUp()) rayControl();
}

// Turns a finished tap into an action by what the ray meets: people are offered, talked to or
// selected, monsters are selected, things are gathered, and the ground is walked to.
void SceneController::rayControl() {
    // A tap counts just when both its press and its release are off the screen elements, so a drag
    // from a window onto the world does nothing. More than one finger is no tap either.
    if (rayCastUI || OverScreenElement() || host::Input::touchCount() > 1) return;
    Hero* me = hero();
    host::Camera* camera = host::Camera::main();
    if (!me || !camera) return;
    SceneSeams& sources = SceneSeams::Instance();
    const host::Ray ray = camera->ScreenPointToRay(PointerPosition());
    // The index in the result is the place in this list: 0, 1 and 2 choose the three branches
    // below. Reordering the names means reordering the branches.
    const std::optional<host::Physics::LayerHit> found = host::Physics::RaycastLayersInOrder(
        ray.origin, ray.direction, kRayLength, {"Character", "Monster", "Nav"});
    if (found && found->index == 0) {
        // The collider may sit on a child object, so the character is searched for upwards from
        // it.
        Character* tapped =
            found->hit.gameObject ? found->hit.gameObject->GetComponentInParent<Character>() : nullptr;
        if (Alive(tapped) && tapped->characterVo && tapped->characterVo->robotId == 0 &&
            (tapped->characterVo->type == RoleType::NPC || tapped->characterVo->type == RoleType::PLAYER)) {
            std::vector<std::shared_ptr<CharacterVo>> npcs;
            std::vector<std::shared_ptr<CharacterVo>> players;
            std::vector<Character*> gathered;
            const glm::vec3 around = tapped->Trans().Position();
            // Collects those standing around the tapped character, which is itself included; the
            // hero is left out.
            for (Character* other : characters()) {
                if (other == me || !other->characterVo) continue;
                const std::shared_ptr<CharacterVo>& vo = other->characterVo;
                // Chests and players qualify by type alone. An NPC also needs a table row that
                // does not mark it as an atmosphere NPC.
                bool kind = vo->type == RoleType::CHEST || vo->type == RoleType::PLAYER;
                if (vo->type == RoleType::NPC) {
                    const NewMonsterPo* row = RowOf(*other);
                    kind = row && row->subType != RoleType::ATMOSPHERE_NPC;
                }
                if (!kind || glm::distance(other->Trans().Position(), around) >= SelectedDistance) continue;
                // The limit counts the gathered characters, not the offered ones: an NPC with a
                // nonzero robotId takes a place here but enters neither list below.
                if (static_cast<int>(gathered.size()) >= MaxSelected) break;
                gathered.push_back(other);
                if (vo->type == RoleType::CHEST || (vo->type == RoleType::NPC && vo->robotId == 0))
                    npcs.push_back(vo);
                else if (vo->type == RoleType::PLAYER)
                    players.push_back(vo);
            }
            Character* first = gathered.empty() ? nullptr : gathered.front();
            const std::int32_t sceneId = curScenePo ? curScenePo->id : 0;
            // The list holds data, not characters, so the player is looked up by id and may turn
            // out to be gone.
            Character* lonePlayer = players.size() == 1 ? getCharacter(players.front()->id) : nullptr;
            if (!first) {
                // Nobody to offer.
            } else if (npcs.size() == 1 && players.empty()) {
                const std::int32_t type = first->characterVo->type;
                if (type == RoleType::NPC || type == RoleType::CHEST) {
                    // Kind 2 walks to the spot, and the arrival there notifies the listeners and
                    // greets the NPC. When the hero is already close, that happens within this
                    // call.
                    autoFindRoad(2, sceneId, first->characterVo->monsterTemplateId, first->Trans().Position(),
                                 first->characterVo->id, 0, {}, std::string(), false, 0, 0);
                } else if (type == RoleType::PLAYER && first->characterVo->id != curUid && curScenePo &&
                           curScenePo->pkType != 0 && first->characterVo->pkMode == 1 && me->characterVo &&
                           me->characterVo->pkMode == 1) {
                    setSelectTarger(first, false);
                }
            } else if (lonePlayer && sources.isEnemy(*lonePlayer).value_or(false)) {
                // A single enemy player becomes the target even when NPCs stand around. An unknown
                // relation counts as not hostile and leads to the list below.
                setSelectTarger(lonePlayer, false);
            } else {
                // One list, NPCs and chests before players: two NPCs and a friendly player give
                // three entries.
                std::vector<std::shared_ptr<CharacterVo>> offered = npcs;
                offered.insert(offered.end(), players.begin(), players.end());
                NotifyFacade(NotificationConstant::ROLE_OPERATION_VIEW_TIP_SHOW, offered);
            }
        }
    } else if (found && found->index == 1) {
        Character* tapped =
            found->hit.gameObject ? found->hit.gameObject->GetComponentInParent<Character>() : nullptr;
        // A dying monster can no longer be chosen.
        if (Alive(tapped) && tapped->characterVo && tapped->fms &&
            tapped->fms->currentStatus() != CharacterStatusType::DIE) {
            const std::int32_t type = tapped->characterVo->type;
            if (type == RoleType::MONSTER) {
                setSelectTarger(tapped, false);
            } else if (type == RoleType::CHEST || type == RoleType::COLLECTION) {
                const NewMonsterPo* row = RowOf(*tapped);
                if (row && row->subType == RoleType::SCENE_EFFECT) {
                    // Scenery: nothing to gather.
                } else if (type == RoleType::COLLECTION && row &&
                           row->subType == RoleType::EVENT_COLLECTION) {
                    // Returns here skip the notification at the end of the method, unlike the
                    // scenery case above.
                    return;
                } else if (sources.isMarryMajorCharacter()) {
                    return;
                } else if (row) {
                    monsterTemplateId = tapped->characterVo->monsterTemplateId;
                    // Kind 3 starts the gathering on arrival.
                    autoFindRoad(3, curScenePo ? curScenePo->id : 0, monsterTemplateId,
                                 tapped->Trans().Position(), tapped->characterVo->id, 0, {}, "采集中", false,
                                 0, 0);
                    // The walk has been ordered by now; this check just decides whether the effect
                    // is played on the thing.
                    if (!SceneControllerMgr::canCollet(*tapped)) return;
                    sources.playRoleEffect(kGatherEffect, tapped->GetGameObject(), true, 1, 0);
                }
            }
        }
    } else if (found && found->index == 2) {
        // Comes before the conditions below, so a tap on the ground ends the earlier request even
        // if no new walk begins.
        resetHeroMove();
        if (rayIsMove && heroIsMove) {
            rayIsMove = false;
            const WorldSeams& world = WorldSeams::Instance();
            // With the joystick in use no walk starts, but the press has been used up.
            if (!(world.isJoyStick())) {
                const glm::vec3 point = found->hit.point;
                me->stopContinueMove();
                me->findRoad(point, 0);
                NotifyFacade(NotificationConstant::INTERRUPT_TASK_AUTO_EXECUTION,
                             std::string("scenecontroller609"));
                PlayClickGroundEffect(point);
            }
        }
    }
    NotifyFacade(NotificationConstant::POINTER_ON_NONE_UI);
}

// One marker is created and then moved from tap to tap. The first call starts its loading; placing
// it begins with the first call after it has loaded.
void SceneController::PlayClickGroundEffect(const glm::vec3& vec) {
    if (!m_clickEffect) {
        // Taps during the loading must not start a second one.
        if (clickEffectLoading_) return;
        clickEffectLoading_ = true;
        host::Handle<SceneController> self(this);
        SceneObjectFactory::createEffect(kGroundMarker, [self](host::GameObject& effect) {
            // The effect may arrive after the controller is gone, or when a marker is already
            // held; nobody would own it then, so it is destroyed here.
            if (!self || self->m_clickEffect) {
                host::Engine::Destroy(effect);
                return;
            }
            self->clickEffectLoading_ = false;
            self->m_clickEffect = host::Handle<host::GameObject>(effect);
        });
        return;
    }
    m_clickEffect->GetTransform().SetPosition(vec);
    SceneSeams& sources = SceneSeams::Instance();
    sources.playEffect(*m_clickEffect, false, 1);
}

// Selection

void SceneController::setSelectTarger(Character* character, bool isFriend) {
    // Makes a character the selection and the battle target and puts the fitting marker under it.
    // A null or destroyed character clears both, but the marker is left where it is;
    // ClearSelectEffect moves it away.
    Hero* me = hero();
    if (!me) return;
    if (!Alive(character)) character = nullptr;
    if (!character) {
        selectCharacter = {};
    } else if (character->characterVo && !character->characterVo->isCanSelect) {
        // Leaves before anything is changed, so the former selection and battle target stay.
        return;
    } else {
        selectCharacter = host::Handle<Character>(*character);
    }
    SceneSeams& sources = SceneSeams::Instance();
    sources.setBattleTarget(character, isFriend);
    // Empty when there is no character or the relation is unknown; both cases lead to the enemy
    // marker below.
    const std::optional<bool> enemy = character ? sources.isEnemy(*character) : std::optional<bool>();
    const bool isMonster = dynamic_cast<Monster*>(character) != nullptr;
    host::Handle<SceneController> self(this);
    // The friend marker is left for a character that is no monster and whose relation is known,
    // when it is not hostile or the caller asked for a friend. A null character takes this branch
    // as well, which can load the marker early but places nothing.
    if (!character || isMonster || !enemy || (!isFriend && *enemy)) {
        if (!selectEnemyEffect) {
            if (!enemyEffectLoading_) {
                enemyEffectLoading_ = true;
                SceneObjectFactory::createEffect(kEnemyMarker, [self](host::GameObject& effect) {
                    if (!self || self->selectEnemyEffect) {
                        host::Engine::Destroy(effect);
                        return;
                    }
                    self->enemyEffectLoading_ = false;
                    self->selectEnemyEffect = host::Handle<host::GameObject>(effect);
                });
            }
        } else if (character) {
            PlaceUnder(*selectEnemyEffect, *character, kMarkerOnTarget);
        }
    } else {
        // The value passed on is the hero's clanId, or 0 without character data.
        const std::int32_t career = me->characterVo ? me->characterVo->clanId : 0;
        if (sources.showFriendSelectFrame(*character, curUid, career)) {
            if (!selectFriendEffect) {
                if (!friendEffectLoading_) {
                    friendEffectLoading_ = true;
                    // The target may be destroyed while the effect loads, so it is held by a
                    // handle. The marker is kept even then and serves the next friend.
                    host::Handle<Character> target(*character);
                    SceneObjectFactory::createEffect(kFriendMarker, [self, target](host::GameObject& effect) {
                        if (!self || self->selectFriendEffect) {
                            host::Engine::Destroy(effect);
                            return;
                        }
                        self->friendEffectLoading_ = false;
                        self->selectFriendEffect = host::Handle<host::GameObject>(effect);
                        if (Alive(target.Get())) PlaceUnder(effect, *target, kMarkerOnTarget);
                    });
                }
            } else {
                PlaceUnder(*selectFriendEffect, *character, kMarkerOnTarget);
            }
        }
    }
    if (isMonster) {
        // The cast is sound because isMonster is true just when the dynamic_cast above succeeded,
        // which also rules out null.
        const auto* monster = static_cast<Monster*>(character);
        if (monster->monsterPo.subType == RoleType::MONSTER_BOSS ||
            monster->monsterPo.subType == RoleType::MONSTER_CLAN_BOSS)
            NotifyFacade(NotificationConstant::SWITCH_BOSS_INFO_BAR, character->characterVo->id);
    }
}

// Moves the marker alone; the selection and the battle target stay. It can be called before the
// marker has loaded and then does nothing.
void SceneController::ClearSelectEffect(bool isFirned) {
    host::Handle<host::GameObject>& marker = isFirned ? selectFriendEffect : selectEnemyEffect;
    if (marker) marker->GetTransform().SetLocalPosition(kMarkerParked);
}

// Transmit points

std::vector<TransmitPo> SceneController::getSceneTransmitPos(std::int32_t sceneId) {
    std::vector<TransmitPo> points;
    for (const TransmitPo& row : StaticDataManager::Instance().GetStaticData<TransmitPo>()) {
        if (row.sceneId == sceneId) points.push_back(row);
    }
    return points;
}

void SceneController::addTransmitList() {
    // A filled list is not read again, so it has to be emptied before another scene's points can
    // be loaded.
    if (!curScenePo || !sceneTransmitList.empty()) return;
    sceneTransmitList = getSceneTransmitPos(curScenePo->id);
    SceneSeams& sources = SceneSeams::Instance();
    // The call carries the position but no point id, which is why addTransmitEffect has to match
    // effects to points by position.
    for (const TransmitPo& point : sceneTransmitList)
        sources.playSceneEffect(point.resId, PointOf(point), glm::vec3(0, 0, 0), false, 1, true);
}

// Ties an effect to its transmit point, so that it can be hidden and checked later. An effect that
// lies at no point is ignored.
void SceneController::addTransmitEffect(const glm::vec3& position, host::GameObject& effect) {
    for (const TransmitPo& point : sceneTransmitList) {
        // The comparison allows a small difference, because the positions are converted to floats
        // and scaled.
        if (glm::distance(PointOf(point), position) > kSamePoint) continue;
        // The first effect at a point stays its effect.
        sceneTransmitObjectDic.try_emplace(point.id, &effect);
        // The search ends at the first match, so of two points in the same place the earlier one
        // in the list gets the effect.
        return;
    }
}

// Hiding has a second result: checkHerTransmitPos starts no transmit at a point whose effect is
// inactive.
void SceneController::HideOrShowSceneTransmit(bool isValue) {
    for (auto& [id, effect] : sceneTransmitObjectDic) {
        if (effect) effect->SetActive(isValue);
    }
}

// Returns the first point in list order that is close enough and allowed by level; distances are
// not compared with each other. With points 2.8 and 1 away, the one listed first is returned.
std::optional<TransmitPo> SceneController::GetNearestTransmitPo() const {
    Hero* me = hero();
    if (!me) return std::nullopt;
    for (const TransmitPo& point : sceneTransmitList) {
        if (glm::distance(PointOf(point), me->Trans().Position()) < kNearestTransmit &&
            LevelAllows(point.targetSceneId))
            return point;
    }
    return std::nullopt;
}

// Starts a scene change when the hero stands at a transmit point. It does nothing unless the
// operation box reports type 0.
void SceneController::checkHerTransmitPos() {
    Hero* me = hero();
    if (!me || sceneTransmitList.empty() || GeneralOperationBox::currType() != 0) return;
    // A copy: entering a scene may clear the list.
    const std::vector<TransmitPo> points = sceneTransmitList;
    for (const TransmitPo& point : points) {
        // The hero is fetched anew for each point, since entering a scene in an earlier round may
        // have taken it away.
        if (!hero() || glm::distance(PointOf(point), hero()->Trans().Position()) > kTransmitReach) continue;
        if (!LevelAllows(point.targetSceneId)) {
            PopTips::ShowPopTips("您的等级不足，无法传送");
            // A point refused by level does not end the search; another one in reach may still be
            // allowed.
            continue;
        }
        auto shown = sceneTransmitObjectDic.find(point.id);
        // A hidden effect ends the whole check, not just this point. A point without a registered
        // effect is not held back.
        if (shown != sceneTransmitObjectDic.end() && shown->second && !shown->second->ActiveSelf()) break;
        // Set before entering, because sendTeleportScene later reads it when the point leads to a
        // place in the same scene.
        targetTransmitPo = point;
        doEnterScene(point.targetSceneId, 0, 0);
        // The effect may load after the hero is destroyed, so the callback holds a handle and
        // removes the effect in that case.
        host::Handle<Hero> target(*me);
        SceneObjectFactory::createEffect(kTransmitEffect, [target](host::GameObject& effect) {
            if (!Alive(target.Get())) {
                host::Engine::Destroy(effect);
                return;
            }
            // The hero carries one such effect at a time: the former one goes before its handle is
            // overwritten.
            if (target->otherEffect) host::Engine::Destroy(*target->otherEffect);
            target->otherEffect = host::Handle<host::GameObject>(effect);
            effect.SetParent(&target->GetGameObject(), false);
            effect.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
            effect.GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, 0));
        });
    }
}

// The result replaces the chosen point even when it is empty, so a failed search also forgets an
// earlier choice.
std::optional<TransmitPo> SceneController::toTransmitPoBySceneId(std::int32_t targetSceneId) {
    targetTransmitPo = getTargetSceneTransmitPo(targetSceneId);
    return targetTransmitPo;
}

// Finds the first point of the current scene that leads to the wanted scene, is allowed by level
// and can be reached on foot.
std::optional<TransmitPo> SceneController::getTargetSceneTransmitPo(std::int32_t targetSceneId) const {
    Hero* me = hero();
    if (!me || !curScenePo) return std::nullopt;
    Character* walker = me;
    // For a rider the path is computed for the horse, with its agent and position.
    if (me->isRidingHorse && me->horse && !me->horse->hasDestroyed) walker = me->horse.Get();
    for (const TransmitPo& row : StaticDataManager::Instance().GetStaticData<TransmitPo>()) {
        if (row.sceneId != curScenePo->id || row.targetSceneId != targetSceneId ||
            !LevelAllows(row.targetSceneId))
            continue;
        const glm::vec3 point = PointOf(row);
        // Created once for each walker and then reused; every calculation overwrites it, so it
        // holds the last path tried after this call.
        if (!walker->navMeshPath) walker->navMeshPath = std::make_unique<host::NavMeshPath>();
        bool computed = false;
        // An active agent computes the path itself. Otherwise the mesh does so from the walker's
        // position, and with neither the row is passed over.
        if (walker->navMeshAgent && walker->navMeshAgent->IsActiveAndEnabled()) {
            computed = walker->navMeshAgent->CalculatePath(point, *walker->navMeshPath);
        } else if (const host::NavMesh* mesh = host::NavMesh::Active()) {
            computed = mesh->CalculatePath(walker->Trans().Position(), point, *walker->navMeshPath);
        }
        const auto& corners = walker->navMeshPath->Corners();
        // A path may be computed and still stop short of its goal, so its last corner is checked:
        // one that ends 5 away from the point is rejected, one that ends 1.5 away is accepted.
        if (computed && !corners.empty() && glm::distance(corners.back(), point) < kTransmitPathEnd)
            return row;
    }
    return std::nullopt;
}
