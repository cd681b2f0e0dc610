#include "hud/RegisterHudClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "hud/MainCenterMediator.h"
#include "hud/MainUIView.h"
#include "hud/TouchAreaController.h"
#include "ui/view/UIViewLoader.h"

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
    {"MainUISkillAreaViewMediator", kNone},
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

void RegisterHudScreenComponents() {
    UIViewLoader::RegisterView<MainUIView>("MainUIView");
    host::Template::RegisterComponent("TouchAreaController",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.GetOrAddComponent<TouchAreaController>();
                                      });
}

void RegisterHudClasses(ClassCatalog& catalog) {
    RegisterHudScreenComponents();
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<MainCenterMediator>(ClassCatalog::Status::Placeholder);
}
