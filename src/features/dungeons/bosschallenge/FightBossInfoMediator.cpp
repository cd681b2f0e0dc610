/*
 * Passes two notifications on to the boss bar: one hands over the component, the other shows or
 * hides it. Until a FightBossInfo has been handed over, visibility messages have no effect.
 */
#include "features/dungeons/bosschallenge/FightBossInfoMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"

host::InterestTable<FightBossInfoMediator> FightBossInfoMediator::Interests() {
    using N = NotificationConstant;
    using M = FightBossInfoMediator;
    return {
        {N::INIT_FIGHTBOSSINFO, &M::OnInit},
        {N::SETFIHGTBOSSINFOVIS, &M::OnSetVisible},
    };
}

void FightBossInfoMediator::OnInit(const host::Handle<host::Component>& component) {
    // A component of another type, or none, casts to null and leaves the handle without a bar.
    info_ = host::Handle<FightBossInfo>(dynamic_cast<FightBossInfo*>(component.Get()));
}

void FightBossInfoMediator::OnSetVisible(bool visible) {
    FightBossInfo* info = info_.Get();
    if (!info) return;
    // Read before the switch, so a repeated message with the same visibility is not told twice.
    const bool was = info->GetGameObject().ActiveSelf();
    info->SetFightPanelEnable(visible);
    if (was != visible) host::UserLines::Say(visible ? "on screen: the boss bar" : "the boss bar hides");
}
