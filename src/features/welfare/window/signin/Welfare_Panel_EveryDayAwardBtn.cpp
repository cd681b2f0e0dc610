#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardBtn.h"

#include "host/widgets/Selectable.h"
#include "ui/util/Util_ZAD.h"

void Welfare_Panel_EveryDayAwardBtn::OnBound() {
    qianDao->onClick.RemoveAllListeners();
    qianDao->onClick.AddListener([this] {
        // A full bag tells the player itself.
        if (Util_ZAD::canPutinBackpack() && itemGotoOnClick) itemGotoOnClick(id);
    });
}
