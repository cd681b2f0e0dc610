#include "features/chat/RegisterChatClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Chat and broadcasts: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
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
