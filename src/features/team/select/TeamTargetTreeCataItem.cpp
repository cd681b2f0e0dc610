/*
 * Draws one node of the target tree, either a catalog or a target. OnRenderer tells the two apart
 * by GetID, sets name, width, arrow and state mark for that kind, then the selection sprite and
 * the lock for both. Each branch also sets or hides what the other one uses, so a cell can be
 * bound to a node of the other kind.
 */
#include "features/team/select/TeamTargetTreeCataItem.h"

#include <glm/vec3.hpp>

#include "core/records/TeamPo.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/targets/ITeamTargetNode.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "features/team/targets/TeamTargetVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void TeamTargetTreeCataItem::OnBound() {
    BindClick(m_BtnRow, host::Handle<TeamTargetTreeCataItem>(this), [](TeamTargetTreeCataItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TeamTargetTreeCataItem::OnRenderer() {
    Bind();
    // Looked up at the first draw and kept; while it is null, each draw tries again.
    if (!teamproxy) teamproxy = TeamProxy::Current();
    const auto node = GetData<ITeamTargetNode>();
    if (!node) return;
    auto* background = m_GoBg->GetComponent<host::RectTransform>();
    // This test must precede GetTagName and GetTargetActiveName, which throw on a catalog.
    if (node->GetID() == TeamTargetCatalogVO::kCatalogID) {
        const auto* catalog = dynamic_cast<const TeamTargetCatalogVO*>(node.get());
        // A list that was set but is empty still shows the arrow; only children never set, or
        // stored as another type, hide it.
        const bool hasChildren = catalog && catalog->GetChildren<TeamTargetCatalogVO::Child>() != nullptr;
        m_ImgArrow->GetGameObject().SetActive(hasChildren);
        const bool expanded = catalog && catalog->m_IsExpand;
        // A negative y scale turns the arrow upside down while the catalog is collapsed.
        m_ImgArrow->GetTransform().SetLocalScale(expanded ? glm::vec3(1, 1, 1) : glm::vec3(1, -1, 1));
        m_TxtName->fontSize = 22;
        m_TxtName->text = node->GetCatalogName();
        if (background) background->SetSizeDelta({220, 49});
        m_ImgState->GetGameObject().SetActive(false);
    } else {
        m_ImgArrow->GetGameObject().SetActive(false);
        m_TxtName->fontSize = 18;
        const std::string tag = node->GetTagName();
        m_TxtName->text = node->GetTargetActiveName() + (tag.empty() ? std::string() : "【" + tag + "】");
        if (background) background->SetSizeDelta({190, 49});
        const auto* target = dynamic_cast<const TeamTargetVO*>(node.get());
        bool current = false;
        // Without a proxy, or for a target without a row, the mark stays off.
        if (teamproxy && target && target->PO) {
            if (target->PO->PlatformType == 1)
                current = teamproxy->HasMyTeam() && teamproxy->GetFilterAllTeamSelectVO() &&
                          node->GetID() == teamproxy->GetFilterAllTeamSelectVO()->TargetID;
            else
                current = teamproxy->HasMyGroup() && node->GetID() == teamproxy->GetMyGroup()->TargetID;
        }
        m_ImgState->GetGameObject().SetActive(current);
    }
    m_ImgBg->sprite = screen_parts::Sprite(
        "team_ui", node->GetIsSelect() ? "img_tab_level3_selected" : "img_tab_level3_unselected");
    // GetEnable is constantly true for a catalog, so the lock appears only on targets, when the
    // player's level is outside their show range.
    m_GoLock->SetActive(!node->GetEnable());
}
