#include "features/friends/RegisterFriendsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/friends/SendGiftsProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Friends, gifts and mail.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"FriendFunctionProxy", kModel},
    {"MailFunctionProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"SocialConnectionsMediator", kNone},
    {"MailMediator", kNone},
    {"FriendFunctionMediator", kModel},
    {"MailFunctionMediator", kNone},
    {"SendGiftsMediator", kNone},
    {"FriendWishViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterFriendsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    // Only the gift request.
    catalog.AddProxy<SendGiftsProxy>(ClassCatalog::Status::Partial);
    SendGiftsProxy::InstallForRole();
    AddPlaceholderMediators(catalog, kMediators);
}
