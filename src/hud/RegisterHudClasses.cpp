#include "hud/RegisterHudClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "hud/MainCenterMediator.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "hud/skill/SkillAreaComponents.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Main HUD.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GameEnvironmentProxy", kModel},
    {"GameNoticeProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"LevelUpsMediator", kNone},
    {"MainHintAlertMediator", kNone},
    {"MainUIViewMediator", kNone},
    {"MainUIMiniMapViewMediator", kNone},
    {"MainUIRightTopEntrysViewMediator", kNone},
    {"MainUIRightBottomEntryViewMediator", kNone},
    {"MainUIRoleInforViewMediator", kNone},
    {"MainUIChatBarViewMediator", kNone},
    {"GameEnvironmenTimeMediator", kNone},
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
    catalog.AddMediator<MainUISkillAreaViewMediator>();
    RegisterSkillAreaComponents();
}
