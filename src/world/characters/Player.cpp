/*
 * Carries out what a player adds to a character: chained jumps, a mount, a wing, weapons and
 * changes of avatar. Mounts, wings, weapons and models arrive through callbacks, so those
 * callbacks first check that the player still exists, and wings and weapons also check that no
 * later request has replaced theirs. Asking to mount or dismount sends a message and stores the
 * interrupted move in oldTargetPoint; addHorse and removeHorse then change the scene, and the
 * hero's move is resumed from there. A new model passes through addModelObj, which puts weapon,
 * mount and wing back on it.
 */
#include "world/characters/Player.h"

#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/MMOSetting.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/CareerPo.h"
#include "core/records/DressPo.h"
#include "core/records/FlyingEffectPo.h"
#include "core/records/NewClanType.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ResourcePo.h"
#include "core/wire/ByteArray.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "ui/tips/PopTips.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "world/PlayerSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Horse.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr float kProbeHeight = 150;
// The scene row's bit that forbids riding.
constexpr std::int32_t kNoRiding = 2;
// The rider's place on a seat whose row gives none.
constexpr glm::vec3 kDefaultSeat{-0.18f, -0.42f, 0};
// The animator of every camouflage form.
constexpr int kCamouflageAnimator = 160008;
// Wings render on their own layer, except under the fashion view's camera.
constexpr int kWingLayer = 11;
constexpr int kWingLayerInView = 0;
// Actions up to this id are idling and running: a jump may break them.
constexpr std::int32_t kLastMoveAction = 4;
constexpr const char* kTextureBundle = "dress_texture_bundle_";

const glm::vec3 kZero{0, 0, 0};

// Casts a ray straight down from kProbeHeight above the point and gives the hit on the navigation
// layer, or nothing. The length counts from the raised start: 300 reaches 150 below the point, and
// 1000 reaches 850 below it.
std::optional<glm::vec3> GroundBelow(const glm::vec3& point, float length) {
    const auto hit =
        host::Physics::Raycast(glm::vec3(point.x, point.y + kProbeHeight, point.z), glm::vec3(0, -1, 0),
                               length, host::Physics::LayerMask(WorldLayers::NAV));
    if (!hit) return std::nullopt;
    return hit->point;
}

std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void ShowTip(const std::string& text) { PopTips::ShowPopTips(text); }

void SetLayerRecursively(host::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(object.GetChild(i), layer);
}

// The local offset and turn are cleared after parenting, so the part takes the exact place and
// direction of the node.
void HangOn(host::GameObject& part, host::GameObject& node) {
    part.SetParent(&node, false);
    part.GetTransform().SetLocalPosition(kZero);
    part.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// "x|y|z" of a mount row; the default seat when the row gives no three numbers.
glm::vec3 SeatPosition(const std::string& horsePos) {
    // "0.1|0.2|0.3" gives (0.1, 0.2, 0.3). "0.1|0.2" has too few parts and "0.1|x|0.3" makes stof
    // throw, so both give the default seat whole, not a mix of read and default numbers. Parts
    // after the third are ignored.
    const std::vector<std::string> parts = StringUtil::Split(horsePos, '|');
    if (parts.size() < 3) return kDefaultSeat;
    glm::vec3 seat;
    for (int i = 0; i < 3; ++i) {
        try {
            seat[i] = std::stof(parts[static_cast<std::size_t>(i)]);
        } catch (const std::exception&) {
            return kDefaultSeat;
        }
    }
    return seat;
}

// Server load mode: a dress's body textures are there once their bundle is downloaded. A body
// without a dress row needs none.
bool DressTexturesReady(std::int32_t bodyDressId) {
    // In the other load modes there is no download to wait for, so the textures count as ready.
    if (AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server) return true;
    const DressPo* dress =
        bodyDressId ? StaticDataManager::Instance().GetStaticData<DressPo>(bodyDressId) : nullptr;
    return !dress || AssetBundleManager::IsAssetBundleDownloaded(kTextureBundle + dress->textureid);
}

}  // namespace

