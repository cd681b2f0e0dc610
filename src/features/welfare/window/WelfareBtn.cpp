/*
 * Wires the button so that a click passes the id held at that moment to itemGotoOnClick, if set.
 */
#include "features/welfare/window/WelfareBtn.h"

#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void WelfareBtn::OnBound() {
    BindButton(Btn, host::Handle<WelfareBtn>(this), [](WelfareBtn& cell) {
        if (cell.itemGotoOnClick) cell.itemGotoOnClick(cell.id);
    });
}
