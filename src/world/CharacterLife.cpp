/*
 * Takes a character from a change of hit points to its removal. changeHp stores the new value,
 * moves the info bar and decides who sees a floating number, which doPopUpHp builds and hands to
 * the tween controller; doPopUpBuff does the same for buff floats. die stops the character, plays
 * the death clip and, for those that do not stay, calls dispose at once or through After. The
 * hasDestroyed flag makes a second dispose do nothing.
 */
#include "world/Character.h"

#include <glm/vec3.hpp>

#include "core/records/NewMonsterPo.h"
#include "host/anim/Animator.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/CharacterStatuses.h"
#include "world/Monster.h"
#include "world/RoleType.h"
#include "world/SceneController.h"
#include "world/TweenEffectController.h"
#include "world/WorldSources.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/HeadBarSources.h"
#include "world/headbar/HurtNumberMgr.h"

namespace {

float Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

}  // namespace

void Character::checkHide() {
    if (!characterVo || !characterVo->isHide) return;
    // The flag is raised first so that the call below goes from shown to hidden, whatever the flag
    // held before.
    visibel = true;
    setVisibel(false);
}

// The hp is the new total and changeValue the signed difference, negative for damage. Without a
// bar, or with a difference of 0, the new total is still stored, but no bar, boss line or number
// follows.
void Character::changeHp(int hp, int changeValue, int senderUid, int damageType) {
    if (!characterVo) return;
    CharacterInfoBar* bar = infoBar();
    if (changeValue == 0 || !bar) {
        characterVo->batHp = hp;
        return;
    }
    // The bar reads the old hp from the record, so it trails the drop.
    bar->setHpValue(hp);
    characterVo->batHp = hp;
    const std::int32_t heroUid = WorldSources::Instance().HeroUid();
    const Character* attacker = nullptr;
    if (SceneController* scene = SceneController::instance()) attacker = scene->getCharacter(senderUid);
    // Counts hits by a character whose record names the hero as leader as the hero's own.
    const bool ledByHero = attacker && attacker->characterVo && attacker->characterVo->leaderId == heroUid;
    const bool byHeroSide = senderUid == heroUid || ledByHero;
    // Only the hit that brings the bar up stamps hurtTime; later hits find the bar shown and skip
    // this block.
    if (changeValue < 0 && byHeroSide && !bar->hpBarShown()) {
        hurtTime = Now();
        bar->setRobotHpBar();
        bar->setHpBarIsShow(true);
    }
    // A boss below half its hp says its line of kind 2.
    if (auto* monster = dynamic_cast<Monster*>(this); monster && monster->isBoss())
        monster->checkConditions(Monster::HpUnder, "50");
    // Numbers show for what the hero or its followers do and for what happens to the hero. Among
    // the rest, only a gain by a member of the team shows.
    if (ledByHero || isHero() || senderUid == heroUid) {
        int kind = 0;
        int label = 0;
        int value = changeValue;
        // A change of 0 has returned above, so this is damage, and the value is negated to print
        // without a sign. Bits 16 to 23 of damageType hold the critical mark and bits 8 to 15 the
        // blocked one: 0x010000 gives kind 4 without a label, 0x000100 gives label 7, and 0x020000
        // gives label 5 with kind 1 or 2. A blocked mark wins the label over a critical of 2.
        if (changeValue < 1) {
            const int critical = (damageType >> 16) & 0xFF;
            const int blocked = (damageType >> 8) & 0xFF;
            kind = critical == 1 ? 4 : byHeroSide ? 1 : 2;
            label = blocked == 1 ? 7 : critical == 2 ? 5 : 0;
            value = -changeValue;
        }
        // A sender that is not found in the scene gives no number, even when the hero is the one
        // hit.
        if (attacker)
            doPopUpHp(kind, value, label, attacker->characterVo ? attacker->characterVo->leaderId : 0);
    } else if (changeValue > 0 && HeadBarSources::Instance().TeamMember(characterVo->roleId)) {
        doPopUpHp(0, changeValue, 0, 0);
    }
}

namespace {

// Where numbers and floats start: over the renderer's bounds (or the record's damage height), 2
// without one; and where they head, half a metre up.
glm::vec3 HeadPoint(const Character& character, float damageHeight) {
    const glm::vec3 at = character.Trans().Position();
    const host::Renderer* renderer = character.meshRendere.Get();
    // The model is searched only when the character has no mesh renderer of its own at hand.
    if (!renderer && character.modelObj)
        renderer = character.modelObj->GetComponentInChildren<host::MeshRenderer>(true);
    if (!renderer) return at + glm::vec3(0, 2, 0);
    // A damage height other than 0 wins over the bounds; doPopUpBuff passes 0 and so takes the
    // bounds' height.
    return at + glm::vec3(0, damageHeight != 0 ? damageHeight : renderer->GetBounds().size.y, 0);
}

}  // namespace