Player::Player() {
    for (int key : {CharacterStatusType::JUMP_UP, CharacterStatusType::JUMP_DOWN,
                    CharacterStatusType::JUMP_CUSION, CharacterStatusType::PLAY_ANIMATION})
        fms->registStatus(key);
}

// Takes up a move the record already holds, for players other than the hero. The run goes to the
// ground found below the recorded target; when there is none, the player stays put and the point
// is logged.
void Player::Start() {
    Character::Start();
    if (!characterVo || isHero()) return;
    if (characterVo->state != RoleType::STATE_MOVE || characterVo->targetPos == kZero) return;
    if (const auto ground = GroundBelow(characterVo->targetPos, 300)) {
        runToPoint(*ground, false, 0);
    } else {
        DebugUtil::log("目标点没有刷寻路 characterVo.targetPos:" + Text(characterVo->targetPos));
    }
}

void Player::Update() {
    Character::Update();
    if (hasDestroyed || !characterVo) return;
    const host::Engine* engine = host::Engine::Current();
    // The count is the engine's and not the player's own, so players refresh their wings on the
    // same frames, such as 800 and 1600.
    if (!engine || engine->Time().frameCount % kWingRefreshFrames != 0) return;
    if (bodyEffect) {
        const PlayerSeams& sources = PlayerSeams::Instance();
        sources.playEffect(*bodyEffect);
    } else if (characterVo->wingAvatar != 0) {
        addBodyWing(characterVo->wingAvatar);
    }
}

int Player::animatorOverrideId() const {
    return m_isCamera ? kCamouflageAnimator : Character::animatorOverrideId();
}

bool Player::isJump() const {
    if (!fms) return false;
    const int status = fms->currentStatus();
    return status == CharacterStatusType::JUMP_UP || status == CharacterStatusType::JUMP_DOWN ||
           status == CharacterStatusType::JUMP_CUSION;
}

// Starts the next jump of the chain. With jumpNum at 0 to 3 another jump may follow, so the fourth
// is the last. Idling, moving and jumping lead straight into it; in another status the playing
// action decides, and an unknown one or one above kLastMoveAction refuses the jump.
void Player::doJump() {
    if (jumpNum > 3 || !characterVo) return;
    const int status = fms->currentStatus();
    if (status != CharacterStatusType::IDLE && status != CharacterStatusType::MOVE && !isJump()) {
        const PlayerSeams& sources = PlayerSeams::Instance();
        const auto action = sources.playingActionId(*this);
        if (!action || *action > kLastMoveAction) return;
    }
    // Does nothing on foot. On a mount it only sends the request to dismount, so the jump starts
    // without waiting for the answer.
    upOrDownHorse(false);
    ++jumpNum;
    characterVo->direct(Trans().LocalEulerAngles().y);
    fms->changeStatus(CharacterStatusType::JUMP_UP, true);
    // The steps below are the hero's alone. jumpNum is already raised here, so playJumpEffects
    // sees 1 for the first jump.
    if (!isHero()) return;
    if (synchrMachine) synchrMachine->synJump();
    playJumpEffects();
}

