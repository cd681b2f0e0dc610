#pragma once

#include <cstdint>
#include <memory>

#include "features/team/windows/TeamAppyListPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class TeamProxy;

// The applicants window: which list it shows is fixed at its opening; the captain accepts one
// applicant at a time or clears them all, and the window closes once the model holds none.
class TeamApplyListMediator : public host::TableMediator<TeamApplyListMediator> {
public:
    static constexpr const char* NAME = "TeamApplyListMediator";

    TeamApplyListMediator();
    ~TeamApplyListMediator() override;
    static host::InterestTable<TeamApplyListMediator> Interests();

    void OnOpen(std::int32_t plat);
    void OnTeamApplyList();
    void OnTeamApplyState();
    void OnGroupApplyList();
    void OnGroupApplyState();

    void SetPlayerLists();
    void SetGroupPlayerLists();
    void AddUiEvent();
    void OnSelectHandler(DynamicInfinityItem* item);
    void Clear();
    void Close();

    TeamAppyListPanel* panel() const { return panel_.Get(); }

    TeamProxy* m_TeamProxy = nullptr;
    TeamAppyListPanel::Plat m_Plat = TeamAppyListPanel::Plat::Team;

private:
    TeamProxy* Team();

    host::Handle<TeamAppyListPanel> panel_;
    std::shared_ptr<TeamApplyListMediator*> self_;
};
