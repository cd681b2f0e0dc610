#include "features/guildwar/RegisterGuildWarClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild activities and guild wars.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GangTaskProxy", kModel},
    {"GangProfitProxy", kModel},
    {"FactionBonfireProxy", kModel},
    {"GangLingZhuProxy", kNone},
    {"GuildBattlePreProxy", kModel, {}, "GangProxyGuildBattlePreProxy"},
    {"CashCarrierProxy", kModel, {}, "Proxy"},
};

const PlaceholderRow kMediators[] = {
    {"GangTaskMediator", kNone},
    {"GangProfitMediator", kNone},
    {"FactionBonfireMediator", kNone, {}, "FactionBonfireProxy"},
    {"GangWarsInvitationMediator", kNone},
    {"GangWarsYuSaiMediator", kNone, {"GangProxyGuildBattlePreProxy"}},
    {"GangWarsGongXianMediator", kNone, {"GangProxyGuildBattlePreProxy"}},
    {"GangWarsBattleMediator", kNone, {"GangProxyGuildBattlePreProxy"}},
    {"GangWarsResultMediator", kNone, {"GangProxyGuildBattlePreProxy"}},
    {"GangWarsViewMediator", kNone, {"GangProxyGuildBattlePreProxy", "RoleInfoProxy"}},
    {"GangWarsFinalViewMediator", kNone, {"GangProxyGuildBattlePreProxy"}},
    {"GangWarsFinalTimeViewMediator", kNone, {"GangProxyGuildBattlePreProxy"}},
    {"GangWarsFinalResultViewMediator", kNone, {"GangProxyGuildBattlePreProxy", "RoleInfoProxy"}},
    {"GangWarsFinalMiniMapMediator", kNone, {"GangProxyGuildBattlePreProxy", "ReviveProxy"}},
    {"GangLingZhuMediator", kNone},
    {"GangBossResultMediator", kNone},
    {"InspireViewMediator", kNone},
    {"GangLingZhuTipsMediator", kNone},
    {"BossTipMediator", kNone},
    {"GangLingZhu_BoxMediator", kNone},
    {"GangLingzhu_planmedaitor", kNone},
    {"CashCarrierChooseMediator", kNone, {"ResourcePointProxy"}},
};

// clang-format on

}  // namespace

void RegisterGuildWarClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
