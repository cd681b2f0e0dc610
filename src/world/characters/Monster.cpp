/*
 * Drives a spawned monster from its monsterPo row. Start gives it a shadow, an aura and its first
 * walk, addModelObj then sizes and dresses the model and may begin an entrance, and Update rolls
 * for battle chatter. Speech goes through showChatMsg, which stamps talkTime; Update uses the same
 * clock, so a spoken line also postpones the next chatter roll. die, dispose and violent handle
 * the end of its life, the selection that may still point at it, and its rage.
 */
#include "world/characters/Monster.h"

#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "util/string/StringUtil.h"
#include "util/tween/TweenUtil.h"
#include "world/FrameClock.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/NPC.h"
#include "world/characters/RoleType.h"
#include "world/effects/GroundEffect.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/HeadChat.h"
#include "world/headbar/HpFraction.h"
#include "world/scene/RowNumber.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

// The monster whose death reveals the event chest and its stone.
constexpr std::int32_t kRevealingMonster = 230000102;
constexpr std::int32_t kRevealedChest = 230000601;
constexpr std::int32_t kRevealedStone = 230000010;
// Seconds a monster's line stays up.
constexpr float kMonsterLineSeconds = 3;
constexpr const char* kEffectColor = "_EffectColor";

}  // namespace

bool Monster::isBoss() const {
    return monsterPo.subType == RoleType::MONSTER_BOSS || monsterPo.subType == RoleType::MONSTER_CLAN_BOSS;
}

void Monster::Start() {
    Character::Start();
    if (!isBoss()) addRoleShadow();
    addMonsterDustEffect();
    if (!characterVo) return;
    const glm::vec3 target = characterVo->targetPos;
    if (characterVo->state == RoleType::STATE_MOVE && target != glm::vec3(0, 0, 0)) {
        // The ray drops from 150 above the target and is 300 long, so it finds ground up to 150
        // above or below the given height: for a target at y = 10 it covers 160 down to -140. The
        // walk then goes to the point on the NAV layer, not to the raw target.
        const auto hit = host::Physics::Raycast(target + glm::vec3(0, 150, 0), glm::vec3(0, -1, 0), 300,
                                                host::Physics::LayerMask(WorldLayers::NAV));
        if (hit) {
            runToPoint(hit->point, false, 0);
        } else {
            DebugUtil::log("目标点没有刷寻路 characterVo.targetPos:" + std::to_string(target.x) + "," +
                               std::to_string(target.y) + "," + std::to_string(target.z),
                           DebugUtil::WARNING);
        }
    }
    if (monsterPo.subType == RoleType::CASHCARRIER) {
        auto& agent = GetGameObject().AddComponent<host::NavMeshAgent>();
        // With avoidance off, the cart does not steer around other agents.
        agent.obstacleAvoidanceType = host::ObstacleAvoidance::None;
        cashCarrierAgent = &agent;
    }
}

void Monster::addMonsterDustEffect() {
    if (ResourcesMgr::isLowIphone() || monsterPo.aura.empty()) return;
    AttachGroundEffect(*this, StringUtil::ParseInt(monsterPo.aura));
}

void Monster::addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation, bool) {
    Character::addModelObj(model, pos, rotation, false);
    // RowNumber may give nothing, and then the model keeps its own scale; otherwise the factor
    // multiplies that scale, so a size of 1.5 on a model scaled 2 gives 3.
    if (const auto scale = RowNumber(monsterPo.size))
        model.GetTransform().SetLocalScale(model.GetTransform().LocalScale() * *scale);
    if (!monsterPo.customMat.empty()) changeMat(monsterPo.customMat);
    if (characterVo && characterVo->isDebutShow && !monsterPo.debutType.empty() &&
        monsterPo.debutType != "0") {
        // The entrance has the form "1|effect": "1|80100" starts it with effect 80100, while
        // another leading number, or a text without the bar, starts none.
        const std::vector<std::string> parts = StringUtil::Split(monsterPo.debutType, '|');
        if (parts.size() >= 2 && parts[0] == "1" && animator) startDebut(parts[1]);
    }
    // The greeting comes last, after the base call has set up the model.
    showChatMsg(Init);
}

// Plays the entrance in steps: the model is hidden at once, shown with its animation and effect
// after 0.1 s, and released for selection when the row's delay is over.
void Monster::startDebut(const std::string& effect) {
    fms->changeStatus(CharacterStatusType::IDLE, false);
    if (modelObj) modelObj->SetActive(false);
    if (!TweenEffectController::instance() || monsterPo.delayRefresh <= 100) return;
    const std::int32_t effectId = StringUtil::ParseInt(effect);
    // The delayed steps use the character handed to them and test its model and animator again, as
    // either may have changed since the step was scheduled.
    After(0.1f, [effectId](Character& me) {
        if (me.modelObj) me.modelObj->SetActive(true);
        if (me.animator) me.animator->SetBool("chuchang", true);
        const SceneSeams& scene = SceneSeams::Instance();
        scene.playRoleEffect(effectId, me.GetGameObject(), true, 1, 0);
    });
    // delayRefresh is in milliseconds, so 2500 ends the entrance after 2.5 s. The check above lets
    // through values over 100, which puts this step after the one at 0.1 s.
    After(static_cast<float>(monsterPo.delayRefresh) / 1000.0f, [](Character& me) {
        if (me.animator) me.animator->SetBool("chuchang", false);
        if (!me.characterVo) return;
        me.characterVo->isDebutShow = false;
        me.characterVo->isCanSelect = true;
    });
}

