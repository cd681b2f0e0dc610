/*
 * Runs the screen on which a target is picked for the all-teams filter, the own team or the raid
 * group. Opening stores the view and mode, then Bind wires the widgets, loads the catalogs and
 * preselects the current filter's target. Picking a catalog refills the target rows, picking a row
 * updates the level text, and OnConfirm writes the result to the team proxy. The selection itself
 * lives in the m_IsSelect flags of the shared catalog and target records, not in a member of the
 * mediator. Callbacks reach the mediator through a weak handle to self_, so they do nothing once
 * it is destroyed.
 */
#include "features/team/TeamTargetSelectMediator.h"

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/TeamPo.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/select/NumReadingPanel.h"
#include "features/team/select/TeamTargetCatalogItem.h"
#include "features/team/select/TeamTargetItem.h"
#include "features/team/select/TeamTargetLevelPickerItem.h"
#include "features/team/select/TeamTargetSelectPanel.h"
#include "features/team/select/TeamTargetTreeCataItem.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
using Mode = TeamTargetSelectMediator::OpenMode;

// Lets a template create the cell component by its kType name. The JSON settings are ignored,
// since the cell takes nothing from them here.
template <class Cell>
void RegisterCell() {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}
}  // namespace

TeamTargetSelectMediator::TeamTargetSelectMediator()
    : TableMediator(NAME), notifier_(this), self_(std::make_shared<TeamTargetSelectMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) m_TeamProxy = facade->RetrieveProxy<TeamProxy>();
    UIViewLoader::RegisterView<TeamTargetSelectPanel>(TeamTargetSelectPanel::kAssetName,
                                                      {TeamTargetSelectPanel::kAssetName});
    RegisterCell<TeamTargetCatalogItem>();
    RegisterCell<TeamTargetItem>();
    RegisterCell<TeamTargetLevelPickerItem>();
    RegisterCell<TeamTargetTreeCataItem>();
}

// Callbacks may still hold the shared cell at this point, so the pointer inside is cleared as
// well. That is why they test both the locked handle and the pointer in it.
TeamTargetSelectMediator::~TeamTargetSelectMediator() { *self_ = nullptr; }

host::InterestTable<TeamTargetSelectMediator> TeamTargetSelectMediator::Interests() {
    using M = TeamTargetSelectMediator;
    return {
        {N::OPEN_TEAMTARGET_SELECTPANEL, &M::OnOpen},
        {N::CLOSE_TEAMTARGET_SELECTPANEL, &M::OnCloseRequest},
    };
}

// This arrives through the notifier, apart from the open and close notifications in the interest
// table.
void TeamTargetSelectMediator::DeclareSubscriptions(Notify::Subscriptions<TeamTargetSelectMediator> s) {
    s.Subscribe(TeamTargetItem::NotifyType::UpdateToggle, &TeamTargetSelectMediator::OnUpdateToggle);
}

// The constructor finds no proxy when there is no current facade or the proxy is not registered
// yet. The lookup is therefore repeated on use until it succeeds, and callers still have to handle
// null.
TeamProxy* TeamTargetSelectMediator::Team() {
    if (!m_TeamProxy) m_TeamProxy = TeamProxy::Current();
    return m_TeamProxy;
}

void TeamTargetSelectMediator::OnOpen(std::int32_t mode) {
    OpenScreenFor<TeamTargetSelectPanel>(
        self_, TeamTargetSelectPanel::kPath, {CanvasLayerOption::Game, false, true, false},
        [mode](TeamTargetSelectMediator& mediator, TeamTargetSelectPanel& view) {
            // Both must be set before Bind, which reads the view through m_View() and branches on
            // the mode.
            mediator.view_ = &view;
            mediator.currentMode = static_cast<Mode>(mode);
            mediator.Bind();
        });
}

