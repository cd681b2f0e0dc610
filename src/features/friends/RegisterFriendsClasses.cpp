#include "features/friends/RegisterFriendsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Friends, gifts and mail: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"FriendFunctionProxy", kModel},
    {"MailFunctionProxy", kModel},
    {"SendGiftsProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"SocialConnectionsMediator", kNone},
    {"MailMediator", kNone},
    {"FriendFunctionMediator", kModel},
    {"MailFunctionMediator", kNone},
    {"SendGiftsMediator", kNone},
    {"FriendWishViewMediator", kNone, {"FriendFunctionProxy"}},
};

// clang-format on

}  // namespace

void RegisterFriendsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
