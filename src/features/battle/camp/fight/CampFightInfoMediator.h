#pragma once

#include <cstdint>
#include <memory>

#include "features/battle/camp/CampProxy.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "hud/camp/CampFightInfoPanel.h"
#include "hud/camp/CampPVPBar.h"

// Drives the HUD's two camp widgets, which the HUD hands over once: the fight info panel (rank,
// experience bar, kills and deaths, strongholds held) and the stronghold bar.
class CampFightInfoMediator : public host::TableMediator<CampFightInfoMediator> {
public:
    static constexpr const char* NAME = "CampFightInfoMediator";

    CampFightInfoMediator();
    ~CampFightInfoMediator() override;
    static host::InterestTable<CampFightInfoMediator> Interests();

    void OnOpenPanel(host::Handle<CampFightInfoPanel> given);
    void OnInitBar(host::Handle<CampPVPBar> given);
    void OnScores(const CampPvpScores& scores);
    void OnBarVisible(bool shown);
    void OnPanelVisible(bool shown);
    void SetInfoPanelType(std::int32_t type);
    void UpdateData();
    void ChangeCamp();

    // The rank bar's fill: experience over the rank's need; a need that is not above 0 fills it.
    static float RankFill(std::int32_t exp, std::int32_t needGradePoint);

    CampFightInfoPanel* panelView() const { return panel.Get(); }
    CampPVPBar* bar() const { return pvpBar.Get(); }

private:
    void BindClicks(CampFightInfoPanel& view);

    host::Handle<CampFightInfoPanel> panel;
    host::Handle<CampPVPBar> pvpBar;
};
