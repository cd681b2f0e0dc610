#include "hud/entries/EntrysStartup.h"

#include "core/data/StaticDataManager.h"
#include "host/scene/GameObject.h"
#include "hud/HudViews.h"
#include "hud/alert/MainHintAlert.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "settings/novice/NoviceProxy.h"

void RegisterEntrysComponents() {
    MainUIRightTopEntrysView::RegisterComponent();
    MainUIRightBottomEntrysView::RegisterComponent();
    RegisterHudViews();
    // The novice guide sits below the HUD: its answers are read from its model and table here.
    EntrysSeams::Instance().noviceCheckIsDone = [](std::int32_t trigger) {
        NoviceProxy* novice = NoviceProxy::Current();
        return !novice || novice->CheckIsDone(trigger);
    };
    EntrysSeams::Instance().newbieRow =
        [](std::int32_t row) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
        const NewbiePo* po = StaticDataManager::Instance().GetStaticData<NewbiePo>(row);
        if (!po) return std::nullopt;
        return std::pair{po->step_parameter, po->triggering};
    };
}