// Picks the effects of the current jump, from the wing's row if there is one and otherwise from
// the clan's tables. An id of 0 plays nothing. Scene effects get the position and rotation read
// here, while role effects get the player's object.
void Player::playJumpEffects() {
    const PlayerSeams& sources = PlayerSeams::Instance();
    const glm::vec3 at = Trans().Position();
    const glm::vec3 rotation = Trans().EulerAngles();
    auto scene = [&](std::int32_t id) {
        if (id != 0) sources.playSceneEffect(id, at, rotation);
    };
    auto role = [&](std::int32_t id) {
        if (id != 0) sources.playRoleEffect(id, GetGameObject());
    };
    const std::int32_t wing = characterVo->wingDressId;
    const FlyingEffectPo* row =
        wing ? StaticDataManager::Instance().GetStaticData<FlyingEffectPo>(wing) : nullptr;
    if (row) {
        switch (jumpNum) {
            case 1:
                scene(row->first);
                break;
            case 2:
                scene(row->second);
                break;
            case 3:
                scene(row->third);
                role(row->trail2);
                break;
            case 4:
                scene(row->fourth);
                scene(row->fifth);
                break;
            default:
                break;
        }
        return;
    }
    // Without wings (or without their row) the clan's own jumps play.
    const int clan = characterVo->clanId;
    const auto& effects = NewClanType::GetClanJumpEffect(clan);
    // Clan numbers start at 1, so clan 2 reads index 1. The one bound serves both follow tables,
    // so ROLE_JUMP4_EFFECT_FOLLOW must be at least as long as ROLE_JUMP3_EFFECT_FOLLOW. A clan
    // outside the range gets no follow effects.
    const bool knownClan = clan >= 1 && clan <= static_cast<int>(MMOSetting::ROLE_JUMP3_EFFECT_FOLLOW.size());
    const std::size_t index = knownClan ? static_cast<std::size_t>(clan - 1) : 0;
    if (jumpNum >= 1 && jumpNum <= 4) scene(effects[static_cast<std::size_t>(jumpNum - 1)]);
    if (jumpNum == 3 && knownClan) role(MMOSetting::ROLE_JUMP3_EFFECT_FOLLOW[index]);
    if (jumpNum == 4) {
        if (knownClan) scene(MMOSetting::ROLE_JUMP4_EFFECT_FOLLOW[index]);
        // Sent on the fourth jump whether or not the clan is known, but not for a player whose
        // wing row was used, since that path has returned above.
        NotifyFacade("OnUseJumpfly4");
    }
}

// Only the hero asks the server about mounts, so for other players the calls to this do nothing.
// An id of 0 asks to dismount.
void Player::sendMount(int id) const {
    if (!isHero()) return;
    ByteArray msg(ProtocolIn::CMD_MAP_MOUNT);
    msg.WriteInt(id);
    NetMgr::Instance().SendRequest(msg);
}

// Zero stands for no move here and in oldTargetPoint, so a target exactly at the origin would
// count as none.
glm::vec3 Player::ownMoveTarget() const { return isMove ? targetPoint : kZero; }

glm::vec3 Player::mountMoveTarget() const { return horse && horse->isMove ? horse->targetPoint : kZero; }

// Unlike upOrDownHorse(true), this asks neither ChooseOnHorse nor isRidingHorse, and leaves the
// record's horseResourceId as it is.
void Player::requestMountMyHorse() {
    const std::int32_t id = PlayerSeams::Instance().Horse();
    if (id == 0) {
        ShowTip("当前没有装备坐骑");
        return;
    }
    // Stored before the request goes out, because addHorse stops the player's run and the target
    // could not be read afterwards.
    oldTargetPoint = ownMoveTarget();
    sendMount(id);
}

void Player::requestDisMountMyHorse() {
    oldTargetPoint = mountMoveTarget();
    sendMount(0);
}

// True asks to mount and false to dismount. Neither changes isRidingHorse: that happens in
// addHorse and removeHorse.
void Player::upOrDownHorse(bool bol) {
    if (!bol) {
        if (!isRidingHorse) return;
        oldTargetPoint = mountMoveTarget();
        sendMount(0);
        return;
    }
    const PlayerSeams& sources = PlayerSeams::Instance();
    const std::int32_t id = sources.Horse();
    if (id == 0) {
        ShowTip("当前没有装备坐骑");
        return;
    }
    if (!sources.ChooseOnHorse()) {
        ShowTip("当前无法骑乘坐骑");
        return;
    }
    // Written before the riding check, so the record follows the chosen mount even when the player
    // already rides and no request is sent.
    if (characterVo) characterVo->horseResourceId = sources.dressResourceId(id);
    if (isRidingHorse) return;
    oldTargetPoint = ownMoveTarget();
    sendMount(id);
}

