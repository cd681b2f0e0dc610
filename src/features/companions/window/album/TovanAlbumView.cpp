/*
 * Completes the album tab beyond its declared widgets with a head list, a model view and skill
 * cells. Each of these is made only while its member is still unset, so a repeated call adds no
 * duplicates.
 */
#include "features/companions/window/album/TovanAlbumView.h"

#include <string>

#include "features/companions/window/album/TovanHeadIcon.h"
#include "features/companions/window/album/TovanSkillInfo.h"
#include "host/scene/GameObject.h"
#include "role/modelview/RoleShowModelView.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void TovanAlbumView::BindParts() {
    DeclareWidgets();
    if (!tujian_headList)
        tujian_headList = &screen_parts::List(
            *this, "tujian_headList", {{90, 90}, {6, 6}, 4, TovanHeadIcon::kPath, TovanHeadIcon::kType});
    if (!tujian_tovanModelView) tujian_tovanModelView = &modelObject->GetOrAddComponent<RoleShowModelView>();
    if (tujian_SkillList.empty()) {
        // Cells from the layout come first, in child order, and the loop after this one tops them
        // up. With three children it adds skill3 to skill7.
        for (std::size_t i = 0; i < skillListObject->ChildCount(); ++i) {
            auto& cell = skillListObject->GetChild(i).GetOrAddComponent<TovanSkillInfo>();
            cell.Bind();
            tujian_SkillList.push_back(&cell);
        }
        while (tujian_SkillList.size() < kSkillCells) {
            host::GameObject& made =
                screen_parts::Object(*skillListObject, "skill" + std::to_string(tujian_SkillList.size()));
            auto& cell = made.GetOrAddComponent<TovanSkillInfo>();
            cell.Bind();
            tujian_SkillList.push_back(&cell);
        }
    }
}
