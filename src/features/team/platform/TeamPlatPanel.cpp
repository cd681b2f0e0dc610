/*
 * Builds the team window's five tabs and their panels, switches between them, and keeps the team
 * lists fresh while the window is enabled. A tab change, by click or from OpenPlatPanel, goes
 * through the toggle's listener to OnTab, which shows or hides the panel and passes a newly chosen
 * tab to OnSelect. Binding has to come before any tab is set, so OpenPlatPanel does it itself. The
 * poll works apart from the tabs and sends its requests through the current TeamProxy.
 * QuickTeamAction reaches the window only by notification, after checking the target and the
 * player's level.
 */
#include "features/team/platform/TeamPlatPanel.h"

#include <stdexcept>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/data/StaticDataManager.h"
#include "core/records/TeamPo.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatTabs.h"
#include "features/team/targets/TeamTargetVO.h"
#include "role/screens/ScreenParts.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

// The panel type supplies its own widget path, and the component is added if the object lacks it,
// so the returned pointer is never null.
template <class Panel>
Panel* PanelAt(BaseUIView& view) {
    host::GameObject& object = view.DeclareWidget<host::Image>(Panel::kPath).GetGameObject();
    Panel& panel = object.GetOrAddComponent<Panel>();
    panel.Bind(view);
    return &panel;
}

}  // namespace

// Exactly one of the two images is active after the call. BindParts also calls this directly,
// because the listener draws a toggle only when its value changes.
void TeamPlatPanel::ShowToggleState(host::Toggle& toggle, bool on) {
    host::GameObject& root = toggle.GetGameObject();
    screen_parts::Part<host::Image>(root, "Background/Checkmark").GetGameObject().SetActive(on);
    screen_parts::Part<host::Image>(root, "Background/Normal").GetGameObject().SetActive(!on);
}

void TeamPlatPanel::BindParts() {
    DeclareWidgets();
    // Everything below must run once per view: a second pass would add a second listener to each
    // toggle, and OnSelect would then run twice for one click.
    if (!bound_.First()) return;
    m_PlatContent = PanelAt<TeamPlatMain>(*this);
    m_NearContent = PanelAt<TeamPlatNear>(*this);
    m_SelfContent = PanelAt<TeamPlatSelf>(*this);
    m_CorpsPlatContent = PanelAt<TeamCorpsPlat>(*this);
    m_MyCorpsContent = PanelAt<TeamMyCorps>(*this);
    ShowPart(m_GoSelfTabRedPoint, false);
    ShowPart(m_GoMyCorpTabRedPoint, false);
    const std::pair<host::Toggle*, Plat> tabs[] = {{m_ToPlat, Main},
                                                   {m_ToNear, NearDW},
                                                   {m_ToSelf, Self},
                                                   {m_ToCorpsPlat, CorpsPlat},
                                                   {m_ToMyCorps, MyCorps}};
    // The listeners hold a handle instead of `this`, and do nothing once it no longer yields a
    // view.
    host::Handle<TeamPlatPanel> self(this);
    // One tab on at a time: a tab turned on by a click turns the one before it off.
    auto& group = m_ToPlat->GetGameObject().Parent()->GetOrAddComponent<host::ToggleGroup>();
    // OpenPlatPanel sets the toggles in order, so going from Main to Self turns Main off before
    // Self is on. The group has to accept that moment with no tab on.
    group.allowSwitchOff = true;
    for (const auto& [toggle, tab] : tabs) {
        toggle->group = &group;
        group.Register(*toggle);
    }
    // Listeners are added only after every toggle has joined the group, so joining cannot reach
    // OnTab. Each one copies its toggle pointer and tab, since `tabs` is local to this method.
    for (const auto& [toggle, tab] : tabs) {
        host::Toggle* at = toggle;
        const Plat plat = tab;
        ShowToggleState(*at, at->IsOn());
        at->onValueChanged.AddListener([self, at, plat](bool on) {
            if (TeamPlatPanel* view = self.Get()) view->OnTab(at, plat, on);
        });
    }
    // The raid-group tab is decided when the window first shows: a feature opening later does not
    // bring it into this view.
    ShowPart(m_ToCorpsPlat, SystemOpenProxy::GetSystemOpenState(OpenSystemType::OPEN_SYSTEM_GROUP));
    // Until a tab is chosen no panel shows.
    for (host::Component* panel : std::initializer_list<host::Component*>{
             m_PlatContent, m_NearContent, m_SelfContent, m_CorpsPlatContent, m_MyCorpsContent})
        ShowPart(panel, false);
}

void TeamPlatPanel::OnTab(host::Toggle* toggle, Plat tab, bool on) {
    // Indexed by the Plat value, so the order must follow the enum. The near panel stands twice
    // because NearDW and NearWJ share it.
    host::Component* panels[] = {m_PlatContent, m_NearContent,      m_NearContent,
                                 m_SelfContent, m_CorpsPlatContent, m_MyCorpsContent};
    ShowPart(panels[tab], on);
    if (on && OnSelect) OnSelect(tab);
    if (toggle) ShowToggleState(*toggle, on);
}

