/*
 * Carries a character through hit point changes, death and removal, with the effects shown on the
 * way. changeHp writes the new value into the record, then works out who may see a number, a boss
 * bar or a hero notice, and hands numbers to doPopUpHp. die plays the fall and picks a death show
 * by type and table row; the shows end in dispose, which releases the character once. Numbers and
 * buffs need the info layer and the tween controller, and without either they are skipped.
 * Callbacks that may outlive the character hold a handle and test it again before acting.
 */
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "assets/ResourcesMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "host/anim/Animator.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/SceneMoveSeams.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/MonsterRow.h"
#include "world/characters/Robot.h"
#include "world/characters/RoleType.h"
#include "world/effects/DissolveEffect.h"
#include "world/effects/ModelAlphaEffect.h"
#include "world/effects/MotionGhostEffect.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/headbar/HpFraction.h"
#include "world/headbar/HurtNumberMgr.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Damage type bytes: bits 8-15 say blocked (1), bits 16-23 critical (1) or penetrating (2).
constexpr int kBlocked = 1;
constexpr int kCritical = 1;
constexpr int kPenetrating = 2;
// Number kinds and the labels beside them.
constexpr int kHeal = 0;
constexpr int kHeroSideDamage = 1;
constexpr int kDamageToHero = 2;
constexpr int kCriticalDamage = 4;
constexpr int kWearLabel = 5;
constexpr int kBlockLabel = 7;
// Below this hp percentage a boss says its kind-2 line.
constexpr std::int64_t kBossHalf = 50;

constexpr const char* kTransparentShader = "MyMobile/Monster/Transparent_VertLit";
constexpr const char* kDissolveShader = "Unlit/DissolveVF";
constexpr const char* kDissolveTexture = "Image/DissolveTex";
constexpr const char* kGhostMaterial = "GhostMaterial";

// The death show's times: the clip's frozen end, the sinking body, the dissolve's wait and length.
constexpr float kDeadOnArrival = 1.5f;
constexpr float kSinkFrom = 2;
constexpr float kSinkFor = 3;
constexpr float kSinkDepth = 2;
constexpr float kDissolveWait = 1.5f;
constexpr float kDisposeAfter = 2;

float LifeNow() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// The monster table row of a monster record: the table's, else the one a monster was built from.
const NewMonsterPo* MonsterRowOf(const Character& character) {
    // Other types have no monster row, so the boss checks below are false for them.
    if (!character.characterVo || character.characterVo->type != RoleType::MONSTER) return nullptr;
    // The leading :: selects the global lookup by template id; inside this namespace the bare name
    // would find this function instead.
    if (const NewMonsterPo* row = ::MonsterRowOf(character.characterVo->monsterTemplateId)) return row;
    // A monsterPo with id 0 counts as unset and is not returned.
    if (const auto* monster = dynamic_cast<const Monster*>(&character); monster && monster->monsterPo.id != 0)
        return &monster->monsterPo;
    return nullptr;
}

bool IsBoss(const Character* character) {
    // Null is accepted so that callers can pass a sender that is no longer in the scene.
    if (!character) return false;
    const NewMonsterPo* row = MonsterRowOf(*character);
    return row && (row->subType == RoleType::MONSTER_BOSS || row->subType == RoleType::MONSTER_CLAN_BOSS);
}

bool IsTheHero(const Character& character) {
    return character.isHero() || dynamic_cast<const Hero*>(&character);
}

bool InHerosTeam(const Character* character) {
    return character && character->characterVo &&
           HeadBarSeams::Instance().TeamMember(character->characterVo->roleId);
}

// Where numbers and floats start: over the renderer's bounds (or the record's damage height), 2
// without one (4 for the newer number sheet); and where they head, half a metre up.
constexpr float kNoBodyRise = 2;
constexpr float kNoBodyRiseNewSheet = 4;
// The damage height replaces the bounds' height only where a renderer exists. With the character
// at y 10 and bounds 1.8 high, the point is at 11.8; a damage height of 2.5 gives 12.5, and a
// missing renderer gives 12 with the default rise.
glm::vec3 HeadPoint(Character& character, float damageHeight, float noBodyRise = kNoBodyRise) {
    const glm::vec3 at = character.Trans().Position();
    const host::Renderer* renderer = character.bodyRenderer();
    if (!renderer && character.modelObj)
        renderer = character.modelObj->GetComponentInChildren<host::MeshRenderer>(true);
    if (!renderer) return at + glm::vec3(0, noBodyRise, 0);
    return at + glm::vec3(0, damageHeight != 0 ? damageHeight : renderer->GetBounds().size.y, 0);
}

