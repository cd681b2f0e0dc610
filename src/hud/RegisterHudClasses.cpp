#include "hud/RegisterHudClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "hud/MainCenterMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Main HUD: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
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
    catalog.AddMediator<MainCenterMediator>("MainCenterMediator", ClassCatalog::Status::Placeholder);
}
