#include "features/welfare/RegisterWelfareClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/cards/FirstRechargeMediator_New.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardBuyMediator.h"
#include "features/welfare/cards/MonthCardMediator.h"
#include "features/welfare/cards/MonthCardMessage.h"
#include "features/welfare/cards/MonthCardProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Welfare and recharge.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"NewAreaProxy", kModel},
    {"WelfareContinuousProxy", kModel},
    {"Panel_RechargeProxy", kNone},
    {"Welfare_AwardFindProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"SevenRankMediator", kNone},
    {"SevenRankRewardMediator", kNone},
    {"NewAreaActivityMediator", kNone},
    {"ActivityFunctionalMediator", kNone},
    {"ActivityFundMediator", kNone},
    {"ActivityConsumeMediator", kNone},
    {"ActivityLuckMediator", kNone},
    {"Welfare_QuestionNaireMediator", kNone},
    {"Panel_RechargeMediator", kNone},
    {"WelfareMediator", kNone, "WelfareMediators"},
    {"Welfare_Panel_EveryDayAwarMediator", kNone},
    {"Welfare_sevenDay_Mediator", kNone},
    {"Welfare_Panel_LevelGiftMediator", kNone},
    {"Welfare_AwardFindMediator", kNone},
    {"Welfare_OnlineAwardMediator", kNone},
    {"Welfare_LevelFundMediator", kNone},
    {"Welfare_LoginRewardMediator", kNone},
    {"DailyCumulativeRechargeMediator", kModel},
    {"AccumulativeRechargeMediator", kModel},
    {"SingleOrderRechargeMediator", kModel},
    {"DailyRechargeMediator", kModel},
    {"TotalRechargeGoldMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterWelfareClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddProxy<Welfare_Panel_LevelGiftProxy>(ClassCatalog::Status::Placeholder);
    catalog.AddProxy<Welfare_Panel_EveryDayAwardProxy>(ClassCatalog::Status::Placeholder);
    catalog.AddDecoders(&Message::NewAreaMessage::RegisterDecoders);
    catalog.AddProxy<RechargeProxy>();
    catalog.AddDecoders(&Message::RechargeMessage::RegisterDecoders);
    catalog.AddProxy<WelfareProxy>(ClassCatalog::Status::Partial);
    // Month and week cards, first recharge.
    catalog.AddProxy<FirstRechargeProxy>();
    catalog.AddDecoders(&Message::FirstRechargeMessage::RegisterDecoders);
    catalog.AddProxy<MonthCardProxy>();
    catalog.AddDecoders(&Message::MonthCardMessage::RegisterDecoders);
    catalog.AddMediator<MonthCardBuyMediator>();
    catalog.AddMediator<MonthCardMediator>();
    catalog.AddMediator<FirstRechargeMediator_New>();
}