// The number a player sees float up, and where it leaves the hit points.
void SayHp(const CharacterVo& vo, bool heal, int changeHp) {
    host::UserLines::Say("world: " + vo.name() + (heal ? " heals " : " takes ") + std::to_string(changeHp) +
                         " (" + std::to_string(vo.batHp) + "/" + std::to_string(vo.batHpMax) + ")");
}

}  // namespace

host::SkinnedMeshRenderer* Character::bodyRenderer() {
    // The search runs again for as long as the cached handle is empty, so a body added later is
    // still found.
    if (!meshRendere) meshRendere = GetGameObject().GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    return meshRendere.Get();
}

void Character::checkHide() {
    if (!characterVo || !characterVo->isHide) return;
    // The flag is raised first so that setVisibel(false) starts from the shown state, whatever the
    // flag held before.
    visibel = true;
    setVisibel(false);
}

// hp is the new total and changeValue the signed difference, negative for damage. The two are
// taken as given and not checked against each other. A changeValue of 0 still stores hp but shows
// and notifies nothing.
void Character::changeHp(int hp, int changeValue, int senderUid, int damageType) {
    if (!characterVo) return;
    CharacterVo& vo = *characterVo;
    CharacterInfoBar* bar = changeValue != 0 ? infoBar() : nullptr;
    // The bar reads the old hp from the record, so a drop drains from the old ratio.
    if (bar) bar->setHpValue(hp);
    // The old total is kept because the boss bar notice further down needs it after the record has
    // been overwritten.
    const std::int32_t before = vo.batHp;
    vo.batHp = hp;
    if (bar) {
        const std::int32_t heroUid = SceneController::curUid;
        Character* sender = nullptr;
        if (SceneController* scene = SceneController::instance()) sender = scene->getCharacter(senderUid);
        // A follower of the hero, such as a knight, counts as the hero's side through its
        // leaderId.
        const bool senderLedByHero =
            sender && sender->characterVo && sender->characterVo->leaderId == heroUid;
        const bool byHeroSide = senderUid == heroUid || senderLedByHero;
        if (senderLedByHero || IsTheHero(*this) || senderUid == heroUid) {
            int kind = kHeal;
            int label = 0;
            int value = changeValue;
            if (changeValue < 0) {
                // Each field is one byte of damageType. 0x010100 gives critical 1 and blocked 1,
                // so the number is of kind 4 with label 7. 0x020000 gives penetrating and not
                // blocked, so the label is 5 and the kind stays 1 or 2 by side.
                const int critical = (damageType >> 16) & 0xFF;
                const int blocked = (damageType >> 8) & 0xFF;
                // Blocked wins over penetrating, as there is room for one label.
                label = blocked == kBlocked ? kBlockLabel : critical == kPenetrating ? kWearLabel : 0;
                // A critical hit takes its own kind whichever side dealt it; the side matters only
                // for the rest.
                kind = critical == kCritical ? kCriticalDamage : byHeroSide ? kHeroSideDamage : kDamageToHero;
                // -INT32_MIN does not exist; the wire never sends it, but a number must not overflow.
                value = changeValue == INT32_MIN ? INT32_MAX : -changeValue;
            }
            // The sender's leader goes along because doPopUpHp shows numbers over knights and pets
            // only when that leader is the hero. With no sender in the scene there is no leader to
            // pass, and no number appears.
            if (sender && sender->characterVo) doPopUpHp(kind, value, label, sender->characterVo->leaderId);
        } else if (changeValue > 0 && HeadBarSeams::Instance().TeamMember(vo.roleId)) {
            // Reached when neither the hero nor a follower of the hero has a part in the change: a
            // teammate's healing is still shown, damage to a teammate is not.
            doPopUpHp(kHeal, changeValue, 0, 0);
        }
        if (IsBoss(this)) {
            // The bar opens for hits by the hero or a teammate, while the update below goes out
            // for every nonzero change to a boss that has a bar of its own.
            if (senderUid == heroUid || InHerosTeam(sender))
                NotifyFacade(NotificationConstant::SHOW_BOSS_INFO_BAR, vo.id);
            // The hit points before this change, as the record held them.
            NotifyFacade(NotificationConstant::UPDATE_BOSS_INFO_BAR,
                         std::vector<std::int32_t>{vo.id, before});
            // Judged on the new hit points: 50 percent is not yet under half, 49 is. Each further
            // change below half calls checkConditions again.
            if (HpFraction::Percent(vo.batHp, vo.batHpMax) < kBossHalf) {
                if (auto* monster = dynamic_cast<Monster*>(this))
                    monster->checkConditions(Monster::HpUnder, "50");
            }
        } else if (IsBoss(sender) && (IsTheHero(*this) || HeadBarSeams::Instance().TeamMember(vo.roleId))) {
            // IsBoss was true for the sender, which proves that both the sender and its record
            // exist.
            NotifyFacade(NotificationConstant::SHOW_BOSS_INFO_BAR, sender->characterVo->id);
        }
        if (IsTheHero(*this)) {
            NotifyFacade(NotificationConstant::ROLE_HP_UPDATE);
            SceneMoveSeams::Instance().updateDangerEffect();
        } else if (changeValue < 0 && byHeroSide) {
            // Only damage dealt by the hero's side stamps the time and opens the target's bar;
            // healing and the blows of others leave both alone.
            hurtTime = LifeNow();
            if (!bar->hpBarShown()) {
                bar->setRobotHpBar();
                bar->setHpBarIsShow(true);
            }
        }
    }
    // Stands outside the bar block, so a knight without an info bar still reports its health. The
    // test for a nonzero leader keeps a knight without one from matching while curUid is still 0.
    if (changeValue != 0 && vo.type == RoleType::KNIGHT && vo.leaderId == SceneController::curUid &&
        vo.leaderId != 0)
        NotifyFacade(NotificationConstant::PET_IN_BATTLE_HP_CHANGE, HpFraction::Of(vo.batHp, vo.batHpMax));
}

