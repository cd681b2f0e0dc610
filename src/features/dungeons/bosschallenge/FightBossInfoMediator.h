#pragma once

#include "features/dungeons/bosschallenge/FightBossInfo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Holds the HUD's boss bar once the HUD hands it over, and shows it in boss dungeons only.
class FightBossInfoMediator : public host::TableMediator<FightBossInfoMediator> {
public:
    static constexpr const char* NAME = "FightBossInfoMediator";

    FightBossInfoMediator() : TableMediator(NAME) {}
    static host::InterestTable<FightBossInfoMediator> Interests();

    void OnInit(const host::Handle<host::Component>& component);
    void OnSetVisible(bool visible);

    FightBossInfo* Info() const { return info_.Get(); }

private:
    host::Handle<FightBossInfo> info_;
};