void TeamTargetSelectMediator::Bind() {
    TeamTargetSelectPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    view->BindParts();
    view->SetOpenPanelMode(static_cast<std::int32_t>(currentMode));
    // In a team the team's own setting counts; without one, the role's personal setting does.
    const std::int32_t autoMatch = team->HasMyTeam() ? team->GetMyTeam()->IsAuto : team->GetRoleAutoMatch();
    // Set without notifying, so m_IsAuto has to be brought in line by hand on the next line. Later
    // changes reach it through the listener added below.
    view->m_ToggleAutoMatch->SetIsOnWithoutNotify(autoMatch == 1);
    m_IsAuto = autoMatch == 1;
    // Raid mode has no automatic matching: the switch is hidden here, and OnConfirm sends no
    // automatic state for it.
    view->m_ToggleAutoMatch->GetGameObject().SetActive(currentMode != Mode::FromPlatCorps);

    std::weak_ptr<TeamTargetSelectMediator*> self = self_;
    BindClick(view->m_BtnClose, self, &TeamTargetSelectMediator::Close);
    BindClick(view->m_BtnSelectLv, self, &TeamTargetSelectMediator::OnSelectLevel);
    BindClick(view->m_BtnOk, self, &TeamTargetSelectMediator::OnConfirm);
    view->m_ToggleAutoMatch->onValueChanged.AddListener([self](bool on) {
        if (const auto m = self.lock(); m && *m) (*m)->m_IsAuto = on;
    });
    // Turns a member function into a list callback that goes through the weak handle, so a tap
    // arriving after the mediator is gone is dropped.
    auto select = [self](void (TeamTargetSelectMediator::*action)(DynamicInfinityItem*)) {
        return [self, action](DynamicInfinityItem* item) {
            if (const auto m = self.lock(); m && *m) ((*m)->*action)(item);
        };
    };
    view->m_DyListLeft->InitRendererList(select(&TeamTargetSelectMediator::OnCatalogSelect), nullptr);
    view->m_DyListContent->InitRendererList(select(&TeamTargetSelectMediator::OnTargetSelect), nullptr);

    catalogs_ = team->GetTeamTargetCatalogList(currentMode == Mode::FromPlatCorps ? 2 : 1);
    // Drops the rows of an earlier opening, so SelectedUnion finds nothing until a catalog has
    // been selected.
    unions_.clear();
    view->m_DyListLeft->SetDataProvider(MakeListRecords(catalogs_));
    view->m_DyListContent->SetDataProvider(MakeListRecords(unions_));
    const TeamProxy::Filter& current = currentMode == Mode::FromPlatMain   ? team->GetFilterAllTeamSelectVO()
                                       : currentMode == Mode::FromPlatSelf ? team->GetFilterMyTeamSelectVO()
                                                                           : team->GetFilterMyCorpSelectVO();
    // A target without a row preselects nothing: the player starts from the catalogs.
    const TeamPo* row = current ? current->PO() : nullptr;
    if (!row) return;
    // Walks a copy of the list, which keeps each catalog alive and the loop valid whatever happens
    // to catalogs_ while SelectCatalog runs.
    for (const auto& catalog : std::vector(catalogs_))
        if (catalog->m_GroupID == row->targetGroup) SelectCatalog(*catalog, current.get());
}

