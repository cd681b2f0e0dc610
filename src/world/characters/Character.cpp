/*
 * Runs a character from its creation to its removal: status and AI updates, model, head bar,
 * shadow, visibility and movement. A move request enters at runToPoint, which either fills the
 * path that move and checkPath then consume corner by corner, or hands the target to the movable
 * component. runToDirect steps along a direction without a path, and runStop clears both kinds of
 * movement. Models, shadows and delayed actions arrive through callbacks, so these hold handles
 * and test them before touching the character. Many members may be missing at any time, and the
 * methods test for that.
 */
#include "world/characters/Character.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/MMOSetting.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/FlyingEffectPo.h"
#include "core/records/NewClanType.h"
#include "core/records/NewMonsterPo.h"
#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "util/math/MapUtil.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/FrameClock.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/CharacterEvent.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/MonsterRow.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/headbar/HeadBarWalk.h"
#include "world/headbar/HurtNumberMgr.h"
#include "world/movement/AutoFindVo.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/WorldLayers.h"

namespace {

// From a roof the target cannot be walked to: the request becomes a walk to it that starts from
// the scene's entry point (the server places the hero there, then the walk goes on).
void AutoFindOverRoof(const glm::vec3& target) {
    auto request = std::make_shared<AutoFindVo>();
    request->findType = 4;
    request->targetPos = target;
    SceneController::autoFindVo = request;
    const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    SceneController::autoFindRoad(1, scene, 0, glm::vec3(0), 0, 0, {}, "", false, 0, 0);
}

// A ray from height 150 with length 300 covers heights from 150 down to -150.
constexpr float kProbeLength = 300;
constexpr float kProbeHeight = 150;
// How close to a mesh border a corner or a step may come before it is pushed back.
constexpr float kEdgeMargin = 0.1f;
// The escort activity's carts (the monster table's subType) and the shared cool-down of their climb.
constexpr std::int32_t kEscortCart = 15;
constexpr std::int32_t kEscortCartCoolDown = 7;
// The ground shadow under a character.
constexpr std::int32_t kRoleShadow = 150003;

// Tests a single layer and gives nothing when the ray meets none of it.
std::optional<host::RaycastHit> Down(const glm::vec3& from, float length, int layer) {
    return host::Physics::Raycast(from, glm::vec3(0, -1, 0), length, host::Physics::LayerMask(layer));
}

float Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0, v.z}; }

// While an automatic path runs, the position (metres) of the current scene's transmit point that
// leads to the path's scene; none without one.
std::optional<glm::vec3> TransmitPointOfAutoPath() {
    // The table holds centimetres, so 1250 becomes 12.5 metres.
    SceneController* controller = SceneController::instance();
    if (!controller || !SceneController::autoFindVo) return std::nullopt;
    const std::optional<TransmitPo> point =
        controller->toTransmitPoBySceneId(SceneController::autoFindVo->sceneId);
    if (!point) return std::nullopt;
    return glm::vec3(static_cast<float>(point->posX), static_cast<float>(point->posY),
                     static_cast<float>(point->posZ)) *
           0.01f;
}

}  // namespace

Character::~Character() = default;

float Character::FrameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
}

// The test against 0 keeps a character whose id is not set from matching a curUid that is not set
// either.
bool Character::isHero() const {
    return characterVo && characterVo->id == SceneController::curUid && characterVo->id != 0;
}

// Players and npcs with a robotId walk a path of corners; the others are moved by their movable
// component. runToPoint and runStop both branch on this, so the two must agree.
bool Character::walksNavigationPaths() const {
    return characterVo && (characterVo->type == RoleType::PLAYER ||
                           (characterVo->type == RoleType::NPC && characterVo->robotId != 0));
}

// Set-up runs when the component is made, active object or not: the factory fills a character on
// an inactive object and may hand it a model before it ever wakes.
Character::Character() {
    // The statuses are registered before the first change, and the machine exists before any model
    // or data is attached, so addModelObj can use fms without a test.
    fms = std::make_unique<CharacterFms>(*this);
    for (int key : {CharacterStatusType::IDLE, CharacterStatusType::MOVE, CharacterStatusType::DIE,
                    CharacterStatusType::Battle})
        fms->registStatus(key);
    fms->changeStatus(CharacterStatusType::IDLE, true);
}

