/*
 * Draws the team page from the team model and turns its taps into notifications or a target in the
 * world. Bind() finds the widgets and attaches the clicks once, and the drawing methods call it
 * first, so they can run before Awake. DrawOn() makes the panel if needed and then refreshes the
 * corps button, the no-team buttons, the member rows and the raid line in turn. The rows keep the
 * member they show in m_Data, which the tap and chat methods later read back to find the right
 * player.
 */
#include "features/team/mini/TeamContentMiniPanel.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/team/mini/GroupInfoItem.h"
#include "features/team/mini/TeamMiniItem.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
// The platform's tabs and the target screen's mode these buttons open.
constexpr std::int32_t kPlatMain = 0;
constexpr std::int32_t kPlatNear = 1;
constexpr std::int32_t kPlatSelf = 3;
constexpr std::int32_t kPlatCorps = 4;
constexpr std::int32_t kPlatMyCorps = 5;
constexpr std::int32_t kTargetFromSelf = 1;
constexpr float kTargetDelay = 0.5f;

// The tab is captured by value, so the click still has it after this function has returned.
void OpenPlat(host::Button* button, std::int32_t tab) {
    PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr,
                               [tab] { NotifyFacade(N::OPEN_TEAMPLATPANEL, tab); });
}

// Runs as a coroutine: it gives control back at the wait and sends the notification when
// kTargetDelay, half a second, has passed.
host::Task OpenTargetLater() {
    co_await host::WaitForSeconds{kTargetDelay};
    NotifyFacade(N::OPEN_TEAMTARGET_SELECTPANEL, kTargetFromSelf);
}
}  // namespace

TeamContentMiniPanel* TeamContentMiniPanel::On(host::GameObject& teamContent) {
    return teamContent.GetComponent<TeamContentMiniPanel>();
}

// Can be called again for a redraw, since the component is added just when the object has none.
// Without a team model, null goes to SetMembers and SetGroupSVO, which then draw the empty state.
TeamContentMiniPanel& TeamContentMiniPanel::DrawOn(host::GameObject& teamContent) {
    TeamContentMiniPanel* panel = On(teamContent);
    if (!panel) panel = &teamContent.AddComponent<TeamContentMiniPanel>();
    panel->Bind();
    const TeamProxy* team = TeamProxy::Current();
    panel->UpdateSystemOpen();
    panel->SetHasTeamState();
    panel->SetMembers(team ? team->GetMyTeam() : nullptr);
    panel->SetGroupSVO(team ? team->GetMyGroup() : nullptr);
    return *panel;
}

