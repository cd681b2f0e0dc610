#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/log/Secret.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "login/servers/ServerInfoVO.h"
#include "ui/view/DeclaredView.h"

// The last screen before the game server: the offered server with its state, the change-server
// button, the enter button and the queue count of a store channel's login.
class EnterGameView : public DeclaredView<EnterGameView> {
public:
    static constexpr const char* kAssetName = "EnterGameView";
    static constexpr const char* kNoNetworkTitle = "提示";
    static constexpr const char* kNoNetworkText = "当前网络不可用，请检查您的网络！";

    host::Button* btnEnterGame = nullptr;
    host::Button* btnChangeServer = nullptr;
    host::Image* loginQueuePanel = nullptr;
    host::Text* numText = nullptr;
    host::Text* txtServerName = nullptr;
    host::Image* serverStateNormal = nullptr;
    host::Image* serverStateMaintain = nullptr;
    host::Image* serverStateBusy = nullptr;
    std::function<void()> enterGameOnClick;
    std::function<void()> changeServerOnClick;

    static auto Widgets() {
        return std::array{
            Widget<&EnterGameView::btnEnterGame>("BtnEnterGame"),
            Widget<&EnterGameView::btnChangeServer>("BtnChangeServer"),
            Widget<&EnterGameView::loginQueuePanel>("LoginQueuePanel"),
            Widget<&EnterGameView::numText>("LoginQueuePanel/NumText"),
            Widget<&EnterGameView::txtServerName>("BtnChangeServer/TxtServer"),
            Widget<&EnterGameView::serverStateNormal>("BtnChangeServer/ServerStateNormal"),
            Widget<&EnterGameView::serverStateMaintain>("BtnChangeServer/ServerStateMaintain"),
            Widget<&EnterGameView::serverStateBusy>("BtnChangeServer/ServerStateBusy"),
        };
    }

    void BtnEnterGameOnClick();
    void BindButtons();
};

// Shows the offered server and starts the login: with a store channel, the channel's proof goes to
// the chosen server's authentication service, whose answer gives the account id and token for the
// game server; without one, the account login screen signs the player in.
class EnterGameMediator : public host::TableMediator<EnterGameMediator> {
public:
    static constexpr const char* NAME = "EnterGameMediator";
    static constexpr const char* kNoAuthAddress = "获取认证地址失败";
    static constexpr const char* kAuthErrorTitle = "认证服务器登录错误！";

    // Whether the device has a network connection; the host's answer unless a test replaces it.
    static inline std::function<bool()> networkReachable;
    // Lets the authentication service be reached over plain http ("auth.allowHttp"); off, an
    // address that is not https counts as missing, so the channel's proof never travels in clear.
    static inline bool allowHttpAuth = false;

    std::optional<ServerInfoVO> serverinfoVo;

    EnterGameMediator();
    ~EnterGameMediator() override;
    static host::InterestTable<EnterGameMediator> Interests();

    EnterGameView* View() const { return view_.Get(); }
    static bool Reachable();
    // Whether credentials may go to this authentication address.
    static bool AcceptableAuthAddress(const std::string& url);

    static void ResetForTests();

private:
    void OnShowEnterGame(const host::Notification& notification);
    void OnChangeServer(const ServerInfoVO& server);
    void showView();
    void showViewCall(EnterGameView& view);
    void hideView();
    void showLoginQueue(std::int32_t num);
    void OnBackToLogin();
    void updateServerState();
    void changeServerOnClick();
    void sdkLoginOnClick();
    void enterGameOnClick();
    void authLogin();
    void authLoginSuccessCallback(const std::string& body);
    void authLoginFailedCallback(const std::string& error);
    void gameServerConnect(const std::string& uid, const host::Secret& token, const host::Secret& password,
                           const std::string& deviceId, const std::string& channelId,
                           std::int32_t channleKey);

    host::Handle<EnterGameView> view_;
    std::shared_ptr<EnterGameMediator*> self_;
};