void Character::Start() {
    isInit = true;
    if (movableComp) movableComp->SetEnabled(false);
    if (!characterVo) return;
    // A mounted player keeps the rotation it has; everyone else takes the heading from its data,
    // with only the y angle replaced.
    if (!(characterVo->type == RoleType::PLAYER && ridesHorse())) {
        const glm::vec3 euler = Trans().EulerAngles();
        Trans().SetEulerAngles(glm::vec3(euler.x, characterVo->direct(), euler.z));
    }
    // These types count as dead when they arrive with no health. Other types, such as npcs and
    // chests, may carry a batHp of 0 without being dead.
    const int type = characterVo->type;
    if ((type == RoleType::PLAYER || type == RoleType::MONSTER || type == RoleType::KNIGHT ||
         type == RoleType::ROBOT) &&
        characterVo->batHp == 0) {
        characterVo->state = RoleType::STATE_DIE;
        fms->changeStatus(CharacterStatusType::DIE, true);
    }
}

void Character::Update() {
    if (!characterVo) {
        dispose();
        return;
    }
    if (fms) fms->update();
    // The AI runs at most twice a second. The time restarts from the frame that ran it, so with
    // frames of 0.2 s the ticks come 0.6 s apart.
    if (aiFms && Now() - aiTime >= 0.5f) {
        aiTime = Now();
        aiFms->update();
    }
    // Most characters of a crowd may have no head bar at all, and read nothing more.
    if (!characterInfoBar.Target()) return;
    // A hurtTime of 0 means no hit is being timed. The table row is looked up only while the
    // health bar shows, which spares the lookup in most frames.
    if (hurtTime != 0 && characterVo && characterVo->type == RoleType::MONSTER) {
        // Ordinary monsters show their bar only while they are being hit.
        CharacterInfoBar* bar = infoBar();
        const NewMonsterPo* row = bar && bar->hpBarShown() ? MonsterRowOf(characterVo->monsterTemplateId) : nullptr;
        // A monster last hit at 10 s loses its bar on the first update after 15 s.
        if (row && row->subType == RoleType::MONSTER_ORDINARY && Now() - hurtTime > 5) {
            hurtTime = 0;
            bar->setHpBarIsShow(false);
        }
    }
    // This comes after the timer above, so the health bar of a hidden monster still runs out.
    if (!visibel) return;
    // A bar whose last frame left it nothing but a walk to follow takes the step from its record,
    // without being read: a walking crowd's frame reads its records one after the other.
    if (HeadBarWalk* walk = infoBarWalk_;
        walk && walk->owner == characterInfoBar.Target() && CharacterInfoBar::walkFrom(*walk, *this))
        return;
    if (CharacterInfoBar* bar = infoBar()) bar->update(*this);
}

CharacterInfoBar* Character::infoBar() const {
    // Most characters of a crowd may have no bar at all: an empty handle is told by its target.
    if (!characterInfoBar.Target()) return nullptr;
    // Looked up again only when the bar's object or its component changed: every frame asks. A
    // live component's object is live, so while the handle holds the target its record names, the
    // component tells that the object is there too (and that no later object took its target).
    if (CharacterInfoBar* found = infoBarFound_.Get();
        found && infoBarWalk_->owner == characterInfoBar.Target() && !found->DestroyDelivered())
        return found;
    // The slow way: the object is resolved and its component looked up, then remembered for the
    // next calls.
    host::GameObject* object = characterInfoBar.Get();
    if (!object) return nullptr;
    CharacterInfoBar* found = object->GetComponent<CharacterInfoBar>();
    // The bar and its record are stored together. The quick way above reads the record without a
    // null test, so a remembered bar must come with its record.
    infoBarFound_ = found;
    infoBarWalk_ = found ? &found->walk() : nullptr;
    return found;
}

void Character::setTitleName(const std::string& name) {
    if (CharacterInfoBar* bar = infoBar()) bar->setTitleName(characterVo ? characterVo->title : 0, name);
}

