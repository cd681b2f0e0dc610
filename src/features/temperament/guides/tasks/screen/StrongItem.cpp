/*
 * Binds a row's two buttons to handlers that read the callback and id at tap time, so the row may
 * be filled after binding.
 */
#include "features/temperament/guides/tasks/screen/StrongItem.h"

#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void StrongItem::OnBound() {
    host::Handle<StrongItem> self(this);
    BindClick(Button_GO, self, [](StrongItem& shown) {
        if (shown.goOnClick) shown.goOnClick(shown.id);
    });
    BindClick(Button_LingQu, self, [](StrongItem& shown) {
        if (shown.lingquOnClick) shown.lingquOnClick(shown.TaskID);
    });
}
