/*
 * Drives the screen between server choice and game server: it opens on notifications, shows the
 * server last handed in and turns the enter press into one of two logins. The screen's buttons
 * call function slots that showViewCall fills. With an SDK the press runs through sdkLoginOnClick
 * and authLogin to the authentication service, and a good answer ends in gameServerConnect;
 * without one it starts the host sign-in and sends USER_ENTER_GAME. serverinfoVo feeds only the
 * display, while the authentication address comes from the saved server id. view_ is empty until
 * showViewCall and again after hideView, so code that uses it outside showViewCall tests it first.
 */
#include "login/roles/EnterGameMediator.h"

#include <nlohmann/json.hpp>

#include "account/UserPersistentData.h"
#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "core/net/NetMgr.h"
#include "host/http/HttpClient.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/signin/SignIn.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "login/servers/GameServerProxy.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

// A scalar of the answer as text, as the service's values are compared; none for a missing key,
// an object or an array.
std::optional<std::string> TextOf(const nlohmann::json& answer, const char* key) {
    const auto found = answer.find(key);
    if (found == answer.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // dump() writes true as "true" and 1 as "1", so an answer with success true or "true", or with
    // reason 1 or "1", passes the same text comparison.
    if (found->is_number() || found->is_boolean()) return found->dump();
    return std::nullopt;
}

}  // namespace

void EnterGameView::BindButtons() {
    // Bound when the screen is handed over, so a press in its first frame is not lost.
    const host::Handle<EnterGameView> self(this);
    BindButton(btnEnterGame, self, &EnterGameView::BtnEnterGameOnClick);
    // The slot is read at press time, not at binding, so showViewCall can bind first and fill the
    // slots afterwards.
    BindButton(btnChangeServer, self, [](EnterGameView& view) {
        if (view.changeServerOnClick) view.changeServerOnClick();
    });
}

void EnterGameView::BtnEnterGameOnClick() {
    // Tested on each press and ahead of the slot, so neither login path starts without a network.
    if (!EnterGameMediator::Reachable()) {
        MessageBox::Show(kNoNetworkTitle, kNoNetworkText, {}, MessageBoxStyleType::OK, {}, {}, 0, {}, {},
                         CanvasLayerOption::Overlay, true);
        return;
    }
    if (enterGameOnClick) enterGameOnClick();
}

EnterGameMediator::EnterGameMediator()
    : TableMediator(NAME), self_(std::make_shared<EnterGameMediator*>(this)) {
    RegisterLoginViews();
}

// Copies of self_ share the one pointer, so clearing it lets a holder that outlives the mediator
// read null instead of a dangling address.
EnterGameMediator::~EnterGameMediator() { *self_ = nullptr; }

host::InterestTable<EnterGameMediator> EnterGameMediator::Interests() {
    return {
        {NotificationConstant::SHOW_ENTER_GAME_UI, &EnterGameMediator::OnShowEnterGame},
        {NotificationConstant::USER_CHANGE_SERVER, &EnterGameMediator::OnChangeServer},
        {NotificationConstant::USER_CANCLE_LOGIN, &EnterGameMediator::showView},
        {NotificationConstant::SELECTROLEVIEW_BACK, &EnterGameMediator::showView},
        {NotificationConstant::HIDE_ENTER_GAME_UI, &EnterGameMediator::hideView},
        {NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI, &EnterGameMediator::hideView},
        {NotificationConstant::SHOW_LOGIN_QUEUE, &EnterGameMediator::showLoginQueue},
        {NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN, &EnterGameMediator::OnBackToLogin},
    };
}

bool EnterGameMediator::Reachable() {
    // An empty function means no replacement, and the host is asked.
    return networkReachable ? networkReachable() : host::NetworkReachable();
}

bool EnterGameMediator::AcceptableAuthAddress(const std::string& url) {
    if (url.empty()) return false;
    if (url.rfind("https://", 0) == 0) return true;
    return allowHttpAuth && url.rfind("http://", 0) == 0;
}

void EnterGameMediator::ResetForTests() {
    networkReachable = {};
    allowHttpAuth = false;
}

// The initializer registers the reset during static initialization; the constant itself is never
// read, hence the attribute.
[[maybe_unused]] const bool kEnterGameMediatorResetFiled = TestReset::File(&EnterGameMediator::ResetForTests);