// addModelObj calls this for every new model, so an existing bar ends it at once. Horses,
// characters without data and types below 1 get none, and a missing layer or template leaves the
// character without a bar until the next call.
void Character::addCharacterInfoBar() {
    if (characterInfoBar || isHorseClass() || !characterVo || characterVo->type < 1) return;
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    if (!layer || !layer->headInfoLayer) return;
    std::shared_ptr<const host::Template> made =
        host::Resources::Instance().LoadTemplate(CharacterInfoBar::TEMPLATE);
    if (!made) return;
    host::GameObject& object = made->Instantiate(layer->headInfoLayer.Get());
    host::Template::StripClone(object);
    auto* bar = object.GetComponent<CharacterInfoBar>();
    if (!bar) {
        // An instance without the bar component is of no use and would otherwise stay in the
        // layer.
        host::Engine::Destroy(object);
        return;
    }
    object.SetAsFirstSibling();
    object.GetTransform().SetLocalPosition(glm::vec3(1000, 1000, 0));
    // The handle is set before the type-specific part, because setVisibel below switches the bar
    // through it.
    characterInfoBar = &object;
    bar->setCharacter(this);
    bar->setHpValue(characterVo->batHp);
    CharacterVo& vo = *characterVo;
    switch (vo.type) {
        case RoleType::PLAYER:
        case RoleType::ROBOT:
            bar->setCareerIcon(vo.clanId);
            bar->setCampIcon(vo.joinCamp);
            bar->setTitleName(vo.title, vo.titleName);
            if (vo.isLeader > 0) bar->setTeamIcon(true);
            break;
        case RoleType::NPC: {
            const NewMonsterPo* row = MonsterRowOf(vo.monsterTemplateId);
            if (!row) break;
            bar->setfunctionName(row->functionName);
            // An npc with a robotId has its name hidden even when its row asks for it to be shown.
            if (row->showName == 0 || vo.robotId != 0) {
                bar->showOrHideTxtName(false);
            } else if (SceneObjectFactory::isWeddingCar(vo.monsterTemplateId)) {
                // The table name is replaced only when the seam is filled; calling it regardless
                // would put an empty answer in its place.
                if (const WorldSeams& sources = WorldSeams::Instance(); sources.weddingCarName.Filled())
                    vo.name(sources.weddingCarName(vo.monsterTemplateId));
                bar->showOrHideTxtName(true);
            } else if (SceneObjectFactory::isWeddingNPC(vo.monsterTemplateId)) {
                bar->showOrHideTxtName(true);
            }
            // This hides the whole character, not only its bar, so the model and renderer must
            // already be set when the bar is made.
            if (row->showNpc == 0) setVisibel(false);
            break;
        }
        case RoleType::MONSTER:
        case RoleType::CHEST:
        case RoleType::COLLECTION:
        case RoleType::AIRWALL:
        case RoleType::AIRWALL_FAKE: {
            const NewMonsterPo* row = MonsterRowOf(vo.monsterTemplateId);
            if (row && row->showName == 0) bar->showOrHideTxtName(false);
            break;
        }
        case RoleType::KNIGHT:
        case RoleType::PET:
            bar->showOrHideTxtName(false);
            break;
        default:
            break;
    }
}

// The bar hangs under the info layer, not under the character, so it does not go away with the
// character's object.
void Character::OnDestroy() {
    if (!isHorseClass() && characterInfoBar) host::Engine::Destroy(*characterInfoBar);
    characterInfoBar.Reset();
}

// Takes over the model as a child at the origin without rotation; the two vectors and the flag are
// not used. A former model is destroyed, but handing in the present one again is allowed.
void Character::addModelObj(host::GameObject& model, const glm::vec3&, const glm::vec3&, bool) {
    if (modelObj && modelObj.Get() != &model) host::Engine::Destroy(*modelObj);
    model.SetParent(&GetGameObject(), false);
    model.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    model.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    modelObj = &model;
    meshRendere = model.GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    // The level-of-detail group is looked for on the renderer's own object, not on the model's
    // root.
    lodSwitcher = meshRendere ? meshRendere->GetGameObject().GetComponent<host::LodGroup>() : nullptr;
    animator = model.GetComponent<host::Animator>();
    const bool player = isPlayerClass();
    if (player) {
        // Players show their model once their clan's animator override is in.
        model.SetActive(false);
        const int clan = characterVo ? characterVo->clanId : 0;
        // The load may finish after the character or the model is gone, so the callback holds
        // handles rather than pointers.
        host::Handle<Character> self(this);
        host::Handle<host::GameObject> loaded(model);
        ResourcesMgr::getInstance().getTemplateAsync(
            animatorOverrideId(),
            [self, loaded, clan](AssetObject asset) {
                // If model A is replaced by B while A's clips load, A's answer is dropped here and
                // B waits for its own.
                if (!self || self->hasDestroyed || !loaded || self->modelObj.Get() != loaded.Get()) return;
                std::string error;
                auto clips = asset ? host::ModelTemplate::ParseOverride(asset->text, error) : std::nullopt;
                if (!clips) {
                    DebugUtil::log("玩家职业的动画控制器加载失败 clanId:" + std::to_string(clan),
                                   DebugUtil::INFO);
                    return;
                }
                self->installAnimatorOverride(*clips);
            },
            AssetType::AnimatorOverrideController);
    }
    // The renderer and model are stored by now, which an npc hidden by its table row needs, as the
    // bar's set-up calls setVisibel.
    addCharacterInfoBar();
    CharacterEvent::attachTo(*this, model);
    // A character may have died before it had this model, so the status is requested again with
    // the new animator in place.
    if (characterVo && characterVo->state == RoleType::STATE_DIE)
        fms->changeStatus(CharacterStatusType::DIE, true);
    if ((SharedFactsSeams::PlayingCG() || (!CharacterMgr::isShowOtherRoles && !visibel)) && characterVo &&
        characterVo->type != RoleType::STORY_ROLE) {
        // setVisibel returns early when the flag does not change. Raising the flag first makes the
        // call below reach the new model's parts even if the character was hidden already.
        visibel = true;
        setVisibel(false);
    }
}