void Player::addHorse() {
    if (!characterVo) return;
    // The old mount goes first, so a second call swaps mounts.
    if (isRidingHorse) clearHorse();
    // Must be set before createMount: its callback throws the mount away while the flag is false,
    // and a missing resource sets the flag back.
    isRidingHorse = true;
    runStop(false);
    createMount(characterVo->horseResourceId, true);
}

// Seats the player on a given model without the riding check on arrival and without resuming a
// stored move. The record's horseResourceId is not used or changed.
void Player::addHorseModel(int horseId) {
    if (!characterVo) return;
    clearHorse();
    isRidingHorse = true;
    runStop(false);
    GetGameObject().SetParent(SceneItemRootController::getRootByType(SceneItemRootType::Player), true);
    // Only the yaw is kept, so the player stands upright under the root.
    Trans().SetLocalEulerAngles(glm::vec3(0, Trans().LocalEulerAngles().y, 0));
    createMount(horseId, false);
}

void Player::createMount(int modelId, bool checkRiding) {
    // The factory wants a monster row, so one is filled in with just a name and a model: model 5
    // becomes "Horse5".
    NewMonsterPo row;
    row.name = "Horse" + std::to_string(modelId);
    row.model = modelId;
    const float yaw = Trans().LocalEulerAngles().y;
    // A transform still at the origin counts as not yet placed, and the record's position is used
    // in its place.
    const glm::vec3 position = Trans().Position() == kZero ? characterVo->pos : Trans().Position();
    const ResourcePo* resource = ResourcesMgr::getInstance().getResourcePo(modelId);
    if (!resource) {
        // Marked as riding with no mount, the player's path moves would go to a mount that never
        // comes: it stays on foot.
        DebugUtil::log("Player.addHorse: 坐骑资源不存在 horseResourceId:" + std::to_string(modelId),
                       DebugUtil::ERROR);
        isRidingHorse = false;
        return;
    }
    ridingType = resource->horseRide.empty() ? 0 : 2;
    // The mount may arrive after the player is gone, so the callback holds a handle it can test,
    // and its own copy of the resource row.
    host::Handle<Player> self(this);
    const ResourcePo seatRow = *resource;
    SceneObjectFactory::createHorse(
        characterVo, row, position, glm::vec3(0, yaw, 0), this,
        [self, seatRow, yaw, checkRiding](Horse& mount) {
            // A mount that arrives for nobody is not left standing in the scene.
            if (!self || self->hasDestroyed || (checkRiding && !self->isRidingHorse)) {
                mount.rider.Reset();
                mount.dispose();
                return;
            }
            self->seat(mount, seatRow, yaw, checkRiding);
        });
}

// Puts the player on a mount that has arrived. The mount takes the yaw the player had at the
// request, and the player becomes a child of the seat bone, or of the mount itself when the bone
// is not found.
void Player::seat(Horse& mount, const ResourcePo& row, float yaw, bool checkRiding) {
    const glm::vec3 euler = mount.Trans().EulerAngles();
    mount.Trans().SetEulerAngles(glm::vec3(euler.x, yaw, euler.z));
    // From here the mount carries the player, so the player's own agent must not move it as well.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    host::GameObject* node = SceneObjectUtil::findChildByName(&mount.GetGameObject(), row.bonePath);
    GetGameObject().SetParent(node ? node : &mount.GetGameObject(), false);
    Trans().SetLocalPosition(SeatPosition(row.horsePos));
    Trans().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Invisibility is put on the mount, which is now the parent, while the player's own object is
    // kept active.
    if (!visibel) mount.GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    HideWeapon(false);
    const PlayerSeams& sources = PlayerSeams::Instance();
    sources.hideBuffEffects(*this, true);
    // The player already hangs on the new mount, so the old one can be disposed without taking its
    // rider along.
    if (horse && horse.Get() != &mount) {
        horse->rider.Reset();
        horse->dispose();
    }
    horse = &mount;
    if (isHero()) {
        sources.setCameraTarget(mount);
        // Comes after horse is set, because the path moves of a riding player go to the mount.
        if (checkRiding) resumeOldTarget();
    }
    mount.setSpeed(moveSpeed);
    // The wing is made again because its carrier changes from the player to the mount.
    checkWingPos();
}

