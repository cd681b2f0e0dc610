#include "login/RegisterLoginClasses.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "login/channels/SDKInterface.h"
#include "core/facade/PlaceholderRow.h"
#include "login/GameServerProxy.h"
#include "login/HttpRequestServerListProxy.h"
#include "login/LoadingProxy.h"
#include "login/LoadingSceneMediator.h"
#include "login/UserMessage.h"
#include "login/UserProxy.h"
#include "login/channels/TalkingDataUtil.h"
#include "role/RoleNeighbours.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Login, accounts and store channels.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"PhoneInforProxy", kModel},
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
    {"NoticeMediator", kNone},
    {"ChangeNameMediator", kNone, "ChangeNameViewMediator"},
    {"LoginQueueMediator", kNone},
    {"PinchthefaceMediator", kModel},
};

constexpr std::string_view kCommands[] = {
    "RoleCreateOrDeleteCommond",
};

// clang-format on

}  // namespace

void RegisterLoginClasses(ClassCatalog& catalog) {
    SDKInterface::BindRechargeChannel();
    catalog.AddProxy<HttpRequestServerListProxy>();
    AddPlaceholderProxies(catalog, kProxies);
    catalog.AddProxy<GameServerProxy>();
    catalog.AddProxy<UserProxy>();
    catalog.AddProxy<LoadingProxy>();
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<LoadingSceneMediator>();
    AddPlaceholderCommands(catalog, kCommands);
    catalog.AddDecoders(&Message::UserMessage::RegisterDecoders);
    // What the role model tells the login road; the adapters' level-up call and the account's role
    // list come with the login model.
    RoleNeighbours::Login& login = RoleNeighbours::Get().login;
    login.syncAccount = [](std::int32_t level) { TalkingDataUtil::syncAccount(level); };
    login.awardDiamond = [](std::int32_t amount, const std::string& source) {
        TalkingDataUtil::awardDiamond(amount, source);
    };
}
