#include "hud/RegisterHudClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/chat/TextHref.h"
#include "features/quests/AnswerQuestMessage.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "hud/MainCenterMediator.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "hud/notice/GameNoticeProxy.h"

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
    {"MainHintAlertMediator", kNone},
    {"MainUIViewMediator", kNone},
    {"MainUIMiniMapViewMediator", kNone},
    {"MainUISkillAreaViewMediator", kNone},
    {"MainUIRightTopEntrysViewMediator", kNone},
    {"MainUIRightBottomEntryViewMediator", kNone},
    {"MainUIRoleInforViewMediator", kNone},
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
    catalog.AddProxy<GameNoticeProxy>();
    catalog.AddMediator<MainUIChatBarViewMediator>();
    RegisterChatBarComponents();
}

void RegisterChatBarComponents() {
    host::Template::RegisterComponent("MainUIChatBarView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.GetOrAddComponent<MainUIChatBarView>();
                                      });
    Message::AnswerQuestMessage::onQuestion = [](const std::array<std::string, 5>& texts, double gameTime) {
        if (GameNoticeProxy* notices = GameNoticeProxy::Current()) notices->OnAnswerQuestion(texts, gameTime);
    };
}