// Loads the named material and puts it in the first slot of the mesh. The load is asynchronous, so
// the callback holds a handle instead of this and gives up if the monster or its mesh is gone by
// then.
void Monster::changeMat(const std::string& matName) {
    host::Handle<Monster> self(this);
    ResourcesMgr::getInstance().loadTemplateAsync(
        "Assets/Kelvast/CustomMat", AssetType::Material, matName, "", [self](AssetObject asset) {
            if (!asset || !self || self->hasDestroyed || !self->meshRendere) return;
            host::Renderer& mesh = *self->meshRendere;
            host::Material made;
            made.name = asset->name;
            made.shader = asset->properties.count("shader") ? asset->properties.at("shader") : std::string();
            // The model's own main texture is carried over before the old material is replaced; in
            // the other order it would be lost.
            if (!mesh.materials.empty()) made.SetMainTexture(mesh.materials.front().MainTexture());
            if (mesh.materials.empty()) {
                mesh.materials.push_back(std::move(made));
            } else {
                mesh.materials.front() = std::move(made);
            }
        });
}

void Monster::showChatMsg(int type) {
    if (monsterPo.talk.empty() || !HeadChat::barOf(*this)) return;
    // Groups are separated by commas, and each starts with its kind: with "1|a|b,4|c", kind 1 says
    // a or b and kind 4 says c. The first group of the wanted kind decides.
    for (const std::string& group : StringUtil::Split(monsterPo.talk, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(group, '|');
        if (parts.size() < 2 || StringUtil::ParseInt(parts[0]) != type) continue;
        // Index 0 holds the kind, so the draw starts at 1.
        const auto pick = RandomUtil::getRandomInt(1, static_cast<std::int32_t>(parts.size()) - 1);
        const std::string line = NpcSeams::Instance().SendStr(parts[static_cast<std::size_t>(pick)]);
        // An empty text leaves talkTime untouched, so it does not delay the next chatter.
        if (line.empty()) return;
        HeadChat::say(*this, line, kMonsterLineSeconds, 0);
        talkTime = FrameClock::Now();
        return;
    }
}

void Monster::checkConditions(int type, const std::string& value) {
    switch (type) {
        case HpUnder:
            if (characterVo &&
                HpFraction::Percent(characterVo->batHp, characterVo->batHpMax) < StringUtil::ParseInt(value))
                showChatMsg(HpUnder);
            break;
        case Init:
        case LockHero:
        case BattleRandom:
            showChatMsg(type);
            break;
        default:
            break;
    }
}

void Monster::Update() {
    Character::Update();
    if (hasDestroyed || !characterVo || monsterPo.id == 0) return;
    const float now = FrameClock::Now();
    if (now - talkTime < ChatterSeconds) return;
    // Stamped before the roll, so a failed roll also costs the full 5 s and the chance is taken
    // once per interval, not once per frame.
    talkTime = now;
    const std::int32_t roll = RandomUtil::getRandomInt(1, 100);
    // Above 30 % exactly (30.1 % chatters, 30 % does not): compared in whole numbers, 64 bits wide.
    const std::int64_t maxHp = characterVo->batHpMax;
    // In 32 bits the product would overflow from an hp of 21,474,837 on. The test for maxHp above
    // 0 keeps a monster without hp data silent.
    const bool aboveFloor = maxHp > 0 && std::int64_t{characterVo->batHp} * 100 > ChatterHpFloor * maxHp;
    if (roll <= monsterPo.talkRate && aboveFloor) showChatMsg(BattleRandom);
}

void Monster::die() {
    if (monsterPo.id == kRevealingMonster) {
        if (SceneController* controller = SceneController::instance()) {
            for (std::int32_t id : {kRevealedChest, kRevealedStone}) {
                // Setting the flag is enough: the NPC's own Update reads m_show on its next frames
                // and does the showing.
                if (NPC* npc = controller->GetChracter(id)) npc->m_show = true;
            }
        }
    }
    Character::die();
    // Takes the rage colour and size back, so the dead body does not stay red and enlarged.
    if (isViolent) violent(false);
}

void Monster::dispose() {
    if (hasDestroyed) return;
    // Read before the base call, because the selection check and the boss bar message still need
    // the id after the teardown.
    const std::int32_t id = characterVo ? characterVo->id : 0;
    Character::dispose();
    if (SceneController* controller = SceneController::instance()) {
        // The selection is matched by object or by record id, so another object with the same id
        // is deselected too. An id of 0 means there was no record and matches nothing.
        if (controller->selectCharacter.Get() == this ||
            (controller->selectCharacter && controller->selectCharacter->characterVo &&
             controller->selectCharacter->characterVo->id == id && id != 0))
            controller->setSelectTarger(nullptr, false);
    }
    if (isBoss()) NotifyFacade(NotificationConstant::HIDE_BOSS_INFO_BAR, id);
}

// Turns the rage on or off through colour and scale. Without a model it returns before touching
// isViolent, so the flag does not claim a look that was never applied.
void Monster::violent(bool bol) {
    if (!modelObj) return;
    float target = 1;
    glm::vec4 color(0, 0, 0, 1);
    if (bol) {
        isViolent = true;
        color = glm::vec4(ViolentRed, 0, 0, 1);
        target = ViolentScale;
    } else {
        // Without the tween controller the rage stays as it is.
        if (!TweenEffectController::instance()) return;
        isViolent = false;
    }
    for (host::Renderer* renderer : GetGameObject().GetComponentsInChildren<host::Renderer>(true)) {
        for (host::Material& material : renderer->materials) {
            // The colour is changed where the material already has it; find avoids adding the
            // entry to materials that do not use it.
            if (auto it = material.colors.find(kEffectColor); it != material.colors.end()) it->second = color;
        }
    }
    TweenUtil::scaleTo(modelObj->GetTransform(), glm::vec3(target, target, target), 1, nullptr);
}
