/*
 * Passes a day cell's id to its callback on a tap, if the bag check allows it.
 */
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardBtn.h"

#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/util/Util_ZAD.h"

void Welfare_Panel_EveryDayAwardBtn::OnBound() {
    // id and itemGotoOnClick are read at the tap, so both may be set after binding.
    BindButton(qianDao, host::Handle<Welfare_Panel_EveryDayAwardBtn>(this),
               [](Welfare_Panel_EveryDayAwardBtn& cell) {
                   // A full bag tells the player itself.
                   if (Util_ZAD::canPutinBackpack() && cell.itemGotoOnClick) cell.itemGotoOnClick(cell.id);
               });
}
