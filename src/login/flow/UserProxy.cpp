/*
 * Sends the account and role requests and carries out the two kinds of logout. A login starts in
 * UserShowLogin, passes through an SDK, the account system or the server list, and ends in a
 * request whose answer UserMessage handles. The login token is shared through
 * UserPersistentDataVO: it has to be set before RoleLogin, which sends it. An account logout drops
 * the connection and returns to login, while a role logout keeps the connection, because it still
 * has to ask the server for the role list.
 */
#include "login/flow/UserProxy.h"

#include "account/LoginCredentials.h"
#include "account/UserPersistentData.h"
#include "assets/SceneLoader.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Engine.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "login/channels/DeviceIdentity.h"
#include "login/flow/LoginHttp.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserSystem.h"
#include "login/servers/GameServerProxy.h"
#include "settings/stored/SettingProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/press/UIHelper.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "world/scene/SceneController.h"

namespace {

// Filing happens while the program's statics are initialised; the constant exists only to make
// that call run.
[[maybe_unused]] const bool kUserProxyResetFiled = TestReset::File(&UserProxy::ResetForTests);

void Send(const ByteArray& msg) { NetMgr::Instance().SendRequest(msg); }

// Clears the scene's characters and caches, then what the scene controller keeps of the map
// between logins.
void ClearSceneStatics() { SceneController::onLogout(); }

// UpdateGame may be absent, and the models are reset even then. Both logout paths end up here.
void ClearDownloadsAndModels() {
    if (UpdateGame* update = UpdateGame::Instance()) update->clearAllDownload();
    DataModelManager::ResetDataModel();
}

// Loads the empty scene in place of the loaded ones; none without an engine.
std::shared_ptr<host::AsyncOperation> LoadEmptyScene() {
    host::Engine* engine = host::Engine::Current();
    // Callers that need the scene ready have to poll SceneLoaded, as the load is asynchronous; the
    // null covers a run without an engine.
    if (engine == nullptr) return nullptr;
    host::SceneManager& scenes = engine->Scenes();
    // The empty scene is registered on first use; a later logout finds it and only loads it.
    if (!scenes.HasScene(UserProxy::kEmptyScene)) scenes.RegisterScene(UserProxy::kEmptyScene, {});
    return scenes.LoadSceneAsync(UserProxy::kEmptyScene, host::LoadSceneMode::Single);
}

// False both for a scene not known yet and for one still loading, so a caller can simply ask again
// on a later frame.
bool SceneLoaded(const host::SceneManager& scenes) {
    const host::Scene* scene = scenes.GetSceneByName(UserProxy::kEmptyScene);
    return scene != nullptr && scene->IsLoaded();
}

}  // namespace

// Registers itself as a data model, the group that ResetDataModel handles during both logouts.
UserProxy::UserProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// With true the SDK login starts at once; with false, as after a logout, it starts only if the SDK
// uses the login selection view. Either way login() runs at most once per call. When no SDK is
// present, or it has no such view, the server list is requested instead.
void UserProxy::UserShowLogin(bool isSdklogin) {
    if (ISDKInterface* sdk = MwsdkGameHandler::Sdk.get()) {
        if (isSdklogin) sdk->login();
        if (sdk->showSelectLoginView()) {
            if (!isSdklogin) {
                // The key goes before login() is called, so the SDK no longer finds the earlier
                // login type in Prefs.
                host::Prefs::DeleteKey(YSDK_LOGIN_TYPE);
                sdk->login();
            }
            SendNotification(NotificationConstant::SHOW_LOGIN_VIEW);
            return;
        }
    }
    host::UserLines::Say(std::string("login: ") + NotificationConstant::REQUEST_SERVERLIST);
    SendNotification(NotificationConstant::REQUEST_SERVERLIST);
}

void UserProxy::Login(const AccountVO& account) {
    // Kept as a member because the answer comes through a callback, and OnLogin then needs the
    // name and password to remember them. The callbacks hold this, so the proxy has to outlive the
    // request.
    accountVO = account;
    UserSystem::Login(
        accountVO.name, accountVO.password,
        [this](const std::string& iuid, const host::Secret& token) { OnLogin(iuid, token); },
        [this](const std::string& message) { OnLoginError(message); });
}