// changeHp is the positive amount to draw; the sign has already gone into type. An effectType of 0
// means a plain number, 1 or more adds a label.
void Character::doPopUpHp(int type, int changeHp, int effectType, int leaderId) {
    if (!characterVo) return;
    const int kind = characterVo->type;
    if ((kind == RoleType::KNIGHT || kind == RoleType::PET) && leaderId != SceneController::curUid) return;
    // Compared with the record as it stands now. Called from changeHp, that is the total after
    // healing, so 80 to 90 of 100 shows a number and 90 to 100 does not.
    if (type == kHeal && characterVo->batHp >= characterVo->batHpMax) return;
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    TweenEffectController* tweens = TweenEffectController::instance();
    if (!layer || !layer->hurtNumberLayer || !tweens) return;
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    // A labelled number is built with its label; a plain one comes from the pool when it can.
    host::GameObject* number = effectType >= 1 ? nullptr : numbers.getNumberByPool(type, changeHp);
    // Remembered for the tween call at the end. A labelled number skips the pool, so its box is
    // handed over with pooled false.
    const bool pooled = number != nullptr;
    if (pooled) {
        numbers.setNumberByPool(type, changeHp, *number);
    } else {
        number = numbers.getNumberSprite(type, changeHp, *layer->hurtNumberLayer);
    }
    if (!number) return;
    SayHp(*characterVo, type == kHeal, changeHp);
    // Both ends of the flight are found in world space and then converted, because the number
    // lives on a UI layer.
    const glm::vec3 head = SceneObjectUtil::worldToUI(HeadPoint(*this, characterVo->damageHeight));
    const glm::vec3 foot = SceneObjectUtil::worldToUI(Trans().Position() + glm::vec3(0, 0.5f, 0));
    host::GameObject* display = number;
    if (effectType >= 1) {
        // The box lets one tween carry number and label together.
        host::GameObject& box = host::GameObject::Create("effectHpNumber", layer->hurtNumberLayer.Get());
        box.AddComponent<host::RectTransform>();
        host::GameObject& label = numbers.getSpriteBitmap(HurtNumberMgr::getTypeName(effectType));
        label.SetParent(&box, false);
        // The label is moved left by its full width plus a gap of 10: a label 40 wide sits at -50,
        // beside the number at -10.
        label.GetTransform().SetLocalPosition(glm::vec3(-10 - HurtNumberMgr::PreferredWidth(label), 0, 0));
        number->SetParent(&box, false);
        number->GetTransform().SetLocalPosition(glm::vec3(-10, 0, 0));
        display = &box;
    }
    tweens->doDisplayMove(*display, head, foot, type, 1, pooled);
}

