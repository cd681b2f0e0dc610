/*
 * Binds the devour tab's declared widgets and completes the layout, creating the skill cells and
 * texts it lacks. The results are kept in the view's fields for its mediator to draw into.
 */
#include "features/companions/window/devour/TovanDevourView.h"

#include <string>

#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/devour/TovanHeadCell.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void TovanDevourView::BindParts() {
    DeclareWidgets();
    // The list doubles as the mark of a finished binding: a second pass would push the same cells
    // and texts into the vectors again.
    if (candidateScrollList) return;
    tovanHeadItem = &headObject->GetOrAddComponent<TovanHeadItem>();
    tovanHeadItem->Bind();
    candidateScrollList =
        &screen_parts::List(GetGameObject(), "Content/candidateScrollList",
                            {{90, 90}, {6, 6}, 4, TovanHeadCell::kPath, TovanHeadCell::kType});
    candidateScrollList->InitRendererList(nullptr, nullptr);
    // Only the shortfall is made: a layout with two children gets numbers 2 and 3, one with six
    // keeps all six.
    for (std::size_t i = SkillInfoList->ChildCount(); i < kSkillSlots; ++i)
        host::GameObject::Create("TovanSkillItem" + std::to_string(i), SkillInfoList);
    for (std::size_t i = 0; i < SkillInfoList->ChildCount(); ++i) {
        TovanSkillItem& cell = SkillInfoList->GetChild(i).GetOrAddComponent<TovanSkillItem>();
        cell.Bind();
        skillCells.push_back(&cell);
        // Texts are added until index i exists, which keeps skillTexts as long as skillCells.
        while (SkillText->ChildCount() <= i) {
            host::GameObject& made =
                host::GameObject::Create("Text" + std::to_string(SkillText->ChildCount()), SkillText);
            made.AddComponent<host::Text>();
        }
        skillTexts.push_back(&SkillText->GetChild(i).GetOrAddComponent<host::Text>());
    }
}
