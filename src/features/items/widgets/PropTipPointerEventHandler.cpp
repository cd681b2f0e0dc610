/*
 * Pressing the object hides the item tip, if one is active.
 */
#include "features/items/widgets/PropTipPointerEventHandler.h"

#include "features/items/widgets/PropTip.h"

void PropTipPointerEventHandler::OnPointerDown(host::PointerEventData&) {
    if (PropTip::IsActivated()) PropTip::Hide();
}