void EnterGameMediator::OnShowEnterGame(const host::Notification& notification) {
    // No body keeps the server from the previous showing. A body of another type makes the pointer
    // form of any_cast give null, without a throw, and clears the server, so the name is shown
    // empty.
    if (notification.Body().has_value()) {
        const auto* server = std::any_cast<ServerInfoVO>(&notification.Body());
        serverinfoVo = server ? std::optional<ServerInfoVO>(*server) : std::nullopt;
    }
    showView();
}

void EnterGameMediator::OnChangeServer(const ServerInfoVO& server) {
    serverinfoVo = server;
    showView();
}

void EnterGameMediator::showView() {
    // The screen is handed to showViewCall, so work on the widgets belongs there and not after
    // this call.
    OpenScreenFor<EnterGameView>(self_, UIType::PATH_ENTER_GAME,
                                 {CanvasLayerOption::Game, false, false, false},
                                 &EnterGameMediator::showViewCall);
}

void EnterGameMediator::showViewCall(EnterGameView& view) {
    view_ = &view;
    view.BindButtons();
    view.changeServerOnClick = [this] { changeServerOnClick(); };
    // The login path is picked at each showing, by whether an SDK exists at that moment.
    if (MwsdkGameHandler::Sdk) {
        view.enterGameOnClick = [this] { sdkLoginOnClick(); };
    } else {
        view.enterGameOnClick = [this] { enterGameOnClick(); };
    }
    if (view.txtServerName)
        view.txtServerName->text = serverinfoVo ? serverinfoVo->strServerName : std::string();
    updateServerState();
    host::Log::Info("---------进入游戏页面 关闭socket");
    // Showing this screen drops a game connection that is still open; Existing may give null, and
    // then there is nothing to close.
    if (NetMgr* net = NetMgr::Existing()) {
        net->abort();
        net->msgRespTime = 0;
    }
}

void EnterGameMediator::updateServerState() {
    EnterGameView* view = view_.Get();
    if (!view || !serverinfoVo) return;
    const std::int32_t state = serverinfoVo->nStatus;
    // A state outside 0 to 2 leaves the three images as they are.
    if (state < 0 || state > 2) return;
    const auto show = [](host::Image* image, bool on) {
        if (image) image->GetGameObject().SetActive(on);
    };
    // One image is on and the other two are off: state 1 shows serverStateMaintain alone.
    show(view->serverStateNormal, state == 0);
    show(view->serverStateMaintain, state == 1);
    show(view->serverStateBusy, state == 2);
}

