#include "features/temperament/guides/tasks/screen/ChengZhangBtn.h"

#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

void ChengZhangBtn::HookClick() {
    host::Handle<ChengZhangBtn> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(btn), nullptr, [self] {
        if (self && self->itemGotoOnClick) self->itemGotoOnClick(self->id, self->taskId);
    });
}

void ChengZhangBtn::DropClick() {
    if (btn) PointerClickListener::Get(btn->GetGameObject()).onClick = nullptr;
}
