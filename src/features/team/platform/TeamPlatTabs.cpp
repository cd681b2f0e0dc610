/*
 * Finds or builds the widgets of the five platform panels, sets which of them start hidden, and
 * fills them with lists, members and target texts. Each panel's Bind has to run first: it stores
 * the widget pointers that the setters then write through, and a repeated call returns at once
 * because a button it stores is already set. Widgets are addressed from the window's view, as the
 * panel's path followed by the widget's own. The nearby panel also listens to its two toggles and
 * swaps its teams half and players half; the other panels just hold their widgets for the caller
 * to wire.
 */
#include "features/team/platform/TeamPlatTabs.h"

#include <string>

#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamCorpsMemberItem.h"
#include "features/team/platform/TeamMemberItem.h"
#include "features/team/platform/TeamPlatCells.h"
#include "features/team/select/TeamTargetTreeCataItem.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/BaseUIView.h"

namespace {

// Joins the panel's path and the widget's before asking the view, so "m_PlatContent" and
// "m_BtnCreate" give "m_PlatContent/m_BtnCreate". The view hands back a reference, so the pointer
// stored by a Bind is not null.
template <class W>
W* At(BaseUIView& view, const char* panel, const char* path) {
    return &view.DeclareWidget<W>(std::string(panel) + "/" + path);
}

// Builds every list of the panels with the same settings except the cell size and the type name,
// which selects the class that draws a row; the type must match the records later given to the
// list.
DynamicInfinityListRenderer* ListAt(BaseUIView& view, const char* panel, const char* path, glm::vec2 cell,
                                    const char* type) {
    return &screen_parts::List(view, std::string(panel) + "/" + path, {cell, {0, 4}, 1, {}, type});
}

// Fills the array from the objects Slot0, Slot1 and so on below the panel's Members object. N
// comes from the array itself, so five entries reach up to Slot4 and twenty up to Slot19. Each
// slot is bound here, before a panel hides it or gives it data.
template <class Slot, std::size_t N>
void Slots(BaseUIView& view, const char* panel, std::array<Slot*, N>& slots) {
    for (std::size_t i = 0; i < N; ++i) {
        host::GameObject& object = screen_parts::Object(
            view.GetGameObject(), std::string(panel) + "/Members/Slot" + std::to_string(i));
        slots[i] = &object.GetOrAddComponent<Slot>();
        slots[i]->Bind();
    }
}

}  // namespace