int Character::animatorOverrideId() const {
    return NewClanType::GetClanAnimatorId(characterVo ? characterVo->clanId : 0);
}

// The effect is handed over in a callback, which may find the character gone and then has to
// destroy the effect itself. A second shadow replaces the first.
void Character::addRoleShadow() {
    host::Handle<Character> self(this);
    SceneObjectFactory::createEffect(kRoleShadow, [self](host::GameObject& effect) {
        if (!self || self->hasDestroyed) {
            host::Engine::Destroy(effect);
            return;
        }
        if (self->shadow) host::Engine::Destroy(*self->shadow);
        effect.SetParent(&self->GetGameObject(), false);
        // Just above the ground, lying flat, and shown only with the character.
        effect.GetTransform().SetLocalPosition(glm::vec3(0, 0.02f, 0));
        effect.GetTransform().SetLocalEulerAngles(glm::vec3(-90, 0, 0));
        // setVisibel acts only on a change, so a shadow that arrives while the character is hidden
        // has to take over the present state here.
        effect.SetActive(self->visibel);
        self->shadow = &effect;
    });
}

// The override is laid over the controller the animator already has; without one the model is
// shown with its animator unchanged.
void Character::installAnimatorOverride(const host::ModelTemplate::Override& clips) {
    if (animator && animator->RuntimeController())
        animator->SetRuntimeController(
            host::MakeOverrideController(*animator->RuntimeController(), clips.name, clips.clips));
    if (modelObj) modelObj->SetActive(true);
    if (isHero()) DoChangeTrailEffect();
    // A hero whose health is 0 is put into the dead status once its clips are in, except while a
    // cutscene plays.
    if (isHero() && !SharedFactsSeams::PlayingCG() && characterVo && characterVo->batHp == 0) {
        characterVo->state = RoleType::STATE_DIE;
        fms->changeStatus(CharacterStatusType::DIE, true);
    }
    checkHide();
}

// Only a Hero object has trails. The wings' trail comes first, then the clan's, and without either
// nothing is added; the same resource goes on both hands.
void Character::DoChangeTrailEffect() {
    auto* hero = dynamic_cast<Hero*>(this);
    if (!hero || !characterVo) return;
    int resource = 0;
    if (const int wing = characterVo->wingDressId; wing != 0) {
        if (const auto* row = StaticDataManager::Instance().GetStaticData<FlyingEffectPo>(wing))
            resource = row->trail1;
    }
    // Without wings, or wings without their row, the clan's own trail, as the jumps do.
    const int clan = characterVo->clanId;
    // Clans count from 1 and the table from 0, so clan 3 reads entry 2. A clan outside the table
    // leaves the resource at 0.
    if (resource == 0 && clan >= 1 && clan <= static_cast<int>(MMOSetting::ROLE_JUMP_EFFECT_TRAIL.size()))
        resource = MMOSetting::ROLE_JUMP_EFFECT_TRAIL[static_cast<std::size_t>(clan - 1)];
    if (resource == 0) return;
    hero->addJumpTrailEffect(resource, 1, "Bip001 R Hand");
    hero->addJumpTrailEffect(resource, 2, "Bip001 L Hand");
}