void Player::resumeOldTarget() {
    if (oldTargetPoint == kZero) return;
    const glm::vec3 target = oldTargetPoint;
    // Resumed once: a later mount change keeps its own move.
    oldTargetPoint = kZero;
    findRoad(target, 0);
}

// Takes the player off the mount and disposes the mount, if there is one. isRidingHorse is not
// touched here; addHorse and removeHorse set it themselves.
void Player::clearHorse() {
    if (horse) {
        // Read before the player is moved to the root and applied after, so the player ends where
        // the mount stood and not at seat height. The new parent must come before the dispose, or
        // the player would go with the mount.
        const glm::vec3 at = horse->Trans().Position();
        GetGameObject().SetParent(SceneItemRootController::getRootByType(SceneItemRootType::Player), true);
        Trans().SetPosition(at);
        horse->rider.Reset();
        horse->dispose();
        horse.Reset();
    }
    ridingType = 0;
}

namespace {

void ClearRidingPose(host::Animator* animator) {
    if (!animator) return;
    animator->SetInteger("MoveSubType", 0);
    animator->SetBool("RidingIdle", false);
    animator->SetBool("RidingRun", false);
    animator->SetBool("RidingSpecialIdle", false);
    animator->SetInteger("RidingType", 0);
}

}  // namespace

void Player::removeHorse() {
    if (!isRidingHorse) return;
    clearHorse();
    resetRealPoint();
    ClearRidingPose(animator.Get());
    if (characterVo) characterVo->horseResourceId = 0;
    // Must come before showOrHideWeapon, which refuses to show weapons while the player rides.
    isRidingHorse = false;
    showOrHideWeapon(true);
    if (isHero()) {
        const PlayerSeams& sources = PlayerSeams::Instance();
        sources.setCameraTarget(*this);
        // With autoFindVo set, the stored move is not resumed and stays in oldTargetPoint.
        if (!SceneController::autoFindVo) resumeOldTarget();
    }
    checkWingPos();
}

// Unlike removeHorse, this does not ask isRidingHorse first, shows the weapons even on an
// invisible player, and resumes the hero's stored move whatever autoFindVo holds.
void Player::removeHorseModel() {
    ClearRidingPose(animator.Get());
    clearHorse();
    resetRealPoint();
    HideWeapon(true);
    if (isHero()) {
        const PlayerSeams& sources = PlayerSeams::Instance();
        sources.setCameraTarget(*this);
        resumeOldTarget();
    }
    checkWingPos();
}

void Player::dispose() {
    // The mount is a scene object of its own, so the end of the player has to end it too.
    if (horse) {
        horse->rider.Reset();
        horse->dispose();
        horse.Reset();
    }
    Character::dispose();
}

// Destroys the present wing at once and asks for a new one. Each request takes the next count: if
// wings A and B are asked for as 1 and 2, A finds the count at 2 when it arrives and is destroyed.
// The count rises before the resource check, so an unknown id also cancels earlier loads.
void Player::addBodyWing(int effectId) {
    if (bodyEffect) host::Engine::Destroy(*bodyEffect);
    bodyEffect.Reset();
    const int load = ++wingLoads_;
    if (!ResourcesMgr::getInstance().getResourcePo(effectId)) return;
    host::Handle<Player> self(this);
    SceneObjectFactory::createWing(effectId, [self, load](host::GameObject& wing) {
        if (!self || self->hasDestroyed || load != self->wingLoads_) {
            host::Engine::Destroy(wing);
            return;
        }
        // The mount carries the wing only if the record names a mount and one is really there;
        // while it is still loading the player does, until seat calls checkWingPos.
        const bool onMount = self->characterVo && self->characterVo->horseResourceId > 0 && self->horse;
        host::GameObject& carrier = onMount ? self->horse->GetGameObject() : self->GetGameObject();
        wing.SetParent(&carrier, false);
        wing.GetTransform().SetLocalPosition(kZero);
        self->bodyEffect = &wing;
        // Needs bodyEffect to be set already, as SetWingsLayer returns without it. Wings of
        // players other than the hero keep the layer they came with.
        self->SetWingsLayer(PlayerSeams::Instance().ViewOpen() ? kWingLayerInView : kWingLayer);
    });
}