void Character::doPopUpHp(int type, int changeHp, int effectType, int leaderId) {
    if (!characterVo) return;
    const int kind = characterVo->type;
    if ((kind == RoleType::KNIGHT || kind == RoleType::PET) && leaderId != WorldSources::Instance().HeroUid())
        return;
    // Type 0 is a gain. changeHp has already stored the new hp, so a gain that fills the bar shows
    // nothing: 900 of 1000 plus 100 reads 1000 here and returns.
    if (type == 0 && characterVo->batHp >= characterVo->batHpMax) return;
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    TweenEffectController* tweens = TweenEffectController::instance();
    if (!layer || !layer->hurtNumberLayer || !tweens) return;
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    host::GameObject* number = numbers.getNumberSprite(type, changeHp, *layer->hurtNumberLayer);
    if (!number) return;
    const glm::vec3 head = SceneObjectUtil::worldToUI(HeadPoint(*this, characterVo->damageHeight));
    const glm::vec3 foot = SceneObjectUtil::worldToUI(Trans().Position() + glm::vec3(0, 0.5f, 0));
    host::GameObject* display = number;
    // A labelled number shares a box with its label so that one tween moves both. The label sits
    // left of the number by its own width: a label 40 wide goes to x -50, the number to -10.
    if (effectType >= 1) {
        host::GameObject& box = host::GameObject::Create("effectHpNumber", layer->hurtNumberLayer.Get());
        box.AddComponent<host::RectTransform>();
        host::GameObject& label = numbers.getSpriteBitmap(HurtNumberMgr::getTypeName(effectType));
        label.SetParent(&box, false);
        label.GetTransform().SetLocalPosition(glm::vec3(-10 - HurtNumberMgr::PreferredWidth(label), 0, 0));
        number->SetParent(&box, false);
        number->GetTransform().SetLocalPosition(glm::vec3(-10, 0, 0));
        display = &box;
    }
    tweens->doDisplayMove(*display, head, foot, type, 1, false);
}

// Takes a used float from the pool and sets it up again, or makes a new one under the buff layer
// when the pool gives none. The tween is told which of the two it got.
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
    runStop(false);
    if (CharacterInfoBar* bar = infoBar()) bar->setHpBarIsShow(false);
    if (animator) {
        // A record already in the die state starts the clip 1.5 s in. Play takes the start as a
        // share of the clip, so a 2 s clip starts at 0.75; a missing state or a length of 0 starts
        // it at 0 and avoids the division.
        const float offset = characterVo && characterVo->state == RoleType::STATE_DIE ? 1.5f : 0.0f;
        const auto* controller = animator->RuntimeController();
        const auto* state = controller ? controller->FindState("Die") : nullptr;
        animator->Play("Die", 0, state && state->length > 0 ? offset / state->length : 0.0f);
    }
    // Players (and robots whose row keeps the body) stay where they fell.
    if (isPlayerClass() || !characterVo) return;
    if (characterVo->type == RoleType::CHEST) {
        dispose();
        return;
    }
    // Types other than chests and monsters keep this delay.
    float disposeAfter = 2;
    if (characterVo->type == RoleType::MONSTER) {
        const NewMonsterPo* row = WorldSources::Instance().MonsterRow(characterVo->monsterTemplateId);
        // A missing row counts as 0 and falls to the default, which removes the monster at once.
        switch (row ? row->deathExpression : 0) {
            case 3:
                // The body sinks 2 units over 3 s from 2 s on.
                After(2, [](Character& me) {
                    const glm::vec3 at = me.Trans().Position();
                    host::TweenManager::Instance().Start(host::Tweens::MoveY(me.Trans(), at.y - 2, 3));
                });
                // The 2 s wait and the 3 s sinking end together at 5 s, so a change to either must
                // change this too.
                disposeAfter = 5;
                break;
            case 2:
                // The dissolve shader goes on at 1.5 s and has 2 s to show before the removal at
                // 3.5 s.
                After(1.5f, [](Character& me) { me.setRoleShader("Unlit/DissolveVF"); });
                disposeAfter = 3.5f;
                break;
            case 1:
                break;
            default:
                dispose();
                return;
        }
    }
    After(disposeAfter, [](Character& me) { me.dispose(); });
}

void Character::setRoleShader(const std::string& shaderName) {
    if (!modelObj) return;
    for (host::Renderer* renderer : modelObj->GetComponentsInChildren<host::Renderer>(true)) {
        for (host::Material& material : renderer->materials) material.shader = shaderName;
    }
}

void Character::dispose() {
    // A delayed dispose from die can come after another caller's, so a repeat must end here before
    // it touches the status machine or the bar.
    if (hasDestroyed) return;
    if (fms) fms->destory();
    // A horse leaves the info bar it refers to in place; other characters take theirs with them.
    if (!isHorseClass() && characterInfoBar) host::Engine::Destroy(*characterInfoBar);
    hasDestroyed = true;
    host::Engine::Destroy(GetGameObject());
}
