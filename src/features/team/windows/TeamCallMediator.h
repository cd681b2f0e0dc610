#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/team/windows/TeamCallPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ChatProxy;
class DynamicInfinityItem;
class TeamProxy;
class TeamSVO;

// The recruiting call window: the player's words (at most ten characters, or the default text of
// the group's kind) go out as a join link on the recruiting channel of the group or on the guild
// channel, and are kept in the team model's history.
class TeamCallMediator : public host::TableMediator<TeamCallMediator> {
public:
    static constexpr const char* NAME = "TeamCallMediator";
    static constexpr std::size_t kMaxWords = 10;

    TeamCallMediator();
    ~TeamCallMediator() override;
    static host::InterestTable<TeamCallMediator> Interests();

    void OnOpen(std::int32_t plat);
    void OnSaved();

    void FillHistory();
    void OnInput(const std::string& text);
    void ToggleHistory();
    void OnHistorySelect(DynamicInfinityItem* item);
    void Send2Channel(std::int32_t channel);
    void OnGuildChannel();
    void OnTeamChannel();
    void Close();

    TeamCallPanel* panel() const { return panel_.Get(); }

    TeamProxy* m_TeamProxy = nullptr;
    ChatProxy* m_ChatProxy = nullptr;
    TeamCallPanel::Plat m_Plat = TeamCallPanel::Plat::Team;

private:
    TeamProxy* Team();
    ChatProxy* Chat();
    // The team or the raid group the window calls for; none without one.
    std::shared_ptr<TeamSVO> Group();

    host::Handle<TeamCallPanel> panel_;
    std::shared_ptr<TeamCallMediator*> self_;
};