void TeamContentMiniPanel::Bind() {
    // m_BtnGoTeam doubles as the mark that binding was done. Without this return a second call
    // would append the four rows to m_TeamMiniItems again and bind the clicks once more.
    if (m_BtnGoTeam) return;
    host::GameObject& root = GetGameObject();
    m_BtnGoTeam = &screen_parts::Part<host::Button>(root, "m_BtnGoTeam");
    m_BtnCreate = &screen_parts::Part<host::Button>(root, "m_BtnCreate");
    m_BtnNear = &screen_parts::Part<host::Button>(root, "m_BtnNear");
    m_BtnCorps = &screen_parts::Part<host::Button>(root, "m_BtnCorps");
    m_BtnChangeTarget = &screen_parts::Part<host::Button>(root, "m_BtnChangeTarget");
    host::GameObject& groupLine = screen_parts::Object(root, "m_GoGroupInfo");
    m_GoGroupInfo = groupLine.GetComponent<GroupInfoItem>();
    if (!m_GoGroupInfo) m_GoGroupInfo = &groupLine.AddComponent<GroupInfoItem>();
    auto& groupButton = screen_parts::Part<host::Button>(groupLine, "");
    for (std::size_t i = 0; i < kRows; ++i) {
        host::GameObject& object = screen_parts::Object(root, "Members/TeamMiniItem" + std::to_string(i));
        TeamMiniItem* row = object.GetComponent<TeamMiniItem>();
        if (!row) row = &object.AddComponent<TeamMiniItem>();
        row->Bind();
        m_TeamMiniItems.push_back(row);
        // The click holds handles to the row and the panel instead of raw pointers, because it may
        // fire after either object is gone. If the row's handle yields null, no row matches in the
        // handler and all of them are simply deselected.
        const host::Handle<TeamMiniItem> handle(*row);
        const host::Handle<TeamContentMiniPanel> self(*this);
        BindClick(&screen_parts::Part<host::Button>(object, ""), self, [handle](TeamContentMiniPanel& panel) {
            panel.OnClickTeamMiniMemberHandler(handle.Get());
        });
    }
    m_MyGridGroupCtrl = &screen_parts::Object(root, "m_MyGridGroupCtrl");
    m_TeamOperItem = &screen_parts::Object(root, "m_TeamOperItem");
    m_BtnCallFollow = &screen_parts::Part<host::Button>(*m_TeamOperItem, "m_BtnCallFollow").GetGameObject();
    m_BtnFollowing = &screen_parts::Part<host::Button>(*m_TeamOperItem, "m_BtnFollowing").GetGameObject();
    m_GoIsMatching = &screen_parts::Object(root, "m_GoIsMatching");
    m_GoChangeingTarget = &screen_parts::Object(root, "m_GoChangeingTarget");
    // Starts hidden; UpdateSystemOpen() decides whether the feature kGroupFeature is open and the
    // button may appear.
    SetShown(m_BtnCorps, false);

    OpenPlat(m_BtnGoTeam, kPlatMain);
    OpenPlat(m_BtnCreate, kPlatSelf);
    OpenPlat(m_BtnNear, kPlatNear);
    OpenPlat(&groupButton, kPlatMyCorps);
    OpenPlat(m_BtnCorps, kPlatCorps);
    // Two steps: the platform opens at once on its kPlatSelf tab, and the target screen follows
    // from a coroutine. Without a RenderTextureKit instance just the first step happens.
    PointerClickListener::Bind(host::Handle<host::Button>(m_BtnChangeTarget), nullptr, [] {
        NotifyFacade(N::OPEN_TEAMPLATPANEL, kPlatSelf);
        // The target screen follows the platform, even when the side panel is hidden meanwhile.
        if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) kit->StartCoroutine(OpenTargetLater());
    });
}

void TeamContentMiniPanel::UpdateSystemOpen() {
    Bind();
    SetShown(m_BtnCorps, SystemOpenProxy::GetSystemOpenState(kGroupFeature));
}

// A missing team model counts as having no team, so the three entry buttons show in both cases.
void TeamContentMiniPanel::SetHasTeamState() {
    Bind();
    const TeamProxy* team = TeamProxy::Current();
    const bool none = !team || !team->HasMyTeam();
    SetShown(m_BtnGoTeam, none);
    SetShown(m_BtnCreate, none);
    SetShown(m_BtnNear, none);
}

