#include "features/marriage/RegisterMarriageClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationMessage.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Marriage.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"MarryProxy", kModel},
    {"MarryWeddingProxy", kModel},
    {"MarryConfirmProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"MarryMediator", kNone},
    {"MarryWeddingMediator", kNone},
    {"MarryConfirmMediator", kNone},
    {"MarryDemonstrationCandyMediator", kNone},
    {"MarryDemonstrationQueryMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterMarriageClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddProxy<MarryingProxy>();
    catalog.AddDecoders(&Message::MarryingMessage::RegisterDecoders);
    catalog.AddMediator<MarryingMediator>();
    catalog.AddProxy<MarryInvitationProxy>();
    catalog.AddDecoders(&Message::MarryInvitationMessage::RegisterDecoders);
    catalog.AddMediator<MarryInvitationMediator>();
}
