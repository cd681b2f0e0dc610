#include "features/activity/RegisterActivityClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Activity hall.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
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
