#include "features/friends/RegisterFriendsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Friends, gifts and mail.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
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