// The counterpart of doPopUpHp for the newer sheet. hpType chooses the digits and effectType the
// label, with Default meaning none. Here the leader comes from the target's own record, not from
// the sender.
void Character::DoChangeHp(CharacterDamageType hpType, CharacterDamageType effectType, int changeHp) {
    if (!characterVo) return;
    const int kind = characterVo->type;
    if ((kind == RoleType::KNIGHT || kind == RoleType::PET) &&
        characterVo->leaderId != SceneController::curUid)
        return;
    const bool heal = hpType == CharacterDamageType::Cure;
    if (heal && characterVo->batHp >= characterVo->batHpMax) return;
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    TweenEffectController* tweens = TweenEffectController::instance();
    if (!layer || !layer->hurtNumberLayer || !tweens) return;
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    const bool labelled = effectType != CharacterDamageType::Default;
    host::GameObject* number = labelled ? nullptr : numbers.getNumberByPool(hpType, changeHp);
    const bool pooled = number != nullptr;
    if (pooled) {
        numbers.setNumberByPool(hpType, changeHp, *number);
    } else {
        number = numbers.getNumberSprite(hpType, changeHp, *layer->hurtNumberLayer);
    }
    if (!number) return;
    host::GameObject* display = number;
    if (labelled) {
        // Fetched before the box is made, so a missing label leaves just the number to clean up.
        host::GameObject* label = numbers.getTypeBitmap(effectType);
        if (!label) {
            // The number already hangs on the layer and no tween will take it over, so it has to
            // be destroyed here.
            host::Engine::Destroy(*number);
            return;
        }
        host::GameObject& box = host::GameObject::Create("effectHpNumber", layer->hurtNumberLayer.Get());
        box.AddComponent<host::RectTransform>();
        label->SetParent(&box, false);
        // This label is shifted by half its width plus 10, so one 40 wide sits at -30, where
        // doPopUpHp would put it at -50.
        label->GetTransform().SetLocalPosition(
            glm::vec3(-0.5f * HurtNumberMgr::PreferredWidth(*label) - 10, 0, 0));
        number->SetParent(&box, false);
        number->GetTransform().SetLocalPosition(glm::vec3(-10, 0, 0));
        display = &box;
    }
    SayHp(*characterVo, heal, changeHp);
    // This sheet's numbers start over the model's bounds, higher without a body renderer, and
    // never at the record's damage height.
    const glm::vec3 head = SceneObjectUtil::worldToUI(HeadPoint(*this, 0, kNoBodyRiseNewSheet));
    const glm::vec3 foot = SceneObjectUtil::worldToUI(Trans().Position() + glm::vec3(0, 0.5f, 0));
    tweens->doDisplayMove(*display, head, foot, effectType, hpType, pooled);
}

// Reads nothing from the record, so a character without one can still show a buff. The damage
// height is passed as 0, which makes the float start over the model's bounds.
void Character::doPopUpBuff(std::int32_t id, int type) {
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    TweenEffectController* tweens = TweenEffectController::instance();
    if (!layer || !layer->buffLayer || !tweens) return;
    BuffMgr& buffs = BuffMgr::getInstance();
    host::GameObject* buff = buffs.getBuffByPool();
    const bool pooled = buff != nullptr;
    if (pooled) {
        buffs.setBuffByPool(id, *buff, type);
    } else {
        buff = &buffs.getBuffSprite(id, *layer->buffLayer, type);
    }
    const glm::vec3 head = SceneObjectUtil::worldToUI(HeadPoint(*this, 0));
    const glm::vec3 foot = SceneObjectUtil::worldToUI(Trans().Position() + glm::vec3(0, 0.5f, 0));
    tweens->doBuffMove(*buff, head, foot, type, 1, pooled);
}

