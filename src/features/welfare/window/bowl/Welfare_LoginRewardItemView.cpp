/*
 * Draws one day of the treasure bowl into its box: the reward cell from the day's item string,
 * then the caption, take button and taken mark from its state. The day is copied into data first,
 * because the take button's handler in the mediator reads the id from there when it is clicked.
 */
#include "features/welfare/window/bowl/Welfare_LoginRewardItemView.h"

#include <string>
#include <vector>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/view/RowWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"

void Welfare_LoginRewardItemView::showView(const LoginRewardVO* day) {
    if (!day) return;
    Bind();
    data = *day;
    if (!day->itemStr.empty()) {
        // The string holds the item and the count with a bar between: "1001|5" gives item 1001 and
        // count 5. If either part is no integer, the cell is left as it was and a warning names
        // the row.
        const std::vector<std::string> fields = StringUtil::Split(day->itemStr, '|');
        const std::optional<std::int32_t> item =
            fields.empty() ? std::nullopt : screen_parts::Integer(fields[0]);
        const std::optional<std::int32_t> count =
            fields.size() > 1 ? screen_parts::Integer(fields[1]) : std::optional<std::int32_t>(0);
        if (item && count) {
            // The item cell draws the frame, the icon and the count, and opens the item's tip.
            RoleSeams::Instance().updateItemCellView(*itemCellView, *item, *count);
            if (host::GameObject* countText = itemCellView->FindChild("Count")) {
                if (auto* text = countText->GetComponent<host::Text>()) text->text = fields[1];
                countText->SetActive(true);
            }
        } else {
            host::Log::Warning("treasure bowl: the reward \"" + day->itemStr + "\" of row " +
                               std::to_string(day->id) + " is no item and count");
        }
    }
    txtState->text = day->des;
    const int state = day->getState();
    // State 1 shows the take button in place of the caption; state 3 shows the caption with the
    // taken mark; other states show the caption alone.
    SetShown(txtState, state != 1);
    SetShown(btnTake, state == 1);
    SetShown(taked, state == 3);
    if (state == 3) {
        const host::Material* gray = SceneObjectUtil::getUIGray();
        // Without a shared gray material a default one is used.
        const host::Material grey = gray ? *gray : host::Material{};
        if (auto* frame = itemCellView->GetComponent<host::Image>()) frame->material = grey;
        if (host::GameObject* icon = itemCellView->FindChild("ItemIcon"))
            if (auto* image = icon->GetComponent<host::Image>()) image->material = grey;
    }
}
