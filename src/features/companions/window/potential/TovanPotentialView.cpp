#include "features/companions/window/potential/TovanPotentialView.h"

#include <string>

#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"

void TovanPotentialView::BindParts() {
    DeclareWidgets();
    if (!tovanHeadItem) {
        tovanHeadItem = &headObject->GetOrAddComponent<TovanHeadItem>();
        tovanHeadItem->Bind();
    }
    if (skillInfoList.empty()) {
        for (std::size_t i = 0; i < skillInfoListObject->ChildCount(); ++i) {
            auto& slot = skillInfoListObject->GetChild(i).GetOrAddComponent<TovanSkillItem>();
            slot.Bind();
            skillInfoList.push_back(&slot);
        }
        while (skillInfoList.size() < kSlots) {
            host::GameObject& made =
                screen_parts::Object(*skillInfoListObject, "slot" + std::to_string(skillInfoList.size()));
            auto& slot = made.GetOrAddComponent<TovanSkillItem>();
            slot.Bind();
            skillInfoList.push_back(&slot);
        }
    }
    if (!costItem) costItem = ItemCellView::Create({}, costItemParent);
    if (!study_skillItem) {
        study_skillItem = &studySkillObject->GetOrAddComponent<TovanSkillItem>();
        study_skillItem->Bind();
    }
    // The template stays bare: each grid copy gets its own cell.
    skillCell->SetActive(false);
}
