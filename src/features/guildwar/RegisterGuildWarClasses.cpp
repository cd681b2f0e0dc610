#include "features/guildwar/RegisterGuildWarClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild activities and guild wars: not built yet, so every class stands as a placeholder (see
// Placeholders.h). Row: class, data model or not, proxies its constructor looks up, registration name if not
// the class.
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