// Serves two callers. Bind passes the current filter, and the row holding that target is selected
// with its variant; a tap passes null, and the first row is selected. If no row qualifies, the
// level text and the switch stay as they were.
void TeamTargetSelectMediator::SelectCatalog(TeamTargetCatalogVO& catalog, const TeamTargetSelectVO* select) {
    TeamTargetSelectPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    for (const auto& each : catalogs_) each->m_IsSelect = each.get() == &catalog;
    view->m_DyListLeft->RefreshDataProvider();
    unions_ = team->GetTeamTargetVOListByGroup(catalog.m_GroupID, true);
    std::shared_ptr<TeamTargetVOUnion> chosen;
    if (select) {
        for (const auto& target : unions_) {
            // A negative index means that this row has no variant with the wanted target id.
            // Otherwise the index is kept, so that GetSelectTargetVO returns the filter's variant.
            const std::int32_t index = target->GetTargetIndexByTargetID(select->TargetID);
            if (index < 0) continue;
            target->m_IsSelect = true;
            target->SelectIndex = index;
            chosen = target;
        }
    } else if (!unions_.empty()) {
        unions_.front()->m_IsSelect = true;
        chosen = unions_.front();
    }
    // Handed over after the flags are set, so the rows are drawn with the selection already in
    // place.
    view->m_DyListContent->SetDataProvider(MakeListRecords(unions_));
    // Row 0 exists only when the catalog has targets.
    if (!unions_.empty()) view->m_DyListContent->LocateRenderItemAtIndex(0, 0.3f);
    if (!chosen) return;
    if (const auto variant = chosen->GetSelectTargetVO()) {
        ShowChosen(*variant);
        // A variant with id 0 hides the switch; OnTargetSelect follows the same rule.
        ShowSwitch(variant->GetID() != 0);
    }
}

void TeamTargetSelectMediator::OnCatalogSelect(DynamicInfinityItem* item) {
    const auto catalog = item ? item->GetData<TeamTargetCatalogVO>() : nullptr;
    if (catalog && m_View()) SelectCatalog(*catalog, nullptr);
}

void TeamTargetSelectMediator::OnTargetSelect(DynamicInfinityItem* item) {
    TeamTargetSelectPanel* view = m_View();
    const auto tapped = item ? item->GetData<TeamTargetVOUnion>() : nullptr;
    if (!view || !tapped) return;
    // Compares the shared pointers, so exactly the tapped record keeps the flag. SelectedUnion
    // returns the first flagged row and relies on the others being cleared.
    for (const auto& each : unions_) each->m_IsSelect = each == tapped;
    view->m_DyListContent->RefreshDataProvider();
    const auto variant = tapped->GetSelectTargetVO();
    if (!variant) return;
    ShowChosen(*variant);
    if (variant->GetID() != 0) {
        ShowSwitch(true);
        // Tapping a target with a nonzero id turns matching on. Unlike the call in Bind, this one
        // notifies, so m_IsAuto follows through the listener.
        view->m_ToggleAutoMatch->SetIsOn(true);
    } else {
        ShowSwitch(false);
    }
}

void TeamTargetSelectMediator::OnUpdateToggle(const Notify::Notification& notification) {
    if (!m_View() || notification.Params.empty()) return;
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // The cell pointer inside it can be null too, hence the second test.
    const auto* cell = std::any_cast<TeamTargetItem*>(&notification.Params.front());
    const auto target = cell && *cell ? (*cell)->GetData<TeamTargetVOUnion>() : nullptr;
    if (!target) return;
    if (const auto variant = target->GetSelectTargetVO()) ShowChosen(*variant);
}

void TeamTargetSelectMediator::ShowChosen(const TeamTargetVO& target) {
    if (TeamTargetSelectPanel* view = m_View())
        view->SetLevelLimitText(target.GetShowMinLevel(), target.GetShowMaxLevel());
}

void TeamTargetSelectMediator::ShowSwitch(bool shown) {
    if (TeamTargetSelectPanel* view = m_View()) view->m_GoToggleContainer->SetActive(shown);
}

std::shared_ptr<TeamTargetVOUnion> TeamTargetSelectMediator::SelectedUnion() const {
    const auto found =
        std::find_if(unions_.begin(), unions_.end(), [](const auto& u) { return u->m_IsSelect; });
    return found == unions_.end() ? nullptr : *found;
}

