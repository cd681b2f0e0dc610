#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bus/Notifier.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class TeamProxy;
class TeamTargetCatalogVO;
class TeamTargetSelectPanel;
class TeamTargetSelectVO;
class TeamTargetVO;
class TeamTargetVOUnion;

// The target selection screen for the all-teams filter, the player's own team or his raid group:
// a catalog, an activity and its variant, for the team and raid group a level range on the
// wheels, and automatic matching where the mode has it.
class TeamTargetSelectMediator : public host::TableMediator<TeamTargetSelectMediator> {
public:
    static constexpr const char* NAME = "TeamTargetSelectMediator";

    enum class OpenMode : std::int32_t { FromPlatMain = 0, FromPlatSelf = 1, FromPlatCorps = 2 };
    // The range the wheels may give.
    static constexpr std::int32_t kLowest = 0;
    static constexpr std::int32_t kHighest = 100;

    TeamTargetSelectMediator();
    ~TeamTargetSelectMediator() override;
    static host::InterestTable<TeamTargetSelectMediator> Interests();
    static void DeclareSubscriptions(Notify::Subscriptions<TeamTargetSelectMediator> s);

    const Notify::Notifier& SubscriptionNotifier() const { return notifier_; }

    void OnOpen(std::int32_t mode);
    void OnCloseRequest();
    void OnUpdateToggle(const Notify::Notification& notification);

    void SelectCatalog(TeamTargetCatalogVO& catalog, const TeamTargetSelectVO* select);
    void OnCatalogSelect(DynamicInfinityItem* item);
    void OnTargetSelect(DynamicInfinityItem* item);
    void OnSelectLevel();
    void OnLevelRange(std::int32_t min, std::int32_t max);
    void OnConfirm();
    void Close();

    TeamTargetSelectPanel* m_View() const { return view_.Get(); }
    // The activity row chosen on screen; none before one is.
    std::shared_ptr<TeamTargetVOUnion> SelectedUnion() const;
    const std::vector<std::shared_ptr<TeamTargetCatalogVO>>& Catalogs() const { return catalogs_; }
    const std::vector<std::shared_ptr<TeamTargetVOUnion>>& Unions() const { return unions_; }

    TeamProxy* m_TeamProxy = nullptr;
    bool m_IsAuto = false;
    OpenMode currentMode = OpenMode::FromPlatMain;

private:
    TeamProxy* Team();
    void Bind();
    void ShowChosen(const TeamTargetVO& target);
    void ShowSwitch(bool shown);
    // Every member of the group the mode is for within the range; false without that group.
    bool MembersInRange(std::int32_t min, std::int32_t max, bool& hasGroup);

    Notify::Notifier notifier_;
    host::Handle<TeamTargetSelectPanel> view_;
    std::vector<std::shared_ptr<TeamTargetCatalogVO>> catalogs_;
    std::vector<std::shared_ptr<TeamTargetVOUnion>> unions_;
    std::shared_ptr<TeamTargetSelectMediator*> self_;
};
