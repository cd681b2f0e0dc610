#include "features/temperament/guides/tasks/screen/StrongItem.h"

#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

void StrongItem::OnBound() {
    host::Handle<StrongItem> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(Button_GO), nullptr, [self] {
        if (self && self->goOnClick) self->goOnClick(self->id);
    });
    PointerClickListener::Bind(host::Handle<host::Button>(Button_LingQu), nullptr, [self] {
        if (self && self->lingquOnClick) self->lingquOnClick(self->TaskID);
    });
}
