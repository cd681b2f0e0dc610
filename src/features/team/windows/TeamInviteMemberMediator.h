#pragma once

#include <cstdint>
#include <memory>

#include "features/team/windows/TeamInviteMemberPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class TeamProxy;

// The invitation window: each tab asks the server for its list, the list shown is the kind the
// answer names, and an invitation goes into the team or the raid group the window was opened for.
class TeamInviteMemberMediator : public host::TableMediator<TeamInviteMemberMediator> {
public:
    static constexpr const char* NAME = "TeamInviteMemberMediator";
    // The list kinds of the server.
    static constexpr std::int32_t kFriends = 1;
    static constexpr std::int32_t kGuild = 2;

    TeamInviteMemberMediator();
    ~TeamInviteMemberMediator() override;
    static host::InterestTable<TeamInviteMemberMediator> Interests();

    void OnOpen(std::int32_t plat);
    void OnRoleList(std::int32_t type);

    void UpdateMembers(std::int32_t type);
    void AddUiEvent();
    void OnSelectHandler(DynamicInfinityItem* item);
    void Close();

    TeamInviteMemberPanel* panel() const { return panel_.Get(); }

    TeamProxy* m_TeamProxy = nullptr;
    TeamInviteMemberPanel::Plat m_Plat = TeamInviteMemberPanel::Plat::Team;

private:
    TeamProxy* Team();
    void Ask(std::int32_t type);

    host::Handle<TeamInviteMemberPanel> panel_;
    std::shared_ptr<TeamInviteMemberMediator*> self_;
};
