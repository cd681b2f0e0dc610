/*
 * Sets and clears a tab's tap handler, which reads id, taskId and the callback at tap time, so
 * they may be filled in after hooking.
 */
#include "features/temperament/guides/tasks/screen/ChengZhangBtn.h"

#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"

void ChengZhangBtn::HookClick() {
    host::Handle<ChengZhangBtn> self(this);
    BindClick(btn, self, [](ChengZhangBtn& shown) {
        if (shown.itemGotoOnClick) shown.itemGotoOnClick(shown.id, shown.taskId);
    });
}

void ChengZhangBtn::DropClick() {
    if (btn) PointerClickListener::Get(btn->GetGameObject()).onClick = nullptr;
}
