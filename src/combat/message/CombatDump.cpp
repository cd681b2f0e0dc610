/*
 * Writes the combat state to a stream as text and only reads what it prints. Write walks the
 * scene's character map, hands each character that has a CharacterWrap to Entity, and ends with
 * one line of totals. Without a scene or an ActBatBehavior the totals line is still written, with
 * zeros for the server bullets and lines.
 */
#include "combat/message/CombatDump.h"

#include <cstdint>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"

namespace {

void Target(std::ostream& out, const std::optional<BattleTarget>& target) {
    if (!target || !target->IsValid()) {
        out << "-";
        return;
    }
    // An id of -1 marks a target that is a place, printed as "(x,z)"; otherwise the id is printed.
    if (target->id != -1) {
        out << target->id;
        return;
    }
    out << "(" << target->pos.x << "," << target->pos.z << ")";
}

void Entity(std::ostream& out, std::int32_t id, CharacterWrap& entity) {
    out << "combat " << id << ": identity " << static_cast<std::int32_t>(entity.GetIdentityType());
    const BatController* controller = entity.BatCtrl();
    out << " flags " << (controller ? static_cast<std::int32_t>(controller->curAbnormalStatus) : 0);
    const ActController* act = entity.ActCtrl();
    out << " action ";
    if (act != nullptr && act->curAction != nullptr)
        out << static_cast<std::int32_t>(act->curAction->actionId);
    else
        out << "-";
    const RemoteCtrl* remote = controller ? controller->remoteCtrl() : nullptr;
    // The command being run counts as queued: two waiting and one current print 3. Without a
    // remote control the queue is 0 and the speed 1.
    out << " queue " << (remote ? remote->QueuedCount() + (remote->CurrentCmd() ? 1 : 0) : 0);
    out << " speed " << (remote ? remote->CurPlaySpeed() : 1.0f);
    out << " targets ";
    const IEntityChar::TargetSlots& targets = entity.Targets();
    Target(out, targets[0]);
    out << " ";
    Target(out, targets[1]);
    out << "\n";
}

}  // namespace

void CombatDump::Write(std::ostream& out) {
    if (SceneController* scene = SceneController::instance()) {
        for (const auto& [id, handle] : scene->characterMap()) {
            Character* character = handle.Get();
            auto* entity = character ? dynamic_cast<CharacterWrap*>(character->characterWrap.Get()) : nullptr;
            if (entity != nullptr) Entity(out, id, *entity);
        }
    }
    std::size_t serverBullets = 0;
    std::size_t lines = 0;
    if (ActBatBehavior* behavior = ActBatBehavior::Instance()) {
        serverBullets = behavior->serverBullets.size();
        // Retired lines stay in allLines until ActBatBehavior::Update erases them, so they are
        // subtracted: five held with two retired print 3.
        lines = behavior->allLines.size() - behavior->unuseLines.size();
    }
    out << "combat: bullets " << BulletHelper::AllBullets().size() << ", server bullets " << serverBullets
        << ", hate lines " << lines << ", effects " << EffectHelper::AllEffects().size() << "\n";
}
