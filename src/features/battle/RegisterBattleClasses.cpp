#include "features/battle/RegisterBattleClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Battle activities and camps.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"CampPVPProxy", kModel},
    {"QOVActivityBattleProxy", kModel},
    {"ActivityHundredProxy", kModel},
    {"CampProxy", kModel},
    {"CompeteProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"FirstPvpMediator", kNone, {}, "Mediator"},
    {"QOVActivityPanelCampViewMediator", kNone},
    {"QOVActivityPanelBattleTaskMediator", kNone, {"QOVActivityBattleProxy", "RoleInfoProxy"}},
    {"QOVActivityPanelBattleViewMediator", kNone, {"QOVActivityBattleProxy", "RoleInfoProxy"}},
    {"QOVActivityPanelBattleViewGradingMediator", kNone},
    {"QOVActivityPanelBattleMatchingMediator", kNone, {"QOVActivityBattleProxy", "RoleInfoProxy"}},
    {"QOVActivityPanelBattleAccountViewMediator", kNone, {"QOVActivityBattleProxy", "RoleInfoProxy", "GangProxyGuildBattlePreProxy"}},
    {"MainCampFightResultMediator", kNone, {"GangProxyGuildBattlePreProxy", "RoleInfoProxy"}},
    {"ActivityHundredCampInfoMediator", kNone},
    {"ActivityHundredJoinCampMediator", kNone},
    {"ActivityHundredRaidMatchMediator", kNone},
    {"ActivityHundredRankInfoMediator", kNone},
    {"ActivityHundredResultInfoMediator", kNone},
    {"ActivityHundredWaveInfoMediator", kNone},
    {"ActivityHundredMonsterInfoMediator", kNone},
    {"CampPVPMediator", kNone},
    {"PeachRobberyMediator", kNone, {"QOVActivityBattleProxy"}},
    {"ChangeCampMediator", kNone},
    {"GradeShowMediator", kNone},
    {"CampFightInfoMediator", kNone},
    {"CompeteStartMediator", kNone, {"CompeteProxy"}},
    {"CompeteInviteMediator", kNone, {"CompeteProxy"}},
    {"CompeteResultMediator", kNone, {"CompeteProxy"}},
};

// clang-format on

}  // namespace

void RegisterBattleClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
