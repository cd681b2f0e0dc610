/*
 * Fills one row of skills: the label shows needLv, which the caller must set first, and the cells
 * are built once, each registered in the page's shared list.
 */
#include "features/skills/window/genre/SkillGridItemView.h"

#include <string>

#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/genre/LvSkillGridItemView.h"
#include "features/skills/window/genre/SkillGenreView.h"
#include "host/scene/GameObject.h"

void SkillGridItemView::UpdateView(const std::vector<SchoolSkillPo>& group) {
    DeclareWidgets();
    rows = group;
    lv->text = std::to_string(needLv);
    host::GameObject& grid = gridLayoutGroup->GetGameObject();
    // Existing cells are kept, so a repeat call renews rows and label without calling UpdateView
    // on the cells.
    if (grid.ChildCount() > 0) return;
    for (std::size_t i = 0; i < group.size(); ++i) {
        host::GameObject& object = InstantiateSkillTemplate(LvSkillGridItemView::kTemplate, grid);
        LvSkillGridItemView& cell = object.GetOrAddComponent<LvSkillGridItemView>();
        SkillGenreView::lvSkillGridItemViewList.emplace_back(&cell);
        cell.UpdateView(group[i]);
        object.SetName(std::to_string(i));
    }
}