void Player::removeBodyWing() {
    if (bodyEffect) host::Engine::Destroy(*bodyEffect);
    bodyEffect.Reset();
    // Makes a wing that is still loading destroy itself on arrival.
    ++wingLoads_;
    // With the record at 0, the regular refresh in Update does not bring the wing back.
    if (characterVo) characterVo->wingAvatar = 0;
}

void Player::checkWingPos() {
    if (characterVo && characterVo->wingAvatar > 0) addBodyWing(characterVo->wingAvatar);
}

void Player::SetWingsLayer(int layer) {
    if (!isHero() || !bodyEffect) return;
    SetLayerRecursively(*bodyEffect, layer);
}

// Hiding is always carried out; showing is refused on an invisible or riding player.
void Player::showOrHideWeapon(bool bol) {
    if (bol && (!visibel || isRidingHorse)) return;
    HideWeapon(bol);
}

// True shows both weapons and false hides them, with no check of riding or visibility.
void Player::HideWeapon(bool bol) {
    if (goWeapon) goWeapon->SetActive(bol);
    if (goWeaponLeft) goWeaponLeft->SetActive(bol);
}

void Player::bindWeapon() { addWeapon(characterVo ? characterVo->weaponAvatar : 0); }

// Replaces the weapons. A row whose profab has fewer than two parts is a single weapon on the
// row's own bone. Otherwise each part is the id of another resource with its own bone: in
// "101|102", 101 goes to index 0 and goWeapon, 102 to index 1 and goWeaponLeft.
void Player::addWeapon(int resId) {
    if (goWeapon) host::Engine::Destroy(*goWeapon);
    if (goWeaponLeft) host::Engine::Destroy(*goWeaponLeft);
    goWeapon.Reset();
    goWeaponLeft.Reset();
    // Raised before the row is looked up, so an id without a row leaves the player unarmed and
    // still cancels older loads.
    const int load = ++weaponLoads_;
    ResourcesMgr& resources = ResourcesMgr::getInstance();
    const ResourcePo* row = resources.getResourcePo(resId);
    if (!row) return;
    const std::string name = row->name;
    const std::string bonePath = row->bonePath;
    auto missing = [&] { DebugUtil::log(name + " 武器骨骼节点：" + bonePath + " 未找到", DebugUtil::INFO); };
    host::Handle<Player> self(this);
    // Hidden on a mount or on an invisible player; shown under the fashion view's body page.
    auto bind = [self, load](host::GameObject& weapon, int index, host::Handle<host::GameObject> bone,
                             bool single) {
        // The bone belongs to the model found at the request; if that model has been replaced
        // meanwhile, the handle is empty and the weapon is dropped.
        if (!self || self->hasDestroyed || load != self->weaponLoads_ || !bone) {
            host::Engine::Destroy(weapon);
            return;
        }
        HangOn(weapon, *bone);
        (index == 0 ? self->goWeapon : self->goWeaponLeft) = &weapon;
        if (self->isRidingHorse || !self->visibel) self->HideWeapon(false);
        const PlayerSeams& sources = PlayerSeams::Instance();
        // Comes after the hiding above so that it can undo it: with the view open and not on its
        // horse page, a single weapon shows even while the player rides.
        if (single && sources.ViewOpen() && !sources.ViewOnHorse()) self->HideWeapon(true);
    };
    const std::vector<std::string> parts = StringUtil::Split(row->profab, '|');
    if (parts.size() < 2) {
        host::Handle<host::GameObject> bone(SceneObjectUtil::findChildByName(modelObj.Get(), bonePath));
        if (!bone) {
            missing();
            return;
        }
        SceneObjectFactory::createWeapon(row->id, 0, [bind, bone](host::GameObject& weapon, int index) {
            bind(weapon, index, bone, true);
        });
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::int32_t id = StringUtil::ParseInt(parts[i]);
        const ResourcePo* part = resources.getResourcePo(id);
        host::Handle<host::GameObject> bone(
            part ? SceneObjectUtil::findChildByName(modelObj.Get(), part->bonePath) : nullptr);
        // A part without a resource row ends here too, as it has no bone. Only that part is
        // skipped and the others still load.
        if (!bone) {
            missing();
            continue;
        }
        SceneObjectFactory::createWeapon(
            id, static_cast<int>(i),
            [bind, bone](host::GameObject& weapon, int index) { bind(weapon, index, bone, false); });
    }
}