void Character::die() {
    // One already dead when it appeared did not die before a player's eyes.
    if (characterVo && characterVo->state != RoleType::STATE_DIE)
        host::UserLines::Say("world: " + characterVo->name() + " dies");
    // Movement is halted before the death clip is started, so the body falls where it stands.
    runStop(false);
    if (animator) {
        // A character already dead when it appeared shows the end of its fall.
        const float offset = characterVo && characterVo->state == RoleType::STATE_DIE ? kDeadOnArrival : 0.0f;
        // Play takes its start as a fraction of the clip, so the seconds are divided by the
        // length: 1.5 into a clip of 3 gives 0.5, and a clip of 1.5 starts at its end. A missing
        // state or a zero length starts at 0, which avoids a division by zero.
        const auto* controller = animator->RuntimeController();
        const auto* state = controller ? controller->FindState("Die") : nullptr;
        animator->Play("Die", 0, state && state->length > 0 ? offset / state->length : 0.0f);
    }
    // Done before the returns below, so players left lying on the ground lose their bar too.
    if (CharacterInfoBar* bar = infoBar()) bar->setHpBarIsShow(false);
    if (!characterVo) return;
    // Players lie where they fell until revived, and so do robots whose row keeps the body.
    if (characterVo->type == RoleType::PLAYER) return;
    // A death value of 0 in the robot's row keeps the body; other robots go on to the timed
    // removal at the end.
    if (const auto* robot = dynamic_cast<const Robot*>(this); robot && robot->robotPo.death == 0) return;
    // The character leaves the registry at once, though its object lives on until the show has
    // ended.
    if (SceneController* scene = SceneController::instance()) scene->leaveRegistry(*this);
    if (characterVo->type == RoleType::MONSTER) {
        const NewMonsterPo* row = MonsterRowOf(*this);
        // The row picks the show: 3 sinks, 2 dissolves, 1 leaves the body for two seconds. Another
        // value, or no row at all, removes the monster immediately.
        switch (row ? row->deathExpression : 0) {
            case 3:
                // After 2 seconds the body moves down by 2 over 3 seconds, for example from y 10
                // to 8. The height is read when the sinking starts, not at death.
                After(kSinkFrom, [](Character& me) {
                    const glm::vec3 at = me.Trans().Position();
                    host::TweenManager::Instance().Start(
                        host::Tweens::MoveY(me.Trans(), at.y - kSinkDepth, kSinkFor));
                });
                // Timed to the end of the sinking, 5 seconds after death.
                After(kSinkFrom + kSinkFor, [](Character& me) { me.dispose(); });
                return;
            case 2:
                if (TweenEffectController* tweens = TweenEffectController::instance()) {
                    // The coroutine belongs to the tween controller, not to this character, so it
                    // may run after the character is gone; a plain this would dangle.
                    host::Handle<Character> self(this);
                    tweens->StartCoroutine(TweenEffectController::DelayToInvokeDo(
                        [self] {
                            if (!self || self->hasDestroyed) return;
                            self->playDissolveEffect();
                            // Counted from the start of the dissolve, so the body goes 3.5 seconds
                            // after death.
                            self->After(kDisposeAfter, [](Character& me) { me.dispose(); });
                        },
                        kDissolveWait));
                    return;
                }
                // Without a tween controller the dissolve is left out, and the plain removal after
                // two seconds applies.
                break;
            case 1:
                break;
            default:
                dispose();
                return;
        }
    } else if (characterVo->type == RoleType::CHEST) {
        dispose();
        return;
    }
    // Serves what has not returned above: monsters with expression 1, knights, pets and robots
    // whose body is not kept.
    After(kDisposeAfter, [](Character& me) { me.dispose(); });
}

