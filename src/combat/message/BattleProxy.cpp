/*
 * Applies combat events to the characters and the scene they concern, mostly as BattleMessage
 * decodes them. Most calls turn a world id into a Character, then into its CharacterWrap, and hand
 * the event to a controller; bullets, damage areas and hate lines go to ActBatBehavior instead. An
 * id may name a character that is absent, destroyed or not yet equipped with controllers, so the
 * handlers check each link and drop the event, except that a hurt can still change the character
 * directly. Centimetres and hundredths from the wire are turned into scene units here, apart from
 * the coordinates of casts and damage areas, which pass through as they came. The inBattle flag is
 * the state this code keeps for itself.
 */
#include "combat/message/BattleProxy.h"

#include <algorithm>
#include <limits>
#include <string>

#include "combat/CombatSeams.h"
#include "combat/action/ActController.h"
#include "combat/config/PoseEffect.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "core/records/NewSkillPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

Character* CharacterOf(std::int32_t id) {
    SceneController* scene = SceneController::instance();
    return scene != nullptr ? scene->getCharacter(id) : nullptr;
}

// Accepts null so that it can wrap CharacterOf directly, leaving callers one result to test for an
// unknown id, a missing entity or a component of another type.
CharacterWrap* EntityOf(Character* character) {
    return character != nullptr ? dynamic_cast<CharacterWrap*>(character->characterWrap.Get()) : nullptr;
}

// The entity of a character that exists, is not destroyed and has a battle controller; with
// `alive`, not dead either.
CharacterWrap* LiveEntity(std::int32_t id, bool alive) {
    Character* character = CharacterOf(id);
    if (character == nullptr || character->hasDestroyed) return nullptr;
    CharacterWrap* entity = EntityOf(character);
    if (entity == nullptr || entity->BatCtrl() == nullptr || entity->IsDirty(alive)) return nullptr;
    return entity;
}

}  // namespace

