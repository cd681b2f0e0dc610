#include "hud/RegisterHudClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "hud/MainCenterMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Main HUD.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GameEnvironmentProxy", kModel},
    {"GameNoticeProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"LevelUpsMediator", kNone},
    {"MainHintAlertMediator", kNone},
    {"MainUIViewMediator", kNone, {"ChatProxy", "QOVActivityBattleProxy", "GangProxyGuildBattlePreProxy", "QOVActivityProxy", "RoleInfoProxy", "DragonProxy", "TeamProxy", "SystemOpenProxy", "ParkourProxy", "MainDungeonProxy", "BotProxy", "MarryWeddingProxy"}},
    {"MainUIMiniMapViewMediator", kNone, {"EndlessCorridorProxy", "MarryWeddingProxy", "RoleInfoProxy"}},
    {"MainUISkillAreaViewMediator", kNone, {"BotProxy", "MarryWeddingProxy", "SystemOpenProxy"}},
    {"MainUIRightTopEntrysViewMediator", kNone, {"MarryWeddingProxy"}},
    {"MainUIRightBottomEntryViewMediator", kNone, {"RoleInfoProxy", "GangProxy", "SystemOpenProxy", "ItemProxy", "MarryWeddingProxy"}},
    {"MainUIRoleInforViewMediator", kNone, {"PhoneInforProxy", "TovanProxy", "RoleInfoProxy", "MarryWeddingProxy", "SystemOpenProxy"}},
    {"MainUIChatBarViewMediator", kNone, {"ChatProxy", "QOVActivityProxy", "MarryWeddingProxy"}},
    {"GameEnvironmenTimeMediator", kNone, {"GameEnvironmentProxy"}},
    {"PlayerLevelUpMediator", kNone},
    {"NavigationMediator", kModel},
    {"BattlePowerChangeViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterHudClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<MainCenterMediator>(ClassCatalog::Status::Placeholder);
}
