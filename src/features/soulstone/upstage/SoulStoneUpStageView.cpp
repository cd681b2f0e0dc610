/*
 * Resolves the popup's widgets in order: the declared ones, those with numbered paths, then the
 * components that are added when the scene lacks them. Last, it hides the templates and panels
 * that must not show at first.
 */
#include "features/soulstone/upstage/SoulStoneUpStageView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"

void SoulStoneUpStageView::BindParts() {
    DeclareWidgets();
    // SoulIndiaBtn is filled after the arrays, so a repeated call stops here and neither adds
    // components nor hides an open panel.
    if (SoulIndiaBtn) return;
    const std::string list = "Bg/LeftScrollView/Viewport/Content/";
    for (std::size_t r = 0; r < kRanks; ++r) {
        const std::string header = list + "LevelBtn" + std::to_string(r + 1);
        RankBtn[r] = &DeclareWidget<host::Button>(header);
        ArrowList[r] = &PartObject(GetGameObject(), header + "/Arrow");
    }
    for (std::size_t s = 0; s < StarList.size(); ++s) {
        const std::string star = "Bg/Stars/Star" + std::to_string(s + 1);
        // The star itself serves as the background, and its "Light" child is switched by stage.
        StarList2[s] = &PartObject(GetGameObject(), star);
        StarList[s] = &PartObject(GetGameObject(), star + "/Light");
    }
    for (std::size_t i = 0; i < kParts; ++i) {
        const std::string slot = "Bg/group/Commponent" + std::to_string(i + 1);
        Part& part = CommponentList[i];
        part.root = &PartObject(GetGameObject(), slot);
        // The name is the slot's first child and the points its second, whatever their names.
        host::Text* name =
            part.root->ChildCount() > 0 ? part.root->GetChild(0).GetComponent<host::Text>() : nullptr;
        // A slot whose first child has no text falls back to a path by name, such as
        // "Bg/group/Commponent1/Name".
        part.name = name ? name : &DeclareWidget<host::Text>(slot + "/Name");
        host::Text* points =
            part.root->ChildCount() > 1 ? part.root->GetChild(1).GetComponent<host::Text>() : nullptr;
        part.points = points ? points : &DeclareWidget<host::Text>(slot + "/Points");
    }
    group = groupObject->GetComponent<host::GridLayoutGroup>();
    if (!group) group = &groupObject->AddComponent<host::GridLayoutGroup>();
    SoulIndiaBtn = SoulIndiaObject->GetComponent<::ItemCellView>();
    if (!SoulIndiaBtn) SoulIndiaBtn = ::ItemCellView::Create({}, SoulIndiaObject);
    // Without the cell template a bare cell still draws and answers a tap.
    if (!SoulIndiaBtn) SoulIndiaBtn = &SoulIndiaObject->AddComponent<::ItemCellView>();
    TipsRect = &TipsRectObject->GetOrAddComponent<host::RectTransform>();
    // The first two are templates that the mediator clones; it sets the active state of the copies
    // itself.
    SuitCommponentBtn->SetActive(false);
    SoulIndivOperationItem->SetActive(false);
    SoulIndivListView->SetActive(false);
    InfoView->SetActive(false);
}