// With no stored record nothing is remembered, not even the password. The name goes into the
// record, while the password is handed to LoginCredentials.
void UserProxy::RememberAccount(const std::string& accountName, const host::Secret& password) {
    std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    if (!record) return;
    record->strAccountName = accountName;
    LoginCredentials::RememberPassword(accountName, password);
    UserPersistentData::Save(*record);
}

// The account system's answer is not yet a game login: it is passed to GameServerProxy, and
// without that proxy the flow ends here.
void UserProxy::OnLogin(const std::string& iuid, const host::Secret& token) {
    RememberAccount(accountVO.name, accountVO.password);
    if (auto* server = GetFacade().RetrieveProxy<GameServerProxy>())
        server->OnLogin(iuid, token, {}, "", "", 0);
}

void UserProxy::OnLoginError(const std::string& errorMsg) {
    ActivityIndicator::HideActivityIndicatorView();
    DebugUtil::log("Sorry, Http user login request failed. ErrorMsg: " + errorMsg, DebugUtil::ERROR);
    // The enter-game screen is asked for before the error dialog is shown, and the dialog goes on
    // the overlay layer.
    SendNotification(NotificationConstant::SHOW_ENTER_GAME_UI);
    MessageBox::Show("登录错误", errorMsg, {}, MessageBoxStyleType::OK, {}, {}, 0, {}, {},
                     CanvasLayerOption::Overlay);
}

void UserProxy::Logout() { UserSystem::Logout(); }

// Falls back to the default quality when no SettingProxy is registered, so login requests can
// always fill this field.
std::int32_t UserProxy::Quality() const {
    const auto* settings = host::Registered<SettingProxy>();
    return settings ? settings->settingModel.iQuality : SettingModel::kDefaultQuality;
}

// Stores the token first, since RoleLogin takes it from there and not from a parameter.
void UserProxy::UserLogin(const std::string& iuid, const host::Secret& token, const host::Secret& password,
                          std::int32_t channel) {
    UserPersistentDataVO::SetToken(token);
    RememberAccount(iuid, password);
    ByteArray msg(ProtocolIn::CMD_CREATE_USER);
    // The fields carry no tags, so their order and types are the message format; a change here has
    // to match what the server reads.
    msg.WriteString(iuid)
        .WriteString(token.Reveal())
        .WriteInt(channel)
        .WriteString(DeviceIdentity::DeviceUniqueIdentifier())
        .WriteInt(Quality());
    Send(msg);
}

// Stores and saves the token before sending, but unlike UserLogin it does not remember the account
// name or password.
void UserProxy::UserSDKLogin(const std::string& iuid, const host::Secret& token, const host::Secret& password,
                             const std::string& deviceId, const std::string& channelId,
                             std::int32_t channleKey) {
    UserPersistentDataVO::SetToken(token);
    UserPersistentData::Save(UserPersistentData::Get());
    ByteArray msg(ProtocolIn::CMD_LOGIN_TOKEN);
    msg.WriteString(iuid)
        .WriteString(token.Reveal())
        .WriteString(password.Reveal())
        .WriteString(deviceId)
        .WriteString(channelId)
        .WriteInt(channleKey)
        .WriteInt(Quality());
    Send(msg);
}

// Sets no token: this request carries validation data, and the token comes back in the answer,
// where UserMessage::OnAccountLogin sets it.
void UserProxy::UserSDKLogin(const std::string& channelId, const host::Secret& validateInfo,
                             const std::string& debug, const std::string& deviceId,
                             const std::string& version, const std::string& sdkVersionCode,
                             const std::string& publisherChannelId) {
    ByteArray msg(ProtocolIn::CMD_LOGIN_MERROW);
    msg.WriteString(channelId)
        .WriteString(validateInfo.Reveal())
        .WriteString(debug)
        .WriteString(deviceId)
        .WriteString(version)
        .WriteString(sdkVersionCode)
        .WriteString(publisherChannelId);
    Send(msg);
}

// The body exists only in builds with CLIENT_DEV_TOOLS on, and even there it sends only while
// super login is enabled. In other builds the call does nothing, hence the maybe_unused parameter.
void UserProxy::UserSuperLogin([[maybe_unused]] const std::string& iuid) {
#if CLIENT_DEV_TOOLS
    if (!GameServerProxy::SuperLoginEnabled()) return;
    ByteArray msg(ProtocolIn::CMD_LOGIN_SUPPER);
    msg.WriteString(iuid);
    Send(msg);
#endif
}

