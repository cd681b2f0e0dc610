#include "features/chat/RegisterChatClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Chat and broadcasts.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"BulletWordsProxy", kModel},
    {"ChatProxy", kModel},
    {"ChatMsgProxy", kModel},
    {"RedEnvelopeProxy", kModel},
    {"MarqueeProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"ChatMediator", kNone, {"ChatProxy", "ResourcePointProxy", "GangProxy"}},
    {"ChatVoiceMediator", kNone, {"ChatProxy"}},
    {"ChatExtendedMediator", kNone},
    {"ChatHornMediator", kNone},
    {"ChatSettingViewUIMediator", kNone},
    {"RedEnvelopeMediator", kNone, {"RedEnvelopeProxy"}},
    {"RedEnvelopeDetailMediator", kNone, {"RedEnvelopeProxy"}},
    {"RedEnvelopeSendMediator", kNone, {"RedEnvelopeProxy"}},
    {"RedEnvelopeTakeMediator", kNone, {"RedEnvelopeProxy"}},
    {"RedEnvelopeEndMediator", kNone, {"RedEnvelopeProxy"}},
    {"RedEnvelopeBroadcastMediator", kNone, {"RedEnvelopeProxy"}},
    {"BulletWordsMediator", kNone},
    {"ChatOnScreenMediator", kNone},
    {"HornMediator", kNone},
    {"SystemBroadcastViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterChatClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