// Passes one flag to every part that can be seen or hit. It does nothing when the flag already has
// that value, so parts attached later must be brought in line by whoever attaches them.
void Character::setVisibel(bool visible) {
    if (visibel == visible) return;
    visibel = visible;
    // With a renderer only the drawing is switched here, so a player's model object stays active
    // while hidden. Other classes have the object itself switched further down as well.
    if (meshRendere) {
        meshRendere->SetEnabled(visible);
    } else if (modelObj) {
        modelObj->SetActive(visible);
    }
    // A player's dust effect is left as it is.
    if (dustEffect && characterVo && characterVo->type != RoleType::PLAYER) dustEffect->SetActive(visible);
    if (characterInfoBar) characterInfoBar->SetActive(visible);
    if (collider) collider->SetEnabled(visible);
    if (shadow) shadow->SetActive(visible);
    if (lodSwitcher) lodSwitcher->SetEnabled(visible);
    if (isPlayerClass()) {
        showOrHideWeapon(visible);
    } else if (modelObj) {
        modelObj->SetActive(visible);
    }
    // For a horse the whole object goes on or off, not just its parts.
    if (isHorseClass()) GetGameObject().SetActive(visible);
}

void Character::playAnimation(const std::string& animationName, float transitionDuration) {
    if (animator) animator->CrossFade(animationName, transitionDuration);
}

// Finds the lowest navigation ground under a point; the zero vector means there is none, and
// callers test for it. With floors at 20, 8 and 0 under the point, the rays hit 20, then 8, then
// 0, and the last is returned.
glm::vec3 Character::getTargetPosByRay(const glm::vec3& pos) const {
    auto hit = Down(pos, kProbeLength, WorldLayers::NAV);
    if (!hit) return glm::vec3(0, 0, 0);
    glm::vec3 lowest = hit->point;
    // Stacked ground (bridges over valleys, floors of a building): keep the lowest of at most eleven.
    for (int i = 0; i < 10; ++i) {
        // Starting half a unit lower keeps the ray from hitting the same floor again.
        auto next = Down(lowest - glm::vec3(0, 0.5f, 0), kProbeLength, WorldLayers::NAV);
        if (!next) break;
        lowest = next->point;
    }
    return lowest;
}

// Takes x and z in centimetres, so 1250 becomes 12.5, and writes only the data's position; moving
// the transform is left to the caller. Without ground the present height is kept.
void Character::setTargetPosByRay(float targetX, float targetY, float targetZ) {
    (void)targetY;
    if (!characterVo) return;
    const glm::vec3 ground = getTargetPosByRay(glm::vec3(targetX / 100, kProbeHeight, targetZ / 100));
    characterVo->pos =
        ground != glm::vec3(0, 0, 0) ? ground : glm::vec3(targetX / 100, Trans().Position().y, targetZ / 100);
}

// Puts the character on the ground and writes the result back to its data. A player is dropped
// from one unit above its feet and so stays on its own floor, while others go to the lowest ground
// at that spot.
void Character::resetRealPoint() {
    if (!characterVo) return;
    host::Transform& transform = Trans();
    if (characterVo->type == RoleType::PLAYER) {
        if (auto hit = Down(transform.Position() + glm::vec3(0, 1, 0), kProbeLength, WorldLayers::NAV)) {
            transform.SetPosition(hit->point);
        } else {
            // The next runToPoint then places the player straight on its target instead of walking
            // there.
            posInvalid = true;
        }
    } else {
        // setTargetPosByRay divides by 100, so the metres are scaled up first. The height passed
        // to it is ignored.
        const glm::vec3 at = transform.Position() * 100.0f;
        setTargetPosByRay(at.x, 100, at.z);
        transform.SetPosition(characterVo->pos);
    }
    // Going through the heading drops any tilt and keeps only the direction faced.
    transform.SetRotation(host::HeadingToRotation(host::RotationToHeading(transform.Rotation())));
    characterVo->pos = transform.Position();
}

// True when there is ground on both sides of the point, at the given range left and right of the
// character's present facing. The ray starts 0.5 above the point and is 1.5 long, so ground from
// 0.5 above to 1 below counts.
bool Character::checkTargetPoint(const glm::vec3& point, float range) const {
    const float yaw = host::RotationToHeading(Trans().Rotation());
    for (float side : {-90.0f, 90.0f}) {
        const glm::vec3 probe = point + host::HeadingToDirection(yaw + side) * range + glm::vec3(0, 0.5f, 0);
        if (!Down(probe, 1.5f, WorldLayers::NAV)) return false;
    }
    return true;
}

