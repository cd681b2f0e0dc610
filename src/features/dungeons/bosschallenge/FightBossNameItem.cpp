/*
 * Draws one boss in the window's list and reports clicks on it. The cell keeps no selection of its
 * own: a click goes to OnSelectHandler, and the entry's Select flag decides the tab at the next
 * OnRenderer.
 */
#include "features/dungeons/bosschallenge/FightBossNameItem.h"

#include <string>

#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "features/dungeons/bosschallenge/FightBossNameItemData.h"
#include "features/dungeons/bosschallenge/FightBossText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void FightBossNameItem::OnBound() {
    BindClick(btn_click, host::Handle<FightBossNameItem>(this), [](FightBossNameItem& cell) {
        // Calling an empty handler would throw if it is a std::function, hence the check.
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void FightBossNameItem::OnRenderer() {
    // Start binds too, but drawing must not depend on Start having run first.
    Bind();
    const auto entry = GetData<FightBossNameItemData>();
    if (!entry || !entry->Po) return;
    txt_name->text = entry->Po->name;
    txt_level->SetMarkup(host::Markup::Own(std::to_string(entry->Po->needLv) + FightBossText::Text("level")));
    img_head->sprite = screen_parts::Sprite("NpcHeadIcon_ui", entry->Po->showHead);
    // Follows the sprite change, since the native size is that of the current sprite.
    img_head->SetNativeSize();
    img_bg->sprite = screen_parts::Sprite(
        "fightboss_ui", entry->Select ? "img_tab_level3_selected" : "img_tab_level3_unselected");
}
