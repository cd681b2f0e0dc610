/*
 * Draws the rows of the team, raid-group, nearby-team and nearby-player lists. Binding comes
 * first: OnBound wires the button and, in the platform rows, looks up the badge parts; OnRenderer
 * then copies the bound record into the widgets and reads the player's own state from TeamProxy. A
 * cell can be drawn again for another record, so marks are set both on and off. Clicks leave
 * through the cell's select handler, except on a nearby player's head, which sends a notice.
 */
#include "features/team/platform/TeamPlatCells.h"

#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

TeamProxy* Team() { return TeamProxy::Current(); }

// The cell's button hands the cell to the list's select handler.
void BindSelect(DynamicInfinityItem& cell, host::Button* button) {
    BindClick(button, host::Handle<DynamicInfinityItem>(&cell), [](DynamicInfinityItem& item) {
        // The handler is read at the click, so one set after binding still works, and without one
        // the click does nothing.
        if (item.OnSelectHandler) item.OnSelectHandler(&item);
    });
}

// One badge per member, in member order.
std::vector<OccLevelData> OccLevelsOf(const std::vector<TeamSVO::Member>& members) {
    std::vector<OccLevelData> badges;
    // Empty entries are skipped and the rest close up: a member, an empty entry and a member give
    // two badges.
    for (const TeamSVO::Member& member : members)
        if (member) badges.emplace_back(member->Clan, member->Lv);
    return badges;
}

std::string Safe(const std::string& text) { return host::RichText::Escape(text); }

void DrawCaptain(const TeamSVO& team, host::Text& name, host::Text& level, host::Image& camp, float width) {
    const TeamSVO::Member captain = team.GetCaptainMember();
    if (!captain) return;
    if (width > 0)
        KitLite::SetShortText(name, Safe(captain->Name), width);
    else
        name.text = Safe(captain->Name);
    level.text = "LV:" + KitLite::GetLevelString(captain->Lv, true);
    KitLite::SetCampIcon(camp, captain->Camp);
}

}  // namespace

void SetLevelBadge(host::Text& level, std::int32_t lv) {
    // The badge is the Image on the text's parent, as in the LvBg/m_TxtLv layout the nearby cells
    // declare. Without such a parent nothing is drawn.
    host::GameObject* parent = level.GetGameObject().Parent();
    if (!parent) return;
    auto* badge = parent->GetComponent<host::Image>();
    if (!badge) return;
    const KitLite::Sprite sprite =
        KitLite::GetPicByAtlas("team_ui", KitLite::IsLevelOver(lv) ? "levelcbg" : "levelcirclebg");
    // A sprite that is not found empties the badge, so the last record's picture does not stay.
    badge->sprite = sprite.value_or(host::Sprite{});
}

void TeamPlatRowCell::OnBound() { BindSelect(*this, m_BtnApply); }

void TeamPlatRowCell::DrawRow(const TeamSVO& team, float nameWidth, bool applied, const TeamSVO* mine) {
    m_TxtTeamTargetName->text = team.GetTargetName(true);
    DrawCaptain(team, *m_TxtName, *m_TxtLevel, *m_ImgCamp, nameWidth);
    SetShown(m_BtnApply, !applied);
    SetShown(m_GoApplied, applied);
    SetShown(m_GoMySelf, false);
    // Overrides the three marks set above, so it has to come last. With own ID 7, row 7 shows only
    // the own mark and row 8 shows none of the three.
    if (mine) {
        SetShown(m_BtnApply, false);
        SetShown(m_GoApplied, false);
        SetShown(m_GoMySelf, mine->ID == team.ID);
    }
}

void TeamPlatItemRender::OnBound() {
    TeamPlatRowCell::OnBound();
    m_OccLevel5 = &PartObject(GetGameObject(), "m_OccLevel5").GetOrAddComponent<OccLevel5>();
}

