#include "features/guildwar/RegisterGuildWarClasses.h"

#include <memory>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/activity/ActivityNeighbours.h"
#include "features/guildwar/FactionBonfireMediator.h"
#include "features/guildwar/FactionBonfireProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild activities and guild wars.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GangTaskProxy", kModel},
    {"GangProfitProxy", kModel},
    {"GangLingZhuProxy", kNone},
    {"GuildBattlePreProxy", kModel, "GangProxyGuildBattlePreProxy"},
    {"CashCarrierProxy", kModel, "Proxy"},
};

const PlaceholderRow kMediators[] = {
    {"GangTaskMediator", kNone},
    {"GangProfitMediator", kNone},
    {"GangWarsInvitationMediator", kNone},
    {"GangWarsYuSaiMediator", kNone},
    {"GangWarsGongXianMediator", kNone},
    {"GangWarsBattleMediator", kNone},
    {"GangWarsResultMediator", kNone},
    {"GangWarsViewMediator", kNone},
    {"GangWarsFinalViewMediator", kNone},
    {"GangWarsFinalTimeViewMediator", kNone},
    {"GangWarsFinalResultViewMediator", kNone},
    {"GangWarsFinalMiniMapMediator", kNone},
    {"GangLingZhuMediator", kNone},
    {"GangBossResultMediator", kNone},
    {"InspireViewMediator", kNone},
    {"GangLingZhuTipsMediator", kNone},
    {"BossTipMediator", kNone},
    {"GangLingZhu_BoxMediator", kNone},
    {"GangLingzhu_planmedaitor", kNone},
    {"CashCarrierChooseMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterGuildWarClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    // The bonfire so far only leads into the guild territory, from the guild window and the hall.
    catalog.AddProxy<FactionBonfireProxy>(ClassCatalog::Status::Partial);
    catalog.AddMediator(
        FactionBonfireMediator::NAME, [] { return std::make_unique<FactionBonfireMediator>(); },
        ClassCatalog::Status::Partial, FactionBonfireMediator::kRegisteredName);
    ActivityNeighbours::Instance().sendToOpenBonFire = [] {
        if (FactionBonfireProxy* bonfire = FactionBonfireProxy::Current()) bonfire->SendToOpenBonFire();
    };
}