void EnterGameMediator::hideView() {
    // The asset name is read from the view, so the screen must be hidden before view_ is cleared.
    // A repeated call finds view_ empty and hides nothing.
    if (EnterGameView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    view_ = nullptr;
}

void EnterGameMediator::showLoginQueue(std::int32_t num) {
    EnterGameView* view = view_.Get();
    if (!view) return;
    if (view->loginQueuePanel) view->loginQueuePanel->GetGameObject().SetActive(true);
    if (view->numText) view->numText->text = "前面有 " + std::to_string(num) + " 玩家在等待登录，请稍候！";
}

void EnterGameMediator::OnBackToLogin() {
    if (auto* user = host::Registered<UserProxy>()) user->UserLogout();
}

void EnterGameMediator::changeServerOnClick() {
    // The screen comes back through USER_CHANGE_SERVER, whose handler stores the chosen server and
    // shows it again.
    hideView();
    NotifyFacade(NotificationConstant::SELECT_NEW_SERVER);
}

void EnterGameMediator::sdkLoginOnClick() {
    TalkingDataUtil::AddBuriedEventID(10);
    ISDKInterface* sdk = MwsdkGameHandler::Sdk.get();
    if (!sdk) return;
    // Without a finished SDK login this press only calls getHost; authLogin is not reached from
    // it.
    if (sdk->isSDKLoginSuccess()) {
        authLogin();
    } else {
        sdk->getHost();
    }
}

void EnterGameMediator::authLogin() {
    // The indicator is up before the checks, so every way out must take it down: the refused
    // address does so itself, the rest go through one of the two callbacks.
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    TalkingDataUtil::AddBuriedEventID(11);
    std::string url;
    const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    auto* servers = host::Registered<HttpRequestServerListProxy>();
    // A missing record, proxy or server leaves url empty, which AcceptableAuthAddress refuses, so
    // these cases share the failure branch below.
    if (record && servers) {
        if (const ServerInfoVO* server = servers->GetServerInfoById(record->nSelectedServerId))
            url = server->authAddServerIp;
    }
    ISDKInterface* sdk = MwsdkGameHandler::Sdk.get();
    if (!sdk || !AcceptableAuthAddress(url)) {
        // Logged only for an address that was found but refused; an empty one gets just the
        // general message.
        if (!url.empty()) host::Log::Error("auth address is not https: " + url);
        host::Log::Error(kNoAuthAddress);
        PopTips::ShowPopTips(kNoAuthAddress);
        ActivityIndicator::HideActivityIndicatorView();
        return;
    }
    HttpUtility* http = HttpUtility::Instance();
    if (!http) {
        authLoginFailedCallback("no request component");
        return;
    }
    host::HttpClient::SecretForm form{{"channel", sdk->getAuthChannel()}, {"info", sdk->getAuthInfo()}};
    http->sendHttpSecretPostRequest(
        url, std::move(form), [this](const std::string& body) { authLoginSuccessCallback(body); },
        [this](const std::string& error) { authLoginFailedCallback(error); });
    host::Log::Info("----------登陆认证url: " + url);
}

void EnterGameMediator::authLoginSuccessCallback(const std::string& body) {
    ActivityIndicator::HideActivityIndicatorView();
    TalkingDataUtil::AddBuriedEventID(12);
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches together with arrays and plain scalars.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        host::Log::Error("----------认证服务器的回答不是一个对象");
        return;
    }
    if (TextOf(answer, "success") == "true") {
        TalkingDataUtil::AddBuriedEventID(13);
        const auto uid = answer.find("uid");
        const auto token = answer.find("token");
        // Stricter than TextOf: both must be JSON strings, so a numeric uid is refused here. The
        // get calls below would throw on another type.
        if (uid == answer.end() || !uid->is_string() || token == answer.end() || !token->is_string()) {
            host::Log::Error("----------认证服务器的回答缺少 uid 或 token");
            return;
        }
        const host::Secret secret(token->get<std::string>());
        // Fetched again because the answer arrives later than the request, and the SDK may be gone
        // by then.
        ISDKInterface* sdk = MwsdkGameHandler::Sdk.get();
        if (!sdk) return;
        sdk->setExt(secret.Reveal());
        // The password is left empty, since the token stands for the account on this path.
        gameServerConnect(uid->get<std::string>(), secret, host::Secret(), sdk->deviceInfo(),
                          sdk->channelId(), sdk->channleKey());
        return;
    }
    const std::string reason = TextOf(answer, "reason").value_or("");
    if (reason == "1") {
        MessageBox::Show(kAuthErrorTitle, "验证失败,请重新登录", [] {
            // Runs from the dialog's callback, so the SDK is tested once more.
            if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->logout();
        });
    } else if (reason == "2") {
        MessageBox::Show(kAuthErrorTitle, "被封号");
    } else if (reason == "3") {
        MessageBox::Show(kAuthErrorTitle, "渠道channel错误");
    }
}

// Also called directly by authLogin when there is no request component, so it cannot assume that a
// request was sent.
void EnterGameMediator::authLoginFailedCallback(const std::string& error) {
    host::Log::Error("----------认证服务器登录失败 " + error);
    ActivityIndicator::HideActivityIndicatorView();
}

void EnterGameMediator::gameServerConnect(const std::string& uid, const host::Secret& token,
                                          const host::Secret& password, const std::string& deviceId,
                                          const std::string& channelId, std::int32_t channleKey) {
    host::Log::Info("gameServerConnect iuid: " + uid);
    // Without a registered GameServerProxy the login ends here, with only the log line above.
    if (auto* game = host::Registered<GameServerProxy>())
        game->OnLogin(uid, token, password, deviceId, channelId, channleKey);
}

void EnterGameMediator::enterGameOnClick() {
    host::Log::Info("----------enterGameOnClick");
    host::SignIn::Init(true);
    host::SignIn::Activate();
    hideView();
    NotifyFacade(NotificationConstant::USER_ENTER_GAME);
}