// Switches the whole game object, so whatever lies below it goes too: with m_ContentDW off, the
// list of teams and its empty note are both out of sight, whatever their own state.
void ShowPart(host::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

void TeamPlatMain::Bind(BaseUIView& view) {
    // The button doubles as the mark that binding is done.
    if (m_BtnCreate) return;
    m_BtnRefrush = At<host::Button>(view, kPath, "m_BtnRefrush");
    m_BtnCreate = At<host::Button>(view, kPath, "m_BtnCreate");
    m_BtnGroup = At<host::Button>(view, kPath, "m_BtnGroup");
    m_BtnMatch = At<host::Button>(view, kPath, "m_BtnMatch");
    m_BtnMatchCancel = At<host::Button>(view, kPath, "m_BtnMatchCancel");
    m_BtnSetTarget = At<host::Button>(view, kPath, "m_BtnSetTarget");
    m_BtnSelectTarget = At<host::Button>(view, kPath, "m_BtnSelectTarget");
    m_BtnFollow = At<host::Button>(view, kPath, "m_BtnFollow");
    m_BtnFollowCancel = At<host::Button>(view, kPath, "m_BtnFollowCancel");
    m_BtnLeave = At<host::Button>(view, kPath, "m_BtnLeave");
    m_BtnApply = At<host::Button>(view, kPath, "m_BtnApply");
    m_BtnCall = At<host::Button>(view, kPath, "m_BtnCall");
    m_GoRedPoint = At<host::Image>(view, kPath, "m_BtnApply/m_GoRedPoint");
    m_ListPlatAll = ListAt(view, kPath, "m_ListPlatAll", {520, 100}, TeamPlatItemRender::kType);
    m_GoNoneList = At<host::Image>(view, kPath, "m_GoNoneList");
    m_ToggDanmu = At<host::Toggle>(view, kPath, "m_ToggDanmu");
    m_TxtTargetName = At<host::Text>(view, kPath, "m_TxtTargetName");
    m_ListPlatCata = ListAt(view, kPath, "m_ListPlatCata", {200, 60}, TeamTargetTreeCataItem::kType);
    // No applicants are known yet, so the mark starts hidden until the caller shows it.
    ShowPart(m_GoRedPoint, false);
}

// 0 offers the start of matching and 1 its cancel; with another value neither button shows.
void TeamPlatMain::SwitchMatchState(int value) {
    ShowPart(m_BtnMatch, value == 0);
    ShowPart(m_BtnMatchCancel, value == 1);
}

void TeamPlatMain::SetTargetFilterData(const TeamTargetSelectVO& vo) {
    // The check lets the target arrive before Bind has stored the text; such a name is dropped and
    // not kept for later.
    if (m_TxtTargetName) m_TxtTargetName->text = vo.GetTargetName();
}

void TeamPlatNear::Bind(BaseUIView& view) {
    // Besides the lookups, this return keeps a second call from adding the toggle listeners twice.
    if (m_BtnCreate) return;
    m_ContentDW = At<host::Image>(view, kPath, "m_ContentDW");
    m_ContentWJ = At<host::Image>(view, kPath, "m_ContentWJ");
    m_NearList = ListAt(view, kPath, "m_ContentDW/m_NearList", {520, 100}, TeamNearItemRenderer::kType);
    m_GoNearListEmpty = At<host::Image>(view, kPath, "m_ContentDW/m_GoNearListEmpty");
    m_NearPlayerList =
        ListAt(view, kPath, "m_ContentWJ/m_NearPlayerList", {520, 100}, TeamNearPlayerRenderer::kType);
    m_GoNearPlayerListEmpty = At<host::Image>(view, kPath, "m_ContentWJ/m_GoNearPlayerListEmpty");
    m_BtnRefresh = At<host::Button>(view, kPath, "m_BtnRefresh");
    m_BtnCreate = At<host::Button>(view, kPath, "m_BtnCreate");
    m_BtnApply1Key = At<host::Button>(view, kPath, "m_BtnApply1Key");
    m_BtnInvite1Key = At<host::Button>(view, kPath, "m_BtnInvite1Key");
    m_TogNearDW = At<host::Toggle>(view, kPath, "m_TogNearDW");
    m_TogNearWJ = At<host::Toggle>(view, kPath, "m_TogNearWJ");
    ShowPart(m_GoNearListEmpty, false);
    ShowPart(m_GoNearPlayerListEmpty, false);
    // Taken before the toggles are touched, because their handlers read it. Without a proxy the
    // handlers hide both one-key buttons.
    tp = TeamProxy::Current();
    // The listeners hold a handle and look the panel up at each call, so a toggle that outlives
    // the panel does nothing.
    host::Handle<TeamPlatNear> self(this);
    m_TogNearDW->onValueChanged.AddListener([self](bool on) {
        if (TeamPlatNear* near = self.Get()) near->OnTeamsTab(on);
    });
    m_TogNearWJ->onValueChanged.AddListener([self](bool on) {
        if (TeamPlatNear* near = self.Get()) near->OnPlayersTab(on);
    });
    auto& group = m_TogNearDW->GetGameObject().Parent()->GetOrAddComponent<host::ToggleGroup>();
    // Both toggles may be off for a moment: SetToggleTab can switch the teams toggle off before it
    // switches the players toggle on.
    group.allowSwitchOff = true;
    for (host::Toggle* toggle : {m_TogNearDW, m_TogNearWJ}) {
        toggle->group = &group;
        group.Register(*toggle);
    }
    // The players half is put into its off state by hand, as a toggle that is already off has no
    // change to report to OnPlayersTab.
    TeamPlatPanel::ShowToggleState(*m_TogNearWJ, false);
    ShowPart(m_ContentWJ, false);
    // Comes last, with the listeners and the group in place, so that the change reaches OnTeamsTab
    // and opens the panel on the teams half.
    m_TogNearDW->SetIsOn(true);
}

// An empty answer swaps the apply button for the empty note, and is still given to the list so
// that it replaces the earlier records.
void TeamPlatNear::SetNearTeamDatas(const std::vector<std::shared_ptr<TeamSVO>>& datas) {
    ShowPart(m_GoNearListEmpty, datas.empty());
    ShowPart(m_BtnApply1Key, !datas.empty());
    m_NearList->SetDataProvider(MakeListRecords(datas));
}

// Works like SetNearTeamDatas, with the invite button in place of the apply button.
void TeamPlatNear::SetNearPlayerDatas(const std::vector<std::shared_ptr<TeamMemberSVO>>& datas) {
    ShowPart(m_GoNearPlayerListEmpty, datas.empty());
    ShowPart(m_BtnInvite1Key, !datas.empty());
    m_NearPlayerList->SetDataProvider(MakeListRecords(datas));
}

// NearDW selects the teams half, and any other value selects the players half. Contents and
// buttons follow through the toggle handlers, not from here.
void TeamPlatNear::SetToggleTab(TeamPlatPanel::Plat plat) {
    const bool teams = plat == TeamPlatPanel::NearDW;
    m_TogNearDW->SetIsOn(teams);
    m_TogNearWJ->SetIsOn(!teams);
}

// Applying to all teams at once needs a hero without a team and at least one team nearby. The
// buttons are set just when the half opens; on closing they are left to the half that opens
// instead, so the order of the two toggle events does not matter to them.
void TeamPlatNear::OnTeamsTab(bool on) {
    if (on) {
        ShowPart(m_BtnApply1Key, tp && !tp->HasMyTeam() && !tp->GetNearTeamList().empty());
        ShowPart(m_BtnInvite1Key, false);
    }
    ShowPart(m_ContentDW, on);
    TeamPlatPanel::ShowToggleState(*m_TogNearDW, on);
}

// The reverse condition of OnTeamsTab: inviting needs a team of one's own. A hero without a team,
// with three teams and four players nearby, sees the apply button on the teams half and neither
// button on this one.
void TeamPlatNear::OnPlayersTab(bool on) {
    if (on) {
        ShowPart(m_BtnApply1Key, false);
        ShowPart(m_BtnInvite1Key, tp && tp->HasMyTeam() && !tp->GetNearPlayers().empty());
    }
    ShowPart(m_ContentWJ, on);
    TeamPlatPanel::ShowToggleState(*m_TogNearWJ, on);
}

void TeamPlatSelf::Bind(BaseUIView& view) {
    if (m_BtnSelect) return;
    m_BtnSelect = At<host::Button>(view, kPath, "m_BtnSelect");
    m_BtnLeave = At<host::Button>(view, kPath, "m_BtnLeave");
    m_BtnMatch = At<host::Button>(view, kPath, "m_BtnMatch");
    m_BtnMatchCancel = At<host::Button>(view, kPath, "m_BtnMatchCancel");
    m_BtnGo = At<host::Button>(view, kPath, "m_BtnGo");
    m_BtnApply = At<host::Button>(view, kPath, "m_BtnApply");
    m_BtnCall = At<host::Button>(view, kPath, "m_BtnCall");
    m_BtnFollow = At<host::Button>(view, kPath, "m_BtnFollow");
    m_BtnFollowCancel = At<host::Button>(view, kPath, "m_BtnFollowCancel");
    m_BtnCallRobot = At<host::Button>(view, kPath, "m_BtnCallRobot");
    m_ToggDanmu = At<host::Toggle>(view, kPath, "m_ToggDanmu");
    m_ToggShowModel = At<host::Toggle>(view, kPath, "m_ToggShowModel");
    m_GoApplyRedPoint = At<host::Image>(view, kPath, "m_BtnApply/m_GoApplyRedPoint");
    m_TxtTargetName = At<host::Text>(view, kPath, "m_TxtTargetName");
    m_TxtTargetLv = At<host::Text>(view, kPath, "m_TxtTargetLv");
    Slots(view, kPath, m_TeamMembers);
    ShowPart(m_BtnGo, false);
    ShowPart(m_GoApplyRedPoint, false);
    // The slots stay hidden until SetMembers receives the first team, so no blank places show
    // before that.
    for (TeamMemberItem* slot : m_TeamMembers) ShowPart(slot, false);
}

// Writes without a check, so Bind must have run, unlike the main panel's setter of the same name.
void TeamPlatSelf::SetTargetFilterData(const TeamTargetSelectVO& vo) {
    m_TxtTargetName->text = vo.GetTargetName();
    m_TxtTargetLv->text = vo.GetLevelString();
}

void TeamPlatSelf::SwitchMatchState(int v) {
    ShowPart(m_BtnMatch, v == 0);
    ShowPart(m_BtnMatchCancel, v == 1);
}

void TeamPlatSelf::SetMembers(const std::shared_ptr<TeamSVO>& team) {
    // Without a team the slots turn empty but their visibility is not touched: slots that were
    // never shown stay hidden, and shown ones stay as empty places.
    if (!team) {
        for (TeamMemberItem* slot : m_TeamMembers) slot->SetMode(TeamMemberItem::Empty);
        return;
    }
    for (std::size_t i = 0; i < m_TeamMembers.size(); ++i) {
        TeamMemberItem* slot = m_TeamMembers[i];
        ShowPart(slot, true);
        // Slot i takes member i. A team of three fills slots 0 to 2 and leaves 3 and 4 empty;
        // members past the fifth have no slot.
        if (i < team->Members.size()) {
            slot->SetMode(TeamMemberItem::Full);
            slot->SetData(team->Members[i]);
        } else {
            slot->SetMode(TeamMemberItem::Empty);
        }
    }
}

// The slot check allows a call before Bind, when the array still holds nulls.
void TeamPlatSelf::HideAllModelRawImg() {
    for (TeamMemberItem* slot : m_TeamMembers)
        if (slot) ShowPart(slot->m_RawImgHead, false);
}

void TeamCorpsPlat::Bind(BaseUIView& view) {
    if (m_BtnCreate) return;
    m_Tog = At<host::Toggle>(view, kPath, "m_Tog");
    m_BtnCall = At<host::Button>(view, kPath, "m_BtnCall");
    m_BtnApply = At<host::Button>(view, kPath, "m_BtnApply");
    m_BtnRefresh = At<host::Button>(view, kPath, "m_BtnRefresh");
    m_BtnCreate = At<host::Button>(view, kPath, "m_BtnCreate");
    m_BtnLeave = At<host::Button>(view, kPath, "m_BtnLeave");
    m_BtnSet = At<host::Button>(view, kPath, "m_BtnSet");
    m_GoList = At<host::Image>(view, kPath, "m_GoList");
    m_DLList = ListAt(view, kPath, "m_GoList/m_DLList", {520, 100}, TeamPlatGroupItemRender::kType);
    m_DLCata = ListAt(view, kPath, "m_DLCata", {200, 60}, TeamTargetTreeCataItem::kType);
    m_GoNull = At<host::Image>(view, kPath, "m_GoNull");
    m_GoApplyRedPoint = At<host::Image>(view, kPath, "m_BtnApply/m_GoApplyRedPoint");
    ShowPart(m_GoApplyRedPoint, false);
    // Bind leaves this button hidden; showing it is up to the caller.
    ShowPart(m_BtnSet, false);
}

void TeamMyCorps::Bind(BaseUIView& view) {
    if (m_BtnSelect) return;
    m_BtnSelect = At<host::Button>(view, kPath, "m_BtnSelect");
    m_BtnLeave = At<host::Button>(view, kPath, "m_BtnLeave");
    m_BtnCall = At<host::Button>(view, kPath, "m_BtnCall");
    m_BtnApply = At<host::Button>(view, kPath, "m_BtnApply");
    m_Tog = At<host::Toggle>(view, kPath, "m_Tog");
    m_TxtTargetName = At<host::Text>(view, kPath, "m_TxtTargetName");
    m_TxtTargetLv = At<host::Text>(view, kPath, "m_TxtTargetLv");
    m_GoApplyRedPoint = At<host::Image>(view, kPath, "m_BtnApply/m_GoApplyRedPoint");
    Slots(view, kPath, m_TeamCorpsMembers);
    ShowPart(m_GoApplyRedPoint, false);
    for (TeamCorpsMemberItem* slot : m_TeamCorpsMembers) ShowPart(slot, false);
}

void TeamMyCorps::SetTargetFilterData(const TeamTargetSelectVO& vo) {
    m_TxtTargetName->text = vo.GetTargetName();
    m_TxtTargetLv->text = vo.GetLevelString();
}

// Shows all twenty slots even without a group. With seven members slots 0 to 6 receive them and 7
// to 19 receive null, which also clears out members who have left since the last call.
void TeamMyCorps::SetMembers(const std::shared_ptr<TeamSVO>& group) {
    for (std::size_t i = 0; i < m_TeamCorpsMembers.size(); ++i) {
        ShowPart(m_TeamCorpsMembers[i], true);
        m_TeamCorpsMembers[i]->SetData(group && i < group->Members.size() ? group->Members[i] : nullptr);
    }
}
