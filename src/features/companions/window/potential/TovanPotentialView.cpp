#include "features/companions/window/potential/TovanPotentialView.h"

#include <string>

#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/ScreenParts.h"

namespace {

constexpr float kSlotStep = 120.0F;
constexpr float kSlotRowY = 260.0F;

}  // namespace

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
            // Made slots stand in a row above the study cell, each where a tap reaches it alone.
            made.GetOrAddComponent<host::RectTransform>().SetAnchoredPosition(
                {kSlotStep * (static_cast<float>(skillInfoList.size()) - 2.0F), kSlotRowY});
            auto& slot = made.GetOrAddComponent<TovanSkillItem>();
            slot.Bind();
            // Without art to keep in order, the slot's tap target lies over its icon.
            if (slot.chooseSkill) slot.chooseSkill->GetGameObject().SetAsLastSibling();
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