void TeamTargetSelectMediator::OnSelectLevel() {
    TeamTargetSelectPanel* view = m_View();
    if (!view) return;
    const auto target = SelectedUnion();
    const auto variant = target ? target->GetSelectTargetVO() : nullptr;
    if (!variant) {
        PopTips::ShowPopTips("Select One !");
        return;
    }
    // The wheels are created on first use and kept by the view. Later calls only show them again
    // and load the variant chosen now.
    if (!view->m_NumReadingPanel) {
        NumReadingPanel& wheels = NumReadingPanel::Create(view->GetGameObject());
        std::weak_ptr<TeamTargetSelectMediator*> self = self_;
        wheels.OnUpdateLevelRangeHandler = [self](std::int32_t min, std::int32_t max) {
            if (const auto m = self.lock(); m && *m) (*m)->OnLevelRange(min, max);
        };
        view->m_NumReadingPanel = &wheels;
    }
    view->m_NumReadingPanel->GetGameObject().SetActive(true);
    view->m_NumReadingPanel->SetInitData(*variant);
}

// Each end is limited on its own side: a range of -5 to 120 becomes 0 to 100, while 30 to 70
// passes unchanged.
void TeamTargetSelectMediator::OnLevelRange(std::int32_t min, std::int32_t max) {
    if (TeamTargetSelectPanel* view = m_View())
        view->SetLevelLimitText(std::max(kLowest, min), std::min(kHighest, max));
}

// False has two meanings, which hasGroup separates: no group at all, or a member outside the
// range. A group with an empty member list passes, because all_of is true for an empty range.
bool TeamTargetSelectMediator::MembersInRange(std::int32_t min, std::int32_t max, bool& hasGroup) {
    TeamProxy* team = Team();
    const TeamProxy::Team group = !team                               ? nullptr
                                  : currentMode == Mode::FromPlatSelf ? team->GetMyTeam()
                                                                      : team->GetMyGroup();
    hasGroup = group != nullptr;
    if (!group) return false;
    return std::all_of(group->Members.begin(), group->Members.end(),
                       [&](const auto& member) { return member->MatchTeamLevelFilter(min, max); });
}

// Each refusal returns before Close, so the screen stays open with the player's choice intact. The
// check that team operations are allowed comes before the check for a selection, so its message
// wins when both fail.
void TeamTargetSelectMediator::OnConfirm() {
    TeamTargetSelectPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    if (!team->TeamOperationEnable()) {
        PopTips::ShowPopTips(LocalizationText::GetText("Team_wfcz"));
        return;
    }
    const auto target = SelectedUnion();
    const auto variant = target ? target->GetSelectTargetVO() : nullptr;
    if (!variant) {
        PopTips::ShowPopTips("Select One !");
        return;
    }
    const bool autoMatch = view->m_ToggleAutoMatch->IsOn();
    // The range comes from the view, not from the variant.
    const auto [min, max] = view->m_V2num;
    switch (currentMode) {
        // This mode only sets a filter for browsing teams, so the range is not used and no members
        // are checked.
        case Mode::FromPlatMain:
            team->CreateFilterAllTeamSelectVO(variant->GetID(), false);
            team->ChangeTeamTargetAutoState(autoMatch);
            break;
        case Mode::FromPlatSelf:
        case Mode::FromPlatCorps: {
            bool hasGroup = false;
            if (!MembersInRange(min, max, hasGroup)) {
                // Without a group the confirmation ends silently; the message is only for members
                // who do not fit the range.
                if (hasGroup) PopTips::ShowPopTips("等级不满足条件");
                return;
            }
            if (currentMode == Mode::FromPlatSelf) {
                team->CreateMyTeamSelectVO(variant->GetID(), min, max, true);
                team->ChangTeamTargetAutoStateFromRole(autoMatch);
            } else {
                team->CreateMyCorpSelectVO(variant->GetID(), min, max);
            }
            break;
        }
    }
    Close();
}

void TeamTargetSelectMediator::Close() {
    TeamTargetSelectPanel* view = m_View();
    if (!view) return;
    // Cleared before hiding, so whatever hiding sets off finds m_View() empty and treats the
    // screen as closed. The local pointer is still needed for the asset name.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}

// The route for a close notification: the view destroys itself here, where Close hides it through
// UIManager.
void TeamTargetSelectMediator::OnCloseRequest() {
    TeamTargetSelectPanel* view = m_View();
    if (!view) return;
    view_.Reset();
    view->DestoryUI();
}
