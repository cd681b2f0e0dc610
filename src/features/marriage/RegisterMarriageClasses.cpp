#include "features/marriage/RegisterMarriageClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/friends/FriendsSeams.h"
#include "features/marriage/MarryLine.h"
#include "features/marriage/MarryMessage.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/confirm/MarryConfirmMessage.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationMessage.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "features/quests/NpcMenuSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Marriage.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"MarryWeddingProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"MarryMediator", kNone},
    {"MarryWeddingMediator", kNone},
    {"MarryConfirmMediator", kNone},
    {"MarryDemonstrationCandyMediator", kNone},
    {"MarryDemonstrationQueryMediator", kNone},
};

// clang-format on

// The friend list treats the spouse apart; the couple-task NPC's menu opens the couple task.
void InstallMarriageSeams() {
    FriendsSeams::Instance().CheckIsLover = [](std::int64_t roleId) {
        const MarryProxy* marry = MarryProxy::Current();
        return marry && marry->CheckIsLover(roleId);
    };
    NpcMenuSeams::Instance().openMarryTask = [] {
        if (MarryProxy* marry = MarryProxy::Current()) marry->SendToOpenMarryTask();
    };
}

}  // namespace

void RegisterMarriageClasses(ClassCatalog& catalog) {
    catalog.AddProxy<MarryProxy>();
    catalog.AddProxy<MarryConfirmProxy>();
    catalog.AddDecoders(&Message::MarryMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::MarryConfirmMessage::RegisterDecoders);
    host::Template::RegisterComponent(MarryLine::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<MarryLine>();
    });
    InstallMarriageSeams();
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddProxy<MarryingProxy>();
    catalog.AddDecoders(&Message::MarryingMessage::RegisterDecoders);
    catalog.AddMediator<MarryingMediator>();
    catalog.AddProxy<MarryInvitationProxy>();
    catalog.AddDecoders(&Message::MarryInvitationMessage::RegisterDecoders);
    catalog.AddMediator<MarryInvitationMediator>();
}