// Attaches a new model and dresses it again. The last argument is not read: the camouflage state
// comes from m_isCamera, which updateAvatar sets before it loads a model.
void Player::addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation, bool) {
    Character::addModelObj(model, pos, rotation, false);
    // A camouflage form gets none of the steps below: no weapon, mount or wing, and LoadOkCallback
    // stays waiting for a later model.
    if (m_isCamera || !characterVo) return;
    const PlayerSeams& sources = PlayerSeams::Instance();
    if (characterVo->type != RoleType::STORY_ROLE) sources.rebuildCombatWrap(*this);
    // bindWeapon reads the weapon id when it runs, so a change made during the delay is the one
    // that counts.
    if (characterVo->weaponAvatar > 0)
        After(0.1f, [](Character& me) { static_cast<Player&>(me).bindWeapon(); });
    if (characterVo->horseResourceId != 0 && SceneController::curScenePo) {
        // funtionClose is a set of bits: 3 contains bit 2 and forbids riding, 4 does not. Where
        // riding is forbidden, the hero asks the server to dismount.
        if ((SceneController::curScenePo->funtionClose & kNoRiding) == 0) {
            addHorse();
        } else {
            sendMount(0);
        }
    }
    if (characterVo->wingAvatar > 0) addBodyWing(characterVo->wingAvatar);
    if (characterVo->state == RoleType::STATE_MOVE && characterVo->targetPos != kZero) {
        // The recorded move counts as used from here, even if no ground is found below its target.
        characterVo->state = RoleType::STATE_STAND;
        if (const auto ground = GroundBelow(characterVo->targetPos, 1000)) {
            characterVo->targetPos = *ground;
            // addHorse may only just have asked for the mount. Until it arrives horse is empty,
            // and the player runs by itself.
            Character* mover = isRidingHorse && horse ? static_cast<Character*>(horse.Get()) : this;
            mover->runToPoint(*ground, false, 0);
        }
    }
    if (LoadOkCallback) {
        // Moved out and cleared before the call, so a callback that sets a new LoadOkCallback does
        // not have it wiped afterwards.
        auto callback = std::move(LoadOkCallback);
        LoadOkCallback = nullptr;
        callback(*this);
    }
    IsLoadOk = true;
    UpdateSkinTexture(characterVo->bodyDressId, characterVo->faceDressId, {});
}

