#include "features/battle/RegisterBattleClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/battle/compete/CompeteProxy.h"
#include "settings/personal/PersonageNeighbours.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Battle activities and camps.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"CampPVPProxy", kModel},
    {"QOVActivityBattleProxy", kModel},
    {"ActivityHundredProxy", kModel},
    {"CampProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"FirstPvpMediator", kNone, "Mediator"},
    {"QOVActivityPanelCampViewMediator", kNone},
    {"QOVActivityPanelBattleTaskMediator", kNone},
    {"QOVActivityPanelBattleViewMediator", kNone},
    {"QOVActivityPanelBattleViewGradingMediator", kNone},
    {"QOVActivityPanelBattleMatchingMediator", kNone},
    {"QOVActivityPanelBattleAccountViewMediator", kNone},
    {"MainCampFightResultMediator", kNone},
    {"ActivityHundredCampInfoMediator", kNone},
    {"ActivityHundredJoinCampMediator", kNone},
    {"ActivityHundredRaidMatchMediator", kNone},
    {"ActivityHundredRankInfoMediator", kNone},
    {"ActivityHundredResultInfoMediator", kNone},
    {"ActivityHundredWaveInfoMediator", kNone},
    {"ActivityHundredMonsterInfoMediator", kNone},
    {"CampPVPMediator", kNone},
    {"PeachRobberyMediator", kNone},
    {"ChangeCampMediator", kNone},
    {"GradeShowMediator", kNone},
    {"CampFightInfoMediator", kNone},
    {"CompeteStartMediator", kNone},
    {"CompeteInviteMediator", kNone},
    {"CompeteResultMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterBattleClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    catalog.AddProxy<CompeteProxy>(ClassCatalog::Status::Partial);
    catalog.AddDecoders(&CompeteProxy::RegisterDecoders);
    PersonageNeighbours::Instance().requestCompeteSetState = [](std::int32_t state) {
        CompeteProxy::requestCompeteSetState(static_cast<CompeteState>(state));
    };
    AddPlaceholderMediators(catalog, kMediators);
}