// The product is taken in 64 bits because 30,000,000 hit points times 100 already exceeds int32.
// Division drops the fraction: 150 of 200 gives 75, while 1 of 300 gives 0 although the character
// still lives.
int BattleProxy::HpPercent(std::int32_t hp, std::int32_t hpMax) {
    // An unknown maximum of zero counts as an empty bar and avoids dividing by zero.
    if (hpMax == 0) return 0;
    const std::int64_t percent = static_cast<std::int64_t>(hp) * 100 / hpMax;
    // Hit points above the maximum or below zero still make a share the team panel can draw.
    return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

// Picks the popup kind from how the buff landed and whether the hero cast it. A hero's buff gives
// 2, 1 or 6 for resisted, taken or immune; anyone else's gives 5, 4 or 3. Any other result gives
// 0, which BuffResult treats as nothing to show.
int BattleProxy::BuffResultKind(std::int32_t result, bool sourceIsHero) {
    switch (result) {
        case 0:
            return sourceIsHero ? 2 : 5;
        case 1:
            return sourceIsHero ? 1 : 4;
        case 2:
            return sourceIsHero ? 6 : 3;
        default:
            return 0;
    }
}

void BattleProxy::BroadCastPlaySkill(std::int32_t casterId, const std::vector<std::int32_t>& targetsIds,
                                     std::int32_t skillId, const std::vector<std::int32_t>& x,
                                     const std::vector<std::int32_t>& z, std::int32_t newX,
                                     std::int32_t newZ) {
    IEntityChar* caster = ActBatSysUtils::GetEntityById(casterId, false);
    // Passing true makes a dead caster count as dirty, so a cast that arrives after its death
    // plays nothing and, because of this early return, raises no warning either.
    if (caster == nullptr || caster->BatCtrl() == nullptr || caster->IsDirty(true)) return;
    // A monster's run is stopped before the skill starts; other kinds of caster are not stopped
    // here.
    if (auto* wrap = dynamic_cast<CharacterWrap*>(caster))
        if (auto* monster = dynamic_cast<Monster*>(wrap->actor())) monster->runStop(false);
    caster->BatCtrl()->PlaySkill(skillId, targetsIds, x, z, newX, newZ);
    DisplayBattleWarningMsg(targetsIds, skillId, casterId);
}

void BattleProxy::DisplayBattleWarningMsg(const std::vector<std::int32_t>& ids, std::int32_t sid,
                                          std::int32_t castId) {
    const NewSkillPo* skill = StaticDataManager::Instance().GetStaticData<NewSkillPo>(sid);
    const auto& warning = CombatSeams::Instance().battleWarning;
    // A skill without a positive hintsID has no warning. The hook is tested too, because it
    // supplies the notification's body and there is nothing to send without it.
    if (skill == nullptr || skill->hintsID <= 0 || !warning.Filled()) return;
    NotifyFacade(NotificationConstant::BATTLE_WARNING_ALERT, warning(sid, castId, ids, *skill));
}

void BattleProxy::BroadCastSpawnBullet(std::int32_t casterId, std::int32_t skillId, std::int32_t ballisticId,
                                       std::int32_t x, std::int32_t z) {
    // With no scene behaviour present the event is dropped, not kept for later. x and z are passed
    // on in centimetres.
    if (ActBatBehavior* scene = ActBatBehavior::Instance())
        scene->CreateServerDamageArea(casterId, skillId, ballisticId, x, z);
}

void BattleProxy::ServerHateLine(std::int32_t bossId, std::int32_t playerId) {
    if (ActBatBehavior* scene = ActBatBehavior::Instance()) scene->ServerHateLine(bossId, playerId);
}

void BattleProxy::BroadCastBulletRotate(std::int32_t bulletUid, float startAngle, std::int32_t radius,
                                        float speed) {
    // Only the radius needs converting, so 250 becomes 2.5 units; the angle and speed are already
    // floats in their own units.
    if (ActBatBehavior* scene = ActBatBehavior::Instance())
        scene->BroadCastOnRotate(bulletUid, startAngle, static_cast<float>(radius) / 100.0f, speed);
}

// Damage is a loss on the wire and a signed change afterwards: 30 becomes -30, and a gain sent as
// -20 becomes 20. The smallest int32 has no positive counterpart, so it becomes the largest int32
// instead of overflowing.
void BattleProxy::BroadCastOnHurt(std::int32_t targetId, std::int32_t casterId, std::int32_t hp,
                                  std::int32_t hpMax, std::int32_t damage, std::int32_t damageType,
                                  std::int32_t skillId) {
    Character* target = CharacterOf(targetId);
    if (target == nullptr) return;
    // The new maximum is stored before the hit is applied, so code run by the hit already reads
    // it. Zero leaves the stored value alone, and the hero's own record is not changed here.
    if (hpMax != 0 && !target->isHero() && target->characterVo) target->characterVo->batHpMax = hpMax;
    // A loss travels positive; the controller takes the change of hit points.
    const std::int32_t change = damage == std::numeric_limits<std::int32_t>::min()
                                    ? std::numeric_limits<std::int32_t>::max()
                                    : -damage;
    // With a battle controller, OnHurt takes over the whole hit. Without one the hit points are
    // changed directly, but not on a destroyed or dying character, so a late message cannot alter
    // it.
    CharacterWrap* entity = EntityOf(target);
    if (entity != nullptr && entity->BatCtrl() != nullptr)
        entity->BatCtrl()->OnHurt(casterId, hp, change, damageType, skillId, 0);
    else if (!target->hasDestroyed &&
             !(target->fms && target->fms->currentStatus() == CharacterStatusType::DIE))
        target->changeHp(hp, change, casterId, damageType);
    // Runs after either path, even when the hit itself was skipped. The share is keyed by the
    // record's roleId, not by the world id the message carried.
    if (target->characterVo)
        CombatSeams::Instance().teamMemberHpPercent(target->characterVo->roleId, HpPercent(hp, hpMax));
}

void BattleProxy::BroadCastOnBuff(std::int32_t targetId, std::int32_t uid, std::int32_t tid,
                                  std::int32_t overlayCount, std::int32_t param, std::int32_t leftTime,
                                  std::int32_t skillLv) {
    Character* target = CharacterOf(targetId);
    CharacterWrap* entity = EntityOf(target);
    if (entity == nullptr || entity->BatCtrl() == nullptr) return;
    BatController& controller = *entity->BatCtrl();
    // The buff's template id is copied out before SetBuff, since that call may change the map and
    // leave the iterator invalid. Zero stands for "not present" in both had and has.
    const auto before = controller.curBuffsUid().find(uid);
    const std::int32_t had = before != controller.curBuffsUid().end() ? before->second : 0;
    controller.SetBuff(uid, tid, overlayCount, param, leftTime, skillLv);
    // The buff is already set for whichever character it concerns; what follows is only the hero's
    // text output.
    if (targetId != SceneController::curUid || !target->characterVo) return;
    // The HUD shows the hero's buffs as they come and go: a line when one begins and when it
    // ends, not at each refresh.
    const auto after = controller.curBuffsUid().find(uid);
    const std::int32_t has = after != controller.curBuffsUid().end() ? after->second : 0;
    // For one buff uid, 0 to 12 prints "is under", 12 to 0 prints "is free of", and 12 to 15
    // prints both, the ending first. 12 to 12 is a refresh and prints nothing.
    if (had == has) return;
    const std::string& name = target->characterVo->name();
    // The name comes from static data, so a buff without a row there changes without a line.
    if (had != 0)
        if (const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(had))
            host::UserLines::Say("combat: " + name + " is free of " + row->name);
    if (has != 0)
        if (const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(has))
            host::UserLines::Say("combat: " + name + " is under " + row->name);
}

void BattleProxy::BroadCastOnLash(std::int32_t casterId, std::int32_t targetId, std::int32_t x,
                                  std::int32_t z, std::int32_t skillId, std::int32_t speed) {
    // The flags differ on purpose: a thrower that has died since may still push its target, but a
    // dead target is not moved.
    CharacterWrap* caster = LiveEntity(casterId, false);
    CharacterWrap* target = LiveEntity(targetId, true);
    if (caster == nullptr || target == nullptr) return;
    // The skill's configuration decides whether there is a push at all; no pose, or one with id
    // -1, ends the handling before any position changes.
    const PoseEffect* pose = SkillHelper::GetAttackeePoseEffect(skillId, 0);
    if (pose == nullptr || pose->id == -1) return;
    host::Transform* casterAt = caster->Trans();
    host::Transform* targetAt = target->Trans();
    if (casterAt == nullptr || targetAt == nullptr) return;
    // The message has no height, so the end point starts at the caster's height and is then fitted
    // to the navigation mesh within the pose's step limits. An x of 1250 becomes 12.5 units.
    const glm::vec3 from = casterAt->Position();
    glm::vec3 end(static_cast<float>(x) / 100.0f, from.y, static_cast<float>(z) / 100.0f);
    SkillHelper::AdjustNavmeshPos(from, end, pose->stepHeight, pose->canCrossDiffNav, true);
    // The server's end point comes first, so that the move and whoever reads it agree on it.
    target->SrvPos(end);
    // Keeps the server's exact x and z but takes the height left by the navmesh adjustment, so it
    // can differ from end, which is what SrvPos received.
    const glm::vec3 verify(static_cast<float>(x) / 100.0f, end.y, static_cast<float>(z) / 100.0f);
    // The target's present position is where the push starts. The wire speed is in hundredths, so
    // 800 moves it at 8 units per second.
    target->BatCtrl()->OnForcemove(*pose, verify, targetAt->Position(), caster,
                                   static_cast<float>(speed) / 100.0f);
    // The records are needed just for the names in this line; by now the push has been handed
    // over, with or without them.
    const Character* thrower = caster->actor();
    const Character* thrown = target->actor();
    if (thrower != nullptr && thrown != nullptr && thrower->characterVo && thrown->characterVo)
        host::UserLines::Say("combat: " + thrower->characterVo->name() + " throws " +
                             thrown->characterVo->name() + " back");
}

// Does not test for death or destruction as LiveEntity does: having a battle controller is enough
// for a turn to be passed on.
void BattleProxy::BroadCastOnDirStart(std::int32_t targetId, float dir, float dirTarget, float speed,
                                      float type) {
    CharacterWrap* entity = EntityOf(CharacterOf(targetId));
    if (entity == nullptr || entity->BatCtrl() == nullptr) return;
    entity->BatCtrl()->StartChangeDir(dir, dirTarget, speed, type);
}

void BattleProxy::BroadCastOnDirEnd(std::int32_t targetId, float dir) {
    CharacterWrap* entity = EntityOf(CharacterOf(targetId));
    if (entity == nullptr || entity->BatCtrl() == nullptr) return;
    entity->BatCtrl()->EndChangeDir(dir);
}

// Leaving battle clears the flag and does nothing more; the notice and the dismount belong to
// entering.
void BattleProxy::LeaderEnterBattle(bool enter) {
    inBattle = enter;
    if (enter) NotifyFacade(NotificationConstant::IN_BATTLE);
    // Tests the flag rather than the argument, and does so after the notice, so if a listener
    // clears inBattle the dismount is skipped.
    if (!inBattle) return;
    SceneController* scene = SceneController::instance();
    Character* hero = scene != nullptr ? scene->getCharacter(SceneController::curUid) : nullptr;
    // dynamic_cast turns both a missing hero and a character that is not a Player into null, which
    // covers entering battle before the hero is in the scene.
    auto* rider = dynamic_cast<Player*>(hero);
    if (rider != nullptr && rider->isRidingHorse) rider->requestDisMountMyHorse();
}

// Needs the owner, the skill bound to its action controller and the breaker. If the breaker is not
// in the scene the skill is not broken, because BreakSkill takes both entities by reference.
void BattleProxy::InterrupSkill(std::int32_t fromWho, std::int32_t skillOwner, std::int32_t skillId) {
    CharacterWrap* owner = EntityOf(CharacterOf(skillOwner));
    if (owner == nullptr || owner->ActCtrl() == nullptr) return;
    SkillItem* skill = owner->ActCtrl()->GetBindSkill(skillId, false);
    if (skill == nullptr) return;
    CharacterWrap* breaker = EntityOf(CharacterOf(fromWho));
    if (breaker == nullptr) return;
    skill->BreakSkill(*breaker, *owner);
}

void BattleProxy::BuffResult(std::int32_t sourceId, std::int32_t targetId, std::int32_t buffId,
                             std::int32_t result) {
    // The hero counts as the source when sourceId is the current uid, so a buff the hero receives
    // from someone else uses the other set of kinds.
    const int kind = BuffResultKind(result, sourceId == SceneController::curUid);
    if (kind == 0) return;
    Character* target = CharacterOf(targetId);
    // The popup is drawn by the character itself and needs no battle entity, so this checks the
    // character alone.
    if (target == nullptr || target->hasDestroyed) return;
    target->doPopUpBuff(buffId, kind);
}