void UserProxy::RoleLogin(std::int64_t roleId) {
    ByteArray msg(ProtocolIn::CMD_LOGIN);
    msg.WriteLong(roleId).WriteString(UserPersistentDataVO::token().Reveal());
    Send(msg);
}

void UserProxy::CreateRole(std::int32_t userId, const std::string& roleName, std::uint8_t clan,
                           std::uint8_t gender, std::int32_t faceId) {
    // The name is typed: one too long for the wire is dropped with a logged error.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_CREATE_ROLE, {userId, roleName, clan, gender, faceId});
}

void UserProxy::DeleteRole(std::int64_t roleId) {
    ByteArray msg(ProtocolIn::CMD_ROLE_REMOVE);
    msg.WriteLong(roleId);
    Send(msg);
}

void UserProxy::ChangeName(const std::string& roleName) {
    // Stays up until UserMessage::reName handles the answer.
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_ROLE_RENAME, {roleName});
}

// An SDK that can log out takes over, and no local step runs in this call. Otherwise the local
// logout starts directly.
void UserProxy::UserLogout() {
    if (ISDKInterface* sdk = MwsdkGameHandler::Sdk.get(); sdk != nullptr && sdk->canLoginout()) {
        sdk->logout();
        return;
    }
    OnLogoutHandler();
}

// With an engine the steps run in a coroutine that can wait for a scene load; without one they run
// before this call returns.
void UserProxy::OnLogoutHandler() {
    if (host::Engine* engine = host::Engine::Current()) {
        engine->StartCoroutine(UserLogoutHandler());
        return;
    }
    LogoutSteps();
}

host::Task UserProxy::UserLogoutHandler() {
    // A scene load under way finishes first.
    while (SceneLoader* loader = SceneLoader::Existing()) {
        // The loader is looked up again on every frame, so no pointer to it is kept across the
        // wait, and a loader that has gone ends the loop.
        if (!loader->isLoadingSene) break;
        co_await host::NextFrame{};
    }
    LogoutSteps();
}

// The order matters: the connection is cut first, then the old screens go, and UserShowLogin comes
// after CleanAllUI, which would otherwise remove the login view it opens. NetMgr::Existing avoids
// creating a network manager just to abort it.
void UserProxy::LogoutSteps() {
    DebugUtil::log("---------User登出游戏服操作");
    if (NetMgr* net = NetMgr::Existing()) net->abort();
    UIManager::CleanAllUI();
    LoadEmptyScene();
    if (host::Engine* engine = host::Engine::Current()) engine->Scenes().UnloadSceneAsync(kEmptyScene);
    SendNotification(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("退出登录|100"));
    ClearSceneStatics();
    ClearDownloadsAndModels();
    UserShowLogin(false);
    UIHelper::reSet();
}

// Unlike LogoutSteps this does not abort the connection, because AddScene still has to send the
// logoff request over it. The indicator is shown after CleanAllUI and stays until
// UserMessage::OnRoleLogout hides it.
void UserProxy::RoleLogout() {
    UIManager::CleanAllUI();
    LoadEmptyScene();
    if (HttpUtility* http = LoginHttp()) http->StartCoroutine(AddScene());
    SendNotification(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("退出当前角色|100"));
    ClearSceneStatics();
    ClearDownloadsAndModels();
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    UIHelper::reSet();
}

// Checks at the end of each frame whether the empty scene has loaded, and only then asks the
// server to log the role off. That way the old scene is gone before the role list answer opens
// role selection.
host::Task UserProxy::AddScene() {
    for (;;) {
        host::Engine* engine = host::Engine::Current();
        if (engine != nullptr && SceneLoaded(engine->Scenes())) {
            engine->Scenes().UnloadSceneAsync(kEmptyScene);
            // Set before the request is sent, so it already holds when the answer is handled.
            isSelectRole = true;
            Send(ByteArray(ProtocolIn::CMD_ROLE_LOGOFF));
            co_return;
        }
        co_await host::WaitForEndOfFrame{};
    }
}

// Empties the role list but keeps the account record and its id, so the list that follows a role
// logoff can be put into the same record.
void UserProxy::Reset() {
    if (_UserPo) _UserPo->listRoleBriefVo.clear();
    isSuperLogin = false;
}
