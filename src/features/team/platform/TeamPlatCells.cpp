#include "features/team/platform/TeamPlatCells.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

void Show(host::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

TeamProxy* Team() { return TeamProxy::Current(); }

// The cell's button hands the cell to the list's select handler.
void BindSelect(DynamicInfinityItem& cell, host::Button* button) {
    host::Handle<DynamicInfinityItem> self(&cell);
    PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr, [self] {
        if (DynamicInfinityItem* item = self.Get(); item && item->OnSelectHandler)
            item->OnSelectHandler(item);
    });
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

void TeamOccBadges::Bind(host::GameObject& root, const char* path, std::size_t count) {
    if (!badges_.empty()) return;
    host::GameObject& row = screen_parts::Object(root, path);
    for (std::size_t i = 0; i < count; ++i)
        badges_.push_back(&screen_parts::Part<host::Text>(row, "Occ" + std::to_string(i)));
}

void TeamOccBadges::SetDatas(const std::vector<TeamSVO::Member>& members) {
    for (std::size_t i = 0; i < badges_.size(); ++i) {
        host::Text& badge = *badges_[i];
        const bool drawn = i < members.size() && members[i];
        badge.GetGameObject().SetActive(drawn);
        badge.text =
            drawn ? KitLite::GetCareer(members[i]->Clan) + " " + KitLite::GetLevelString(members[i]->Lv)
                  : std::string();
    }
}

void SetLevelBadge(host::Text& level, std::int32_t lv) {
    host::GameObject* parent = level.GetGameObject().Parent();
    if (!parent) return;
    auto* badge = parent->GetComponent<host::Image>();
    if (!badge) return;
    const KitLite::Sprite sprite =
        KitLite::GetPicByAtlas("team_ui", KitLite::IsLevelOver(lv) ? "levelcbg" : "levelcirclebg");
    badge->sprite = sprite.value_or(host::Sprite{});
}

void TeamPlatItemRender::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_BtnApply = &screen_parts::Part<host::Button>(root, "m_BtnApply");
    m_TxtTeamTargetName = &screen_parts::Part<host::Text>(root, "m_TxtTeamTargetName");
    m_ImgCamp = &screen_parts::Part<host::Image>(root, "m_ImgCamp");
    m_TxtLevel = &screen_parts::Part<host::Text>(root, "m_TxtLevel");
    m_TxtName = &screen_parts::Part<host::Text>(root, "m_TxtName");
    m_OccLevel5.Bind(root, "m_OccLevel5", TeamOccBadges::kTeamBadges);
    m_GoApplied = &screen_parts::Part<host::Image>(root, "m_GoApplied");
    m_GoMySelf = &screen_parts::Part<host::Image>(root, "m_GoMySelf");
    BindSelect(*this, m_BtnApply);
}

void TeamPlatItemRender::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<TeamSVO> team = GetData<TeamSVO>();
    TeamProxy* proxy = Team();
    if (!team || !proxy) return;
    m_TxtTeamTargetName->text = team->GetTargetName(true);
    DrawCaptain(*team, *m_TxtName, *m_TxtLevel, *m_ImgCamp, kNameWidth);
    m_OccLevel5.SetDatas(team->Members);
    const bool applied = proxy->HasAppliedTeam(team->ID);
    Show(m_BtnApply, !applied);
    Show(m_GoApplied, applied);
    Show(m_GoMySelf, false);
    if (proxy->HasMyTeam()) {
        Show(m_BtnApply, false);
        Show(m_GoApplied, false);
        Show(m_GoMySelf, proxy->GetMyTeam()->ID == team->ID);
    }
}

void TeamPlatGroupItemRender::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_BtnApply = &screen_parts::Part<host::Button>(root, "m_BtnApply");
    m_TxtTeamTargetName = &screen_parts::Part<host::Text>(root, "m_TxtTeamTargetName");
    m_ImgCamp = &screen_parts::Part<host::Image>(root, "m_ImgCamp");
    m_TxtLevel = &screen_parts::Part<host::Text>(root, "m_TxtLevel");
    m_TxtName = &screen_parts::Part<host::Text>(root, "m_TxtName");
    m_GoApplied = &screen_parts::Part<host::Image>(root, "m_GoApplied");
    m_GoMySelf = &screen_parts::Part<host::Image>(root, "m_GoMySelf");
    m_Occs.Bind(root, "m_Occs", kBadges);
    BindSelect(*this, m_BtnApply);
}