// Starts a walk to the point. isSyn lets the hero report the move, and type 1 permits the roof
// detour. An early return means no new walk was begun from here, though targetPoint already holds
// the request.
void Character::runToPoint(const glm::vec3& targetPos, bool isSyn, int type) {
    if (!characterVo) return;
    targetPoint = targetPos;
    WorldSeams& sources = WorldSeams::Instance();
    const bool hero = isHero();
    // Other players are moved without asking the battle controller; the hero and all other types
    // need its consent.
    if ((characterVo->type != RoleType::PLAYER || hero) && !sources.battleMoveToPoint(*this, targetPos))
        return;
    if (walksNavigationPaths()) {
        // A player without ground under it has no valid start for a path, so it is set down on the
        // target and nothing is reported.
        if (posInvalid) {
            Trans().SetPosition(targetPos);
            posInvalid = false;
            return;
        }
        if (navMeshAgent) {
            navMeshAgent->SetEnabled(true);
            navMeshAgent->speed = moveSpeed;
            // The agent serves to compute the corners; the steps along them are taken by move.
            navMeshAgent->ResetPath();
            if (!navMeshPath) navMeshPath = std::make_unique<host::NavMeshPath>();
            if (!navMeshAgent->CalculatePath(targetPos, *navMeshPath)) return;
        } else {
            // Without an agent the path is computed on the active mesh from the present position.
            const host::NavMesh* mesh = host::NavMesh::Active();
            if (!navMeshPath) navMeshPath = std::make_unique<host::NavMeshPath>();
            if (!mesh || !mesh->CalculatePath(Trans().Position(), targetPos, *navMeshPath)) return;
        }
        const auto& corners = navMeshPath->Corners();
        // A path that ends within 0.2 of the character is not worth walking, so no corners are
        // taken over.
        if (!corners.empty() && glm::length(corners.back() - Trans().Position()) > 0.2f) {
            // A path can end at the nearest reachable place. If it ends 3 units from the target,
            // the target counts as unreachable; at 1.5 the walk goes ahead.
            if (hero && glm::length(corners.back() - targetPos) > 2.0f) {
                // The target cannot be reached. An automatic path heads for the scene's transmit
                // point instead (once: the detour itself does not detour again).
                if (!detouring_) {
                    if (const auto transmit = TransmitPointOfAutoPath()) {
                        detouring_ = true;
                        findRoad(*transmit, 0);
                        detouring_ = false;
                        return;
                    }
                }
                // From under or on a roof the hero stays put.
                const glm::vec3 at = Trans().Position();
                if (Down(glm::vec3(at.x, at.y + kProbeHeight, at.z), kProbeLength, WorldLayers::ROOF)) return;
                if (type == 1 && Down(at, kProbeHeight, WorldLayers::ROOF)) {
                    PopTips::ShowPopTips("在房顶无法到达路径");
                    AutoFindOverRoof(targetPos);
                    return;
                }
            }
            // The first corner is the starting point, so corners S, A, T leave the path A, T.
            path = std::vector<glm::vec3>(corners.begin() + 1, corners.end());
            isMove = true;
            checkPathList();
        }
        // A character already walking a path keeps its status and only gets the new corners.
        if (fms->currentStatus() != CharacterStatusType::MOVE || moveType != CharacterMoveType::FIND_TO)
            fms->changeStatus(CharacterStatusType::MOVE, true, {CharacterMoveType::FIND_TO});
    } else if (movableComp) {
        const float speed = characterVo->moveSpeed;
        const NewMonsterPo* row =
            characterVo->type == RoleType::MONSTER ? MonsterRowOf(characterVo->monsterTemplateId) : nullptr;
        if (row && row->subType == kEscortCart) {
            movableComp->moveTo(targetPos, speed, -1, nullptr, false);
            // A cart's own agent would pin it to the mesh on a kerb it climbs: off until the climb
            // is over.
            const float climb = std::abs(targetPos.y - Trans().Position().y);
            if (climb > 0.8f && climb < 1.5f) {
                if (auto* agent = GetGameObject().GetComponent<host::NavMeshAgent>()) {
                    agent->SetEnabled(false);
                    // The cart may be destroyed before the timer ends, so the callback holds a
                    // handle.
                    host::Handle<host::NavMeshAgent> cartAgent(agent);
                    auto cd = GameCDMgr::getInstance().startCDTimer(kEscortCartCoolDown, 8, 0.05f);
                    cd->addTimeEndListener(this, [cartAgent](GameCD&) {
                        if (cartAgent) cartAgent->SetEnabled(true);
                    });
                }
            }
            // Height is left out so that the cart turns without tilting, and a target straight
            // above or below has no heading to turn to.
            const glm::vec3 flat = Flat(targetPos - Trans().Position());
            if (glm::length(flat) > 0) {
                const glm::vec3 euler = Trans().EulerAngles();
                host::TweenManager::Instance().Start(host::Tweens::Rotate(
                    Trans(), glm::vec3(euler.x, host::DirectionToHeading(flat), euler.z), 0.3f));
            }
        } else {
            const float turn = characterVo->type == RoleType::KNIGHT ? 0.3f : 0.5f;
            movableComp->moveTo(targetPos, speed, characterVo->direct(), nullptr, true, turn);
        }
        if (fms->currentStatus() != CharacterStatusType::MOVE)
            fms->changeStatus(CharacterStatusType::MOVE, true, {CharacterMoveType::MOVE_TO});
    }
    // Only the hero sends its moves to the server, and only when the caller asks for it.
    if (isSyn && hero) {
        if (synchrMachine) synchrMachine->synMove();
        NotifyFacade(NotificationConstant::ROLE_CONTROL_RESUME_AUTO_ATTACK);
    }
}