void TeamPlatItemRender::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    // The widget fields are null until bound, so this precedes all drawing.
    Bind();
    const std::shared_ptr<TeamSVO> team = GetData<TeamSVO>();
    TeamProxy* proxy = Team();
    if (!team || !proxy) return;
    DrawRow(*team, kNameWidth, proxy->HasAppliedTeam(team->ID),
            proxy->HasMyTeam() ? proxy->GetMyTeam().get() : nullptr);
    m_OccLevel5->SetDatas(OccLevelsOf(team->Members));
}

void TeamPlatGroupItemRender::OnBound() {
    TeamPlatRowCell::OnBound();
    host::GameObject& row = PartObject(GetGameObject(), "m_Occs");
    // Looks up Occ0 to Occ9, so m_Occs[i] matches badge i.
    for (std::size_t i = 0; i < kBadges; ++i)
        m_Occs[i] = &PartObject(row, "Occ" + std::to_string(i)).GetOrAddComponent<OccLevelItem>();
}

void TeamPlatGroupItemRender::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<TeamSVO> group = GetData<TeamSVO>();
    TeamProxy* proxy = Team();
    if (!group || !proxy) return;
    DrawRow(*group, 0, proxy->HasAppliedGroup(group->ID),
            proxy->HasMyGroup() ? proxy->GetMyGroup().get() : nullptr);
    const std::vector<OccLevelData> badges = OccLevelsOf(group->Members);
    // Writes all ten slots: four badges fill slots 0 to 3 and clear 4 to 9. Badges past the tenth
    // are not drawn.
    for (std::size_t i = 0; i < kBadges; ++i) {
        if (i < badges.size())
            m_Occs[i]->SetData(badges[i]);
        else
            m_Occs[i]->Clear();
    }
}

void TeamNearItemRenderer::OnBound() { BindSelect(*this, m_BtnApply); }

void TeamNearItemRenderer::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<TeamSVO> team = GetData<TeamSVO>();
    TeamProxy* proxy = Team();
    if (!team || !proxy) return;
    if (const TeamSVO::Member captain = team->GetCaptainMember()) {
        m_TxtName->text = Safe(captain->Name);
        m_TxtLv->text = KitLite::GetLevelString(captain->Lv, false);
        SetLevelBadge(*m_TxtLv, captain->Lv);
        KitLite::SetCampIcon(*m_ImgCamp, captain->Camp);
        m_ImgHead->sprite = KitLite::GetHeadImgage(captain->Clan, captain->Gender).value_or(host::Sprite{});
    }
    m_OccLevel5->SetDatas(OccLevelsOf(team->Members));
    const bool applied = proxy->HasAppliedTeam(team->ID);
    SetShown(m_BtnApply, !applied);
    SetShown(m_GoApplied, applied);
    // The container is the parent of both the apply button and the applied mark, so hiding it for
    // a player with a team hides both, whatever was set above.
    SetShown(m_StateContainer, !proxy->HasMyTeam());
}

void TeamNearPlayerRenderer::OnBound() {
    BindSelect(*this, m_BtnInvite);
    BindClick(m_ImgHead, host::Handle<TeamNearPlayerRenderer>(this), [](TeamNearPlayerRenderer& cell) {
        // The player is read at the click, so a reused cell opens the one it holds now, and an
        // empty cell sends nothing.
        if (const auto player = cell.GetData<TeamMemberSVO>())
            NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, player->RoleID);
    });
}

void TeamNearPlayerRenderer::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<TeamMemberSVO> player = GetData<TeamMemberSVO>();
    TeamProxy* proxy = Team();
    if (!player || !proxy) return;
    m_TxtName->text = Safe(player->Name);
    m_TxtLv->text = KitLite::GetLevelString(player->Lv, false);
    SetLevelBadge(*m_TxtLv, player->Lv);
    KitLite::SetCampIcon(*m_ImgCamp, player->Camp);
    // The head is declared as a Button here, so its picture is the Image on the same object.
    if (auto* head = m_ImgHead->GetGameObject().GetComponent<host::Image>())
        head->sprite = KitLite::GetHeadImgage(player->Clan, player->Gender).value_or(host::Sprite{});
    m_TxtMapName->text = player->GetSceneName();
    SetShown(m_BtnInvite, proxy->HasMyTeam());
}
