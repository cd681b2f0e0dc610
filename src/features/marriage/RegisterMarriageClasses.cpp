#include "features/marriage/RegisterMarriageClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Marriage: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"MarryProxy", kModel},
    {"MarryWeddingProxy", kModel},
    {"MarryConfirmProxy", kModel},
    {"MarryingProxy", kModel},
    {"MarryInvitationProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"MarryMediator", kNone},
    {"MarryWeddingMediator", kNone},
    {"MarryConfirmMediator", kNone, {"MarryConfirmProxy", "ResourcePointProxy", "TeamProxy", "RoleInfoProxy", "MarryProxy", "ChatProxy", "MarryingProxy", "GangProxy"}},
    {"MarryingMediator", kNone},
    {"MarryInvitationMediator", kNone},
    {"MarryDemonstrationCandyMediator", kNone, {"MarryWeddingProxy"}},
    {"MarryDemonstrationQueryMediator", kNone, {"MarryWeddingProxy"}},
};

// clang-format on

}  // namespace

void RegisterMarriageClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