void TeamPlatPanel::OpenPlatPanel(Plat p) {
    BindParts();
    // Five states for six Plat values, as both near values use one toggle. The indexes must match
    // the order of `toggles` below.
    bool states[5] = {};
    switch (p) {
        case Main:
            states[0] = true;
            break;
        case NearDW:
        case NearWJ:
            states[1] = true;
            break;
        case Self:
            states[2] = true;
            break;
        case CorpsPlat:
            states[3] = true;
            break;
        case MyCorps:
            states[4] = true;
            break;
        default:
            // An unknown value leaves the current tab as it was, though the parts are bound by
            // now.
            return;
    }
    host::Toggle* toggles[] = {m_ToPlat, m_ToNear, m_ToSelf, m_ToCorpsPlat, m_ToMyCorps};
    for (int i = 0; i < 5; ++i) toggles[i]->SetIsOn(states[i]);
    // The shared toggle's listener reports NearDW for either value, so the near panel is told
    // separately which of its two lists was asked for.
    if (p == NearDW || p == NearWJ) m_NearContent->SetToggleTab(p);
}

// Main is also the answer when no tab is on or the toggles are not bound yet.
TeamPlatPanel::Plat TeamPlatPanel::CurrentTab() const {
    if (m_ToNear && m_ToNear->IsOn())
        return m_NearContent && m_NearContent->m_TogNearWJ && m_NearContent->m_TogNearWJ->IsOn() ? NearWJ
                                                                                                 : NearDW;
    if (m_ToSelf && m_ToSelf->IsOn()) return Self;
    if (m_ToCorpsPlat && m_ToCorpsPlat->IsOn()) return CorpsPlat;
    if (m_ToMyCorps && m_ToMyCorps->IsOn()) return MyCorps;
    return Main;
}

const char* TeamPlatPanel::TabName(Plat tab) {
    switch (tab) {
        case Main:
            return "Main";
        case NearDW:
            return "NearDW";
        case NearWJ:
            return "NearWJ";
        case Self:
            return "Self";
        case CorpsPlat:
            return "CorpsPlat";
        case MyCorps:
            return "MyCorps";
    }
    return "?";
}

void TeamPlatPanel::OnEnable() {
    BaseUIView::OnEnable();
    // The parts are found once the template's children are built (BindParts); the poll needs none.
    poll_ = StartCoroutine(Poll());
}

void TeamPlatPanel::OnDisable() {
    if (poll_) StopCoroutine(poll_);
    poll_ = {};
    BaseUIView::OnDisable();
}

host::Task TeamPlatPanel::Poll() {
    for (;;) {
        // Requests go out as soon as the poll starts, and the wait comes after each round.
        RepeatRequest();
        co_await host::WaitForSeconds{kPollSeconds};
    }
}

void TeamPlatPanel::RepeatRequest() {
    TeamProxy* team = TeamProxy::Current();
    if (!team) return;
    // Applicants are requested only for a team or group the player captains, while the two list
    // requests below go out in every round.
    if (team->HasMyTeam() && team->GetMyTeam()->IsCaptainOfTeam())
        team->RequestGetApplyList(team->GetMyTeam()->ID);
    if (team->HasMyGroup() && team->GetMyGroup()->IsCaptainOfTeam())
        team->RequestGetGroupApplyList(team->GetMyGroup()->ID);
    // The replacement is stored in the field, so later rounds and other readers see -1 too. The
    // group condition is sent unchanged.
    if (currentTeamCondi == 0) currentTeamCondi = -1;
    team->RequestTeamListByTargetID(currentTeamCondi);
    team->RequestGroupListByTargetID(currentCorpCondi);
}

void TeamPlatPanel::QuickTeamAction(std::int32_t teamTargetID) {
    if (teamTargetID == 0)
        throw std::runtime_error("teamTargetID " + std::to_string(teamTargetID) +
                                 "！！策划检查组队目标 便捷组队提供快速设置目标，但是目标必须要存在");
    const TeamPo* row = StaticDataManager::Instance().GetStaticData<TeamPo>(teamTargetID);
    TeamProxy* team = TeamProxy::Current();
    if (!row || !team) return;
    const std::int32_t level = TeamTargetVO::PlayerLevel();
    // Both bounds are inclusive: with a range of 30 to 50, levels 30 and 50 pass, while 29 and 51
    // get the tip.
    if (level < row->showMinLv || level > row->showMaxLv) {
        PopTips::ShowPopTips("等级不满足");
        return;
    }
    // With a team, the window opens on Self first and the target is set after a delay. Without a
    // kit instance the window still opens, but the target stays unchanged.
    if (team->HasMyTeam()) {
        NotifyFacade(N::OPEN_TEAMPLATPANEL, static_cast<int>(Self));
        if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
            std::function<void(std::int32_t, std::int32_t, std::int32_t)> step = &DelaySelectMyTeamTarget;
            kit->StartCoroutine(
                RenderTextureKit::DoDelayAction(step, teamTargetID, row->showMinLv, row->showMaxLv, 1.0F));
        }
        return;
    }
    // The filter is created before the notification, so it is already in the model when the window
    // is asked to open on Main.
    team->CreateFilterAllTeamSelectVO(teamTargetID, false);
    NotifyFacade(N::OPEN_TEAMPLATPANEL, static_cast<int>(Main));
}

void TeamPlatPanel::DelaySelectMyTeamTarget(std::int32_t teamTargetID, std::int32_t minLv,
                                            std::int32_t maxLv) {
    // The proxy is looked up again after the delay instead of being carried across it, and if
    // there is none by then the target is dropped.
    TeamProxy* team = TeamProxy::Current();
    if (!team) return;
    team->CreateMyTeamSelectVO(teamTargetID, minLv, maxLv, true);
    team->ChangTeamTargetAutoStateFromRole(true);
}
