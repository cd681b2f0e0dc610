#include "login/RegisterLoginClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Login, accounts and store channels: not built yet, so every class stands as a placeholder (see
// Placeholders.h). Row: class, data model or not, proxies its constructor looks up, registration name if not
// the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"HttpRequestServerListProxy", kModel},
    {"GameServerProxy", kModel},
    {"UserProxy", kModel},
    {"PhoneInforProxy", kModel},
    {"LoadingProxy", kModel},
    {"NoticeProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"OpenMVMediator", kNone},
    {"RootLoginMediator", kNone},
    {"EnterGameMediator", kNone},
    {"ServerListMediator", kNone},
    {"UserLoginMediator", kNone},
    {"YSDKLoginMediator", kNone},
    {"CreateRoleViewMediator", kNone},
    {"SelectRoleViewMediator", kNone},
    {"LoadingSceneMediator", kNone, {"LoadingProxy"}},
    {"NoticeMediator", kNone},
    {"ChangeNameMediator", kNone, {}, "ChangeNameViewMediator"},
    {"LoginQueueMediator", kNone},
    {"PinchthefaceMediator", kModel, {"UserProxy"}},
};

constexpr std::string_view kCommands[] = {
    "RoleCreateOrDeleteCommond",
};

// clang-format on

}  // namespace

void RegisterLoginClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