void TeamPlatGroupItemRender::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<TeamSVO> group = GetData<TeamSVO>();
    TeamProxy* proxy = Team();
    if (!group || !proxy) return;
    m_TxtTeamTargetName->text = group->GetTargetName(true);
    DrawCaptain(*group, *m_TxtName, *m_TxtLevel, *m_ImgCamp, 0);
    m_Occs.SetDatas(group->Members);
    const bool applied = proxy->HasAppliedGroup(group->ID);
    Show(m_BtnApply, !applied);
    Show(m_GoApplied, applied);
    Show(m_GoMySelf, false);
    if (proxy->HasMyGroup()) {
        Show(m_BtnApply, false);
        Show(m_GoApplied, false);
        Show(m_GoMySelf, proxy->GetMyGroup()->ID == group->ID);
    }
}

void TeamNearItemRenderer::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    screen_parts::Part<host::Image>(root, "LvBg");
    m_TxtLv = &screen_parts::Part<host::Text>(root, "LvBg/m_TxtLv");
    m_TxtName = &screen_parts::Part<host::Text>(root, "m_TxtName");
    m_StateContainer = &screen_parts::Part<host::Image>(root, "m_StateContainer");
    m_BtnApply = &screen_parts::Part<host::Button>(root, "m_StateContainer/m_BtnApply");
    m_GoApplied = &screen_parts::Part<host::Image>(root, "m_StateContainer/m_GoApplied");
    m_OccLevel5.Bind(root, "m_OccLevel5", TeamOccBadges::kTeamBadges);
    m_ImgHead = &screen_parts::Part<host::Image>(root, "m_ImgHead");
    m_ImgCamp = &screen_parts::Part<host::Image>(root, "m_ImgCamp");
    BindSelect(*this, m_BtnApply);
}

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
    m_OccLevel5.SetDatas(team->Members);
    const bool applied = proxy->HasAppliedTeam(team->ID);
    Show(m_BtnApply, !applied);
    Show(m_GoApplied, applied);
    Show(m_StateContainer, !proxy->HasMyTeam());
}

void TeamNearPlayerRenderer::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_TxtName = &screen_parts::Part<host::Text>(root, "m_TxtName");
    m_BtnInvite = &screen_parts::Part<host::Button>(root, "m_BtnInvite");
    m_ImgCamp = &screen_parts::Part<host::Image>(root, "m_ImgCamp");
    screen_parts::Part<host::Image>(root, "LvBg");
    m_TxtLv = &screen_parts::Part<host::Text>(root, "LvBg/m_TxtLv");
    m_TxtMapName = &screen_parts::Part<host::Text>(root, "m_TxtMapName");
    m_ImgHead = &screen_parts::Part<host::Button>(root, "m_ImgHead");
    BindSelect(*this, m_BtnInvite);
    host::Handle<TeamNearPlayerRenderer> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(m_ImgHead), nullptr, [self] {
        TeamNearPlayerRenderer* cell = self.Get();
        const auto player = cell ? cell->GetData<TeamMemberSVO>() : nullptr;
        if (player) NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, player->RoleID);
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
    if (auto* head = m_ImgHead->GetGameObject().GetComponent<host::Image>())
        head->sprite = KitLite::GetHeadImgage(player->Clan, player->Gender).value_or(host::Sprite{});
    m_TxtMapName->text = player->GetSceneName();
    Show(m_BtnInvite, proxy->HasMyTeam());
}

void TeamPlatTreeItem::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_Btn = &screen_parts::Part<host::Button>(root, "m_Btn");
    m_TxtName = &screen_parts::Part<host::Text>(root, "m_TxtName");
    m_GoSelect = &screen_parts::Part<host::Image>(root, "m_GoSelect");
    m_GoExpand = &screen_parts::Part<host::Image>(root, "m_GoExpand");
    BindSelect(*this, m_Btn);
}

std::shared_ptr<ITeamTargetNode> TeamPlatTreeItem::Node() const { return GetData<ITeamTargetNode>(); }

void TeamPlatTreeItem::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<ITeamTargetNode> node = Node();
    if (!node) return;
    const auto* catalog = dynamic_cast<const TeamTargetCatalogVO*>(node.get());
    m_TxtName->text = catalog ? node->GetCatalogName() : node->GetTargetActiveName() + node->GetTagName();
    Show(m_GoSelect, node->GetIsSelect());
    Show(m_GoExpand, catalog && catalog->m_IsExpand);
}