// Null means no team: the marks and the follow buttons are hidden and the rows cleared, which also
// drops their data. Otherwise the captain and the other members get different buttons, and the
// rows list everyone but the player.
void TeamContentMiniPanel::SetMembers(const std::shared_ptr<TeamSVO>& team) {
    Bind();
    if (!team) {
        SetShown(m_GoIsMatching, false);
        SetShown(m_GoChangeingTarget, false);
        SetShown(m_BtnCallFollow, false);
        SetShown(m_BtnFollowing, false);
        SetShown(m_TeamOperItem, false);
        for (TeamMiniItem* row : m_TeamMiniItems) row->Clear();
        SetShown(m_MyGridGroupCtrl, false);
        return;
    }
    // Gives the first member flagged IsSelf, or null when the list has none, so later uses of self
    // must check it.
    const TeamProxy::Member self = [&]() -> TeamProxy::Member {
        for (const auto& member : team->Members)
            if (member->IsSelf) return member;
        return nullptr;
    }();
    SetShown(m_GoChangeingTarget, false);
    if (team->IsCaptainOfTeam()) {
        // The matching mark needs automatic matching on and a free place: with IsAuto 1 it shows
        // at 4 members and goes at 5. Members who are not the captain never see it.
        SetShown(m_GoIsMatching, team->IsAuto >= 1 && team->Members.size() < 5);
        SetShown(m_BtnCallFollow, true);
        SetShown(m_BtnFollowing, false);
    } else {
        SetShown(m_GoIsMatching, false);
        SetShown(m_BtnCallFollow, false);
        SetShown(m_BtnFollowing, true);
        // The following button's picture tells whether the player follows his captain.
        auto& picture = screen_parts::Part<host::Image>(*m_BtnFollowing, "Image");
        picture.sprite = screen_parts::Sprite("team_ui", self && self->IsFollow ? "fallow2" : "follow1");
    }
    std::vector<TeamProxy::Member> others;
    for (const auto& member : team->Members)
        if (!member->IsSelf) others.push_back(member);
    // With no own record the scene falls back to 0, and online members whose SceneID is not 0 are
    // then drawn half transparent by SetData().
    const std::int32_t selfScene = self ? self->SceneID : 0;
    // Walks the rows, not the members: with 3 others, rows 0 to 2 are filled and row 3 is cleared,
    // so no earlier member stays on screen. Others beyond the last row are not drawn.
    for (std::size_t i = 0; i < m_TeamMiniItems.size(); ++i) {
        if (i < others.size())
            m_TeamMiniItems[i]->SetData({others[i]}, selfScene);
        else
            m_TeamMiniItems[i]->Clear();
    }
    // This object is the parent of both follow buttons, so a player alone in his team sees
    // neither, whatever was set above.
    SetShown(m_TeamOperItem, !others.empty());
}

void TeamContentMiniPanel::SetGroupSVO(const std::shared_ptr<TeamSVO>& group) {
    Bind();
    m_GoGroupInfo->GetGameObject().SetActive(group != nullptr);
    if (group) m_GoGroupInfo->SetMemberCount(static_cast<std::int32_t>(group->Members.size()));
}

// Visits every row so that exactly the tapped one stays selected. A tapped row without a member is
// still marked, but it neither targets anyone nor sends TEAMROLE_FOCUS.
void TeamContentMiniPanel::OnClickTeamMiniMemberHandler(TeamMiniItem* row) {
    Bind();
    for (TeamMiniItem* each : m_TeamMiniItems) {
        if (each != row) {
            each->SetSelect(false);
            continue;
        }
        each->SetSelect(true);
        const TeamMemberSVO* member = each->m_Data ? each->m_Data->m_Source.get() : nullptr;
        if (!member) continue;
        SceneController* scene = SceneController::instance();
        Character* character = scene ? scene->getCharacterByRoleId(member->RoleID) : nullptr;
        // The member can be targeted only when his character is found in the current scene.
        // Otherwise a tip tells whether he is too far away or offline, and the focus notification
        // goes out either way.
        if (character)
            scene->setSelectTarger(character, true);
        else
            PopTips::ShowPopTips(member->IsOnLine ? "该玩家与你距离太远" : "该玩家已下线");
        NotifyFacade(N::TEAMROLE_FOCUS);
    }
}

// A line from someone without a row, the player himself included, matches nothing and is dropped.
// Cleared rows have no m_Data and are passed over.
void TeamContentMiniPanel::SetMemberChat(std::int64_t roleID, const std::string& message) {
    Bind();
    for (TeamMiniItem* row : m_TeamMiniItems)
        if (row->m_Data && row->m_Data->m_Source && row->m_Data->m_Source->RoleID == roleID)
            row->ShowChat(message);
}
