#include "login/RegisterLoginClasses.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "account/PhoneInforProxy.h"
#include "assets/StartupSeams.h"
#include "core/facade/ClassCatalog.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/circle/CircleSeams.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/items/model/ItemSeams.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "login/LoginViews.h"
#include "login/SkillSettingsSeamFill.h"
#include "login/channels/SDKInterface.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/flow/LoginQueueMediator.h"
#include "login/flow/LoginReconnect.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/OpenMVMediator.h"
#include "login/flow/RootLoginMediator.h"
#include "login/flow/StateEvent.h"
#include "login/flow/ULVTempUserSystem.h"
#include "login/flow/UserLoginMediator.h"
#include "login/flow/UserMessage.h"
#include "login/flow/UserProxy.h"
#include "login/flow/YSDKLoginMediator.h"
#include "login/loading/LoadingProxy.h"
#include "login/loading/LoadingSceneMediator.h"
#include "login/notice/NoticeMediator.h"
#include "login/notice/NoticeProxy.h"
#include "login/roles/ChangeNameMediator.h"
#include "login/roles/CreateRoleViewMediator.h"
#include "login/roles/EnterGameMediator.h"
#include "login/roles/PinchthefaceMediator.h"
#include "login/roles/RoleCreateOrDeleteCommond.h"
#include "login/roles/SelectRoleViewMediator.h"
#include "login/servers/GameServerProxy.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "login/servers/ServerListMediator.h"
#include "role/RoleSeams.h"
#include "settings/personal/PersonageSeams.h"
#include "world/SceneSeams.h"

namespace {

// What start-up calls of the login road: the analytics funnel, the store channel's exit and the
// account logout.
void FillStartupSeams() {
    DungeonSeams& dungeons = DungeonSeams::Instance();
    dungeons.dungeonStart = &TalkingDataUtil::dungeonStart;
    dungeons.dungeonPass = &TalkingDataUtil::dungeonPass;
    dungeons.dungeonFail = &TalkingDataUtil::dungeonFail;
    StartupSeams& startup = StartupSeams::Instance();
    startup.addBuriedEventID = &TalkingDataUtil::AddBuriedEventID;
    startup.channelExit = [] {
        if (!MwsdkGameHandler::Sdk) return false;
        // The channel shows its own exit question on the device.
        host::UserLines::Say("login: the back key goes to the store channel's exit");
        MwsdkGameHandler::Sdk->exit();
        return true;
    };
    startup.userLogout = [] {
        if (UserProxy* user = host::Registered<UserProxy>()) user->UserLogout();
    };
}

// What the role model tells the login road: the store channel hears of a level-up, and the
// account's role list keeps the new level for role selection.
void FillRoleSeams() {
    RoleSeams& login = RoleSeams::Instance();
    login.roleUpgrade = [] {
        if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->roleUpgrade();
    };
    login.ChanageLv = [](std::int64_t roleId, std::int32_t level) {
        UserProxy* user = host::Registered<UserProxy>();
        if (UserPo* po = user ? user->userPo() : nullptr) po->ChanageLv(roleId, level);
    };
    login.syncAccount = [](std::int32_t level) { TalkingDataUtil::syncAccount(level); };
    login.awardDiamond = [](std::int32_t amount, const std::string& source) {
        TalkingDataUtil::awardDiamond(amount, source);
    };
    // The items spent by a use the server granted.
    ItemSeams::Instance().costItem = [](const std::string& item, std::int32_t count) {
        TalkingDataUtil::costItem(item, count);
    };
}

// The personal settings' ways back: to the login screen, to role selection, and whether the store
// channel allows the first.
void FillPersonageSeams() {
    PersonageSeams& personage = PersonageSeams::Instance();
    personage.userLogout = [] {
        if (UserProxy* user = host::Registered<UserProxy>()) user->UserLogout();
    };
    personage.roleLogout = [] {
        if (UserProxy* user = host::Registered<UserProxy>()) user->RoleLogout();
    };
    personage.canLoginout = []() -> std::optional<bool> {
        if (!MwsdkGameHandler::Sdk) return std::nullopt;
        return MwsdkGameHandler::Sdk->canLoginout();
    };
}

}  // namespace

void RegisterLoginClasses(ClassCatalog& catalog) {
    SDKInterface::BindRechargeChannel();
    // The account system of a build without a store channel: the test accounts.
    ULVTempUserSystem::Install();
    catalog.AddProxy<HttpRequestServerListProxy>();
    catalog.AddProxy<PhoneInforProxy>();
    catalog.AddProxy<GameServerProxy>();
    catalog.AddProxy<UserProxy>();
    catalog.AddProxy<LoadingProxy>();
    catalog.AddProxy<NoticeProxy>();
    RegisterLoginViews();
    catalog.AddMediator<LoadingSceneMediator>();
    catalog.AddMediator<RootLoginMediator>();
    catalog.AddMediator<EnterGameMediator>();
    catalog.AddMediator<ServerListMediator>();
    catalog.AddMediator<UserLoginMediator>();
    catalog.AddMediator<YSDKLoginMediator>();
    catalog.AddMediator<NoticeMediator>();
    catalog.AddMediator<LoginQueueMediator>();
    catalog.AddMediator<SelectRoleViewMediator>();
    catalog.AddMediator<OpenMVMediator>();
    catalog.AddMediator<CreateRoleViewMediator>();
    catalog.AddMediator<PinchthefaceMediator>();
    // Filed under the name the facade's table gives it, which is not its class's.
    catalog.AddMediator(
        "ChangeNameMediator", [] { return std::make_unique<ChangeNameMediator>(); },
        ChangeNameMediator::NAME);
    catalog.AddCommand<RoleCreateOrDeleteCommond>();
    // The creation models' controllers name it on their states.
    StateEvent::RegisterType();
    catalog.AddDecoders(&Message::UserMessage::RegisterDecoders);
    FillStartupSeams();
    FillRoleSeams();
    FillPersonageSeams();
    FillReconnectSeams();
    FillSkillSettingsSeam();
    // The scene asks whether the client is back at role selection.
    SharedFactsSeams::Instance().isSelectRole = [] { return UserProxy::isSelectRole; };
    // The friend circle's personal cards show the server list's name of their server.
    CircleSeams::Instance().serverName = [](std::int32_t serverId) -> std::optional<std::string> {
        const HttpRequestServerListProxy* list = host::Registered<HttpRequestServerListProxy>();
        const ServerInfoVO* server = list ? list->GetServerInfoById(serverId) : nullptr;
        if (!server) return std::nullopt;
        return server->strServerName;
    };
}