void Character::dispose() {
    // Several paths can lead here, a timer and a direct call among them; the flag makes the later
    // ones do nothing.
    if (hasDestroyed) return;
    // The statuses are dropped without their exit being called, so cleanup that must happen on
    // removal cannot rely on it.
    if (fms) fms->destory();
    // A horse keeps its bar handle untouched. For others the bar is destroyed before the handle is
    // reset, since the reset loses the only reference held here.
    if (!isHorseClass() && characterInfoBar) host::Engine::Destroy(*characterInfoBar);
    if (!isHorseClass()) characterInfoBar.Reset();
    stopGhost();
    // The battle side is released while the character is not yet marked destroyed and its object
    // still exists.
    WorldCombatSeams::Instance().disposeCharacterWrap(*this);
    hasDestroyed = true;
    host::Engine::Destroy(GetGameObject());
}

void Character::setRoleShader(const std::string& shaderName) {
    if (host::SkinnedMeshRenderer* body = bodyRenderer())
        host::MaterialProperties::SwapShader(*body, shaderName);
}

void Character::setAlphaEffect(bool inAlpha) {
    if (!bodyRenderer()) return;
    setRoleShader(kTransparentShader);
    host::GameObject& holder = meshRendere->GetGameObject();
    auto* effect = holder.GetComponent<ModelAlphaEffect>();
    // A fade still running is turned around on the same component; a finished one is not reused
    // and a new component is added.
    if (!effect || !effect->running()) effect = &holder.AddComponent<ModelAlphaEffect>();
    effect->character = this;
    if (inAlpha) {
        effect->alphaIn();
    } else {
        effect->alphaOut();
    }
}

void Character::playDissolveEffect() {
    // The shader is swapped before the texture is set, so the texture goes onto a material that
    // already uses the dissolve shader. Only the first material receives it.
    setRoleShader(kDissolveShader);
    host::SkinnedMeshRenderer* body = bodyRenderer();
    if (!body) return;
    if (!body->materials.empty())
        host::MaterialProperties::SetDissolveTexture(body->materials.front(), kDissolveTexture);
    body->GetGameObject().AddComponent<DissolveEffect>().character = this;
}

void Character::addGhost() {
    // One ghost component serves the character for life; playGhost relies on the pointer being set
    // once this method returns.
    if (motionGhostEffect) return;
    auto& ghost = GetGameObject().AddComponent<MotionGhostEffect>();
    if (AssetObject material = ResourcesMgr::getInstance().getMaterial(kGhostMaterial)) {
        ghost.material.name = material->name;
        ghost.material.shader = material->Property("shader");
    } else {
        // Without the asset the ghost carries only the material's name and no shader from here.
        ghost.material.name = kGhostMaterial;
    }
    ghost.setCharacter(*this);
    motionGhostEffect = &ghost;
}

void Character::playGhost(float ghostDelay, float showTime, const glm::vec4& defaultColor) {
    addGhost();
    MotionGhostEffect& ghost = *motionGhostEffect;
    // Written on every call, because a component kept from an earlier ghost still holds that one's
    // values; play comes last so that it starts with the new ones.
    ghost.defaultColor = defaultColor;
    ghost.showTime = showTime;
    ghost.play(ghostDelay);
}

void Character::stopGhost() {
    if (motionGhostEffect) motionGhostEffect->stop();
}

void Character::addDustEffect(std::int32_t resId) {
    // The callback may come after the character has gone, hence the handle.
    host::Handle<Character> self(this);
    SceneObjectFactory::createEffect(resId, [self](host::GameObject& effect) {
        if (!self || self->hasDestroyed) {
            // With no owner left to hold it, the new effect would otherwise stay in the scene.
            host::Engine::Destroy(effect);
            return;
        }
        // An earlier dust effect is replaced. The comparison keeps the object from being destroyed
        // when the same one is delivered again.
        if (self->dustEffect && self->dustEffect.Get() != &effect) host::Engine::Destroy(*self->dustEffect);
        effect.SetParent(&self->GetGameObject(), false);
        effect.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        // glm takes w first, so this is the identity rotation.
        effect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        // The effect is stored switched off; whoever uses dustEffect has to activate it.
        effect.SetActive(false);
        self->dustEffect = &effect;
    });
}