// Moves the hero's corners that lie within 0.1 of a mesh border to 0.1 from it, along the border's
// normal. The last corner is the destination and stays, so of three corners the first two are
// tested.
void Character::checkPathList() {
    if (!path) return;
    if (isHero()) {
        if (const host::NavMesh* mesh = host::NavMesh::Active()) {
            for (std::size_t i = 0; i + 1 < path->size(); ++i) {
                host::NavMeshHit edge;
                if (mesh->FindClosestEdge((*path)[i], edge) && edge.distance <= kEdgeMargin)
                    (*path)[i] = edge.position + edge.normal * kEdgeMargin;
            }
        }
    }
    checkPath();
}

// Makes the first remaining corner the next goal and turns towards it. An empty path is reset to
// no path, which isFindRoadOver reads as the end of the walk.
void Character::checkPath() {
    if (!path || path->empty()) {
        path.reset();
        return;
    }
    nextPos = path->front();
    const glm::vec3 at = Trans().Position();
    // A corner straight above or below gives no bearing: the facing stays rather than swinging to
    // an arbitrary heading.
    if (glm::length(Flat(nextPos - at)) > 0) {
        const float yaw = MapUtil::getDegree(at.x, at.z, nextPos.x, nextPos.z);
        // The point looked at lies 3 units along the bearing and at the character's own height, so
        // it turns without leaning up or down slopes.
        const glm::vec3 lookPoint = MapUtil::getTargetVectorByAngle(at, yaw, 3);
        host::TweenManager::Instance().Start(
            host::Tweens::LookAt(Trans(), glm::vec3(lookPoint.x, at.y, lookPoint.z), 0.2f));
    }
}

// Takes one frame's step towards the target and, on reaching it, drops the corner and goes on to
// the next.
void Character::move(const glm::vec3& target) {
    const glm::vec3 from = Trans().Position();
    const glm::vec3 toTarget = target - from;
    const float distance = glm::length(toTarget);
    // On the target itself the direction is zero, which avoids dividing by a zero length.
    const glm::vec3 dir = distance > 0 ? toTarget / distance : glm::vec3(0, 0, 0);
    // The hero steps by the smoothed frame time so that uneven frames do not jerk the camera.
    const float dt = dynamic_cast<const Hero*>(this) ? FrameClock::SmoothDelta() : FrameTime();
    const float step = moveSpeed * dt;
    const glm::vec3 next = from + dir * step;
    // Arrival is judged by what would remain after the step. At speed 5 and 0.02 s a step is 0.1,
    // so from a distance of 0.2 or less the character is set on the target, and a step can never
    // carry it past.
    if (glm::length(target - next) <= step) {
        Trans().SetPosition(target);
        if (path && !path->empty()) path->erase(path->begin());
        checkPath();
        return;
    }
    Trans().SetPosition(next);
}