// Takes over a new look and loads only the parts that differ. The unnamed parameters, the mount
// and the face parts, are not used.
void Player::updateAvatar(int modelAvatar, int weaponAvatar, int wingAvatar, int, bool isCamouflageState, int,
                          int, int, int) {
    if (!characterVo) return;
    m_isCamera = isCamouflageState;
    CharacterVo& vo = *characterVo;
    // The three comparisons need the old record, so they stand before the lines that overwrite it.
    // An id of 0 never counts as a change.
    const bool modelChanged = modelAvatar != 0 && modelAvatar != vo.modelAvatar;
    const bool weaponChanged = weaponAvatar != 0 && weaponAvatar != vo.weaponAvatar;
    const bool wingChanged = wingAvatar != 0 && wingAvatar != vo.wingAvatar;
    auto dressed = [isCamouflageState](int avatar, int dressId) {
        return isCamouflageState ? avatar : CharacterMgr::ParseAvatarAndDressId(avatar, dressId);
    };
    if (isCamouflageState || DressTexturesReady(vo.bodyDressId)) {
        vo.modelAvatar = dressed(modelAvatar, vo.bodyDressId);
    } else if (const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(vo.clanId)) {
        // The dress's textures are still downloading: the clan's plain body until they are there.
        vo.modelAvatar = career->defaultModel;
    }
    vo.weaponAvatar = dressed(weaponAvatar, vo.weaponDressId);
    vo.wingAvatar = dressed(wingAvatar, vo.wingDressId);
    if (wingChanged) addBodyWing(vo.wingAvatar);
    if (weaponChanged) addWeapon(vo.weaponAvatar);
    if (modelChanged) {
        host::Handle<Player> self(this);
        // The id now in the record is loaded and not the one passed in, since a dress or the
        // clan's plain body may have taken its place.
        const std::int32_t modelId = vo.modelAvatar;
        ResourcesMgr::getInstance().getTemplateAsync(
            modelId,
            [self, modelId, isCamouflageState](AssetObject asset) {
                if (!self || self->hasDestroyed) return;
                host::GameObject* copy = SceneObjectFactory::instantiateModel(asset, modelId);
                // Without a copy the player keeps the model it has.
                if (!copy) return;
                self->addModelObj(*copy, self->Trans().Position(), self->Trans().EulerAngles(),
                                  isCamouflageState);
            },
            AssetType::Prefab, true, true);
    }
    // The dress ids in the record may be new even when no avatar differs, so the textures are
    // still refreshed. A changed model gets them in addModelObj.
    if (!modelChanged && !weaponChanged && !wingChanged && !isCamouflageState)
        UpdateSkinTexture(vo.bodyDressId, vo.faceDressId, {});
}

void Player::UpdateSkinTexture(int dressId, int faceId, std::function<void(host::GameObject&)> action) {
    // Without a model the action is dropped and never called.
    if (!modelObj) return;
    SceneObjectFactory::GetSkinTexture(dressId, faceId, *modelObj, std::move(action));
}

void Player::SetSkin(const SceneObjectFactory::SkinTextures& obj) {
    host::SkinnedMeshRenderer* renderer =
        modelObj ? modelObj->GetComponentInChildren<host::SkinnedMeshRenderer>(true) : nullptr;
    // The code below takes front() and size() - 1, which need at least one material.
    if (!renderer || renderer->materials.empty()) return;
    if (const AssetObject* texture = std::get_if<AssetObject>(&obj)) {
        if (*texture) renderer->materials.front().textures["_MainTex"] = (*texture)->name;
    } else if (const auto* set = std::get_if<SceneObjectFactory::SkinTextureSet>(&obj)) {
        std::vector<host::Material> materials;
        // Missing textures are left out and the index is held to the last material. On a mesh with
        // two materials, a set of three whose second is missing gives two: a copy of material 0
        // with the first texture and a copy of material 1 with the third.
        for (std::size_t i = 0; i < set->size(); ++i) {
            if (!(*set)[i]) continue;
            host::Material material = renderer->materials[std::min(i, renderer->materials.size() - 1)];
            material.textures["_MainTex"] = (*set)[i]->name;
            materials.push_back(std::move(material));
        }
        // Replaced only after the loop, which still copies from the old list.
        renderer->materials = std::move(materials);
    }
}
