#include "hud/RegisterHudClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/chat/TextHref.h"
#include "features/quests/AnswerQuestMessage.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "hud/MainCenterMediator.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/MainUIViewSeams.h"
#include "hud/TouchAreaController.h"
#include "hud/alert/MainHintAlertMediator.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "hud/entries/EntrysStartup.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "hud/navigation/NavigationMediator.h"
#include "hud/navigation/NavigationView.h"
#include "hud/notice/GameNoticeProxy.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/roleinfo/MainUIRoleInforViewMediator.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "hud/skill/SkillAreaComponents.h"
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
};

const PlaceholderRow kMediators[] = {
    {"LevelUpsMediator", kNone},
    {"MainUIMiniMapViewMediator", kNone},
    {"GameEnvironmenTimeMediator", kNone},
    {"PlayerLevelUpMediator", kNone},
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
    MainUIRoleInforView::RegisterComponent();
    catalog.AddMediator<MainUIRoleInforViewMediator>();
    // The activity panels, the boss bar and the witness button come with the HUD's panels.
    catalog.AddMediator<MainUIViewMediator>(ClassCatalog::Status::Partial);
    catalog.AddMediator<MainUISkillAreaViewMediator>();
    RegisterSkillAreaComponents();
    catalog.AddProxy<GameNoticeProxy>();
    catalog.AddMediator<MainUIChatBarViewMediator>();
    RegisterChatBarComponents();
    UIViewLoader::RegisterView<NavigationView>("NavigationView");
    catalog.AddMediator<NavigationMediator>();
    catalog.AddMediator<MainHintAlertMediator>();
    catalog.AddMediator<MainUIRightTopEntrysViewMediator>();
    catalog.AddMediator<MainUIRightBottomEntryViewMediator>();
    RegisterEntrysComponents();
}

void RegisterChatBarComponents() {
    host::Template::RegisterComponent("MainUIChatBarView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.GetOrAddComponent<MainUIChatBarView>();
                                      });
    MainUIViewSeams::setChatBGWhileInActive = [](host::GameObject& centerBottom) {
        if (auto* bar = centerBottom.GetComponent<MainUIChatBarView>()) bar->setChatBGWhileInActive();
    };
    Message::AnswerQuestMessage::onQuestion = [](const std::array<std::string, 5>& texts, double gameTime) {
        if (GameNoticeProxy* notices = GameNoticeProxy::Current()) notices->OnAnswerQuestion(texts, gameTime);
    };
}