// With isCheck this only asks; without it, it also takes a step. The step that ends the path still
// returns false, and the next call returns true.
bool Character::isFindRoadOver(bool isCheck) {
    if (!path) return true;
    if (!isCheck && nextPos != glm::vec3(0, 0, 0)) move(nextPos);
    return false;
}

// Steps along moveDirect without a path and keeps the character 0.1 off the mesh borders, which
// makes it slide along them. Without a mesh the step is taken as it is.
void Character::runToDirect() {
    const glm::vec3 position = Trans().Position();
    const glm::vec3 step = moveDirect * moveSpeed * FrameTime();
    glm::vec3 next = position + step;
    targetPoint = next;
    const host::NavMesh* mesh = host::NavMesh::Active();
    host::NavMeshHit edge;
    if (mesh && mesh->FindClosestEdge(next, edge) && edge.distance <= kEdgeMargin) {
        const glm::vec3 p1 = edge.position + edge.normal * kEdgeMargin;
        host::NavMeshHit second;
        // The step is tried again from the corrected place to find a second border. A differing
        // normal tells it from the first, and the character then goes midway between the two
        // corrected points.
        if (mesh->FindClosestEdge(p1 + step, second) && second.distance <= kEdgeMargin &&
            glm::length(second.normal - edge.normal) > 1e-4f) {
            // Two borders at once: a corner.
            next = (p1 + second.position + second.normal * kEdgeMargin) * 0.5f;
        } else {
            next = p1;
        }
    }
    Trans().SetPosition(next);
}

// Ends path walking, direct steering and the movable component's move. The movement fields are
// cleared whatever the status; idling and the report to the server follow only when the character
// was in MOVE, so a second call does not report again.
void Character::runStop(bool isSyn) {
    isMove = false;
    moveDirect = targetPoint = nextPos = glm::vec3(0, 0, 0);
    path.reset();
    // The agent is switched off until runToPoint needs it again for a path.
    if (walksNavigationPaths() && navMeshAgent && navMeshAgent->IsEnabled()) {
        navMeshAgent->ResetPath();
        navMeshAgent->SetEnabled(false);
    }
    if (movableComp && movableComp->isMove) movableComp->stop();
    if (!fms) return;
    if (fms->currentStatus() == CharacterStatusType::Battle) {
        // In battle the battle controller decides what a stop means; without one nothing changes.
        WorldCombatSeams::Instance().onRunStop(*this, isSyn);
        return;
    }
    if (fms->currentStatus() != CharacterStatusType::MOVE) return;
    fms->changeStatus(CharacterStatusType::IDLE, false);
    if (isHero() && isSyn) {
        if (synchrMachine) synchrMachine->synMoveEnd();
        NotifyFacade(NotificationConstant::ROLE_CONTROL_RESUME_AUTO_ATTACK);
        // The automatic path's prompt is told to close only while such a request is stored.
        if (SceneController::autoFindVo)
            NotifyFacade(NotificationConstant::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {},
                         std::string("AutoPathFinding"));
    }
}

// The path walk has to end first. It leaves the status at MOVE, and the test below would then keep
// the path-walking kind instead of entering MOVE_DIRECT. The stop is not reported to the server.
void Character::changeMoveStatus() {
    if (path) runStop(false);
    if (fms && fms->currentStatus() != CharacterStatusType::MOVE)
        fms->changeStatus(CharacterStatusType::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
}

// The speed is held in the data, the character, the agent and the movable component, and different
// ways of moving read different copies, so all are set together.
void Character::setSpeed(float speed) {
    if (!characterVo) return;
    characterVo->moveSpeed = speed;
    moveSpeed = speed;
    if (navMeshAgent) navMeshAgent->speed = speed;
    if (movableComp) movableComp->moveSpeed = speed;
}

// Runs the action after the wait, unless the character has been destroyed or marked so by then.
void Character::After(float seconds, std::function<void(Character&)> action) {
    host::Handle<Character> self(this);
    // The values go in as parameters, which the coroutine keeps in its own frame. Captures would
    // belong to the temporary lambda, which is gone before the wait ends.
    host::Engine::Require().StartCoroutine(
        [](host::Handle<Character> me, float wait, std::function<void(Character&)> run) -> host::Task {
            co_await host::WaitForSeconds{wait};
            if (me && !me->hasDestroyed) run(*me);
        }(self, seconds, std::move(action)),
        host::Handle<host::Object>(&GetGameObject()));
}
