#include "features/activity/RegisterActivityClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Activity hall: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"QOVActivityProxy", kModel},
    {"QOVActivityLivePointBoxProxy", kModel},
    {"QOVActivitypanelBossViewProxy", kModel, {"RoleInfoProxy"}},
    {"AssistProxy", kModel},
    {"ParkourProxy", kNone},
    {"TreasureBoxProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"QOVActivityUIMediator", kNone, {"QOVActivityLivePointBoxProxy", "CampProxy", "QOVActivityBattleProxy", "QOVActivityProxy", "QOVActivitypanelBossViewProxy"}},
    {"QOVActivitypanelBossViewMediator", kNone, {"QOVActivitypanelBossViewProxy"}},
    {"QOVActivityPanelAssistViewMediator", kNone},
    {"AssistRequestViewMediator", kNone},
    {"QOVActivityPanelActivityWeekViewMediator", kNone},
    {"QOVActivityPanelBoxAwardViewMediator", kNone},
    {"QOVActivityUIPanelActivityDetailsViewMediator", kNone},
    {"QOVActivityLivePointBoxMediator", kNone, {"QOVActivityLivePointBoxProxy"}},
    {"QOVActivityLivePointTipsMediator", kNone},
    {"QOVActivitySwapBoxLevel1Mediator", kNone},
    {"QOVActivitySwapBoxLevel2Mediator", kNone},
    {"QOVActivityPanelSelectBoxMediator", kNone},
    {"ParkourFinishViewMediator", kNone, {"ParkourProxy", "NewTaskProxy", "RoleInfoProxy"}},
    {"BoxPointTwoViewMediator", kNone},
    {"ActivityNotifyMediator", kNone, {"QOVActivityProxy"}},
    {"ActivityNotifyMessageMediator", kNone, {"QOVActivityProxy"}},
    {"RondomBoxMediator", kNone, {"ItemProxy"}},
    {"ActiveDegreeMediator", kNone, {"QOVActivityProxy", "QOVActivityLivePointBoxProxy"}},
    {"NewActivityMediator", kNone, {"QOVActivityProxy", "QOVActivityLivePointBoxProxy"}},
};

// clang-format on

}  // namespace

void RegisterActivityClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
