/*
 * Runs the root screen of the login road from notifications. A server-list request starts the
 * fetch and the login sound, showView opens the screen and passes the offered server on, and
 * hideView takes the screen down when role selection or creation begins. The view is held by a
 * handle, and code that uses it later checks that handle for null first.
 */
#include "login/flow/RootLoginMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "login/flow/LoginDelay.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/servers/ServerInfoVO.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"

// Without an adapter the label keeps its template text. With one whose version name is "1.2.0" it
// reads "版本:1.2.0".
void RootLoginView::Start() {
    DeclaredView::Start();
    if (MwsdkGameHandler::Sdk && versionText)
        versionText->text = "版本:" + MwsdkGameHandler::Sdk->appVersionName();
}

RootLoginMediator::RootLoginMediator() : TableMediator(NAME) { RegisterLoginViews(); }

host::InterestTable<RootLoginMediator> RootLoginMediator::Interests() {
    return {
        {NotificationConstant::REQUEST_SERVERLIST, &RootLoginMediator::requestServerList},
        {NotificationConstant::SHOW_LOGIN_VIEW, &RootLoginMediator::showView},
        {NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI, &RootLoginMediator::hideView},
        {NotificationConstant::SHOW_ENTER_GAME_UI, &RootLoginMediator::OnEnterGameUI},
    };
}

void RootLoginMediator::requestServerList() {
    // Found when first needed: the proxy is registered for the whole process either way.
    if (host::Facade* facade = host::Facade::Current()) {
        if (auto* proxy = facade->RetrieveProxy<HttpRequestServerListProxy>()) proxy->httpRequestServerList();
    }
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    // The check keeps a repeated request from starting the login sound again while it is already
    // playing.
    if (!SoundUtil::IsPlayLoginSound()) SoundUtil::playUISound(SoundUtil::ui_sound_login, -1);
}

void RootLoginMediator::showView(const host::Notification& notification) {
    auto* view = dynamic_cast<RootLoginView*>(
        UIManager::ShowUI(UIType::PATH_ROOT_LOGIN, CanvasLayerOption::Game, false, false, false));
    // The cast gives null if no such view was opened; Blind then returns early, while the
    // notifications below are still sent.
    view_ = view;
    NotifyFacade(NotificationConstant::GameNotice_OPEN, std::int32_t{2});
    Blind();
    // The pointer form of any_cast yields null for an empty body or one of another type, so in
    // that case no server change is announced.
    if (const auto* server = std::any_cast<ServerInfoVO>(&notification.Body()))
        NotifyFacade(NotificationConstant::USER_CHANGE_SERVER, *server);
    DelayToInvokeDo(kCloseLoadingDelay, [] { NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW); });
}

// Clearing before adding keeps one handler per button when the screen is shown again. It also
// drops listeners that others added to these buttons through onClick.
void RootLoginMediator::Blind() {
    RootLoginView* view = view_.Get();
    if (!view) return;
    if (view->btnGameNotice) {
        view->btnGameNotice->onClick.RemoveAllListeners();
        view->btnGameNotice->onClick.AddListener(
            [] { NotifyFacade(NotificationConstant::GameNotice_OPEN, std::int32_t{1}); });
    }
    if (view->btnOpenMV) {
        view->btnOpenMV->onClick.RemoveAllListeners();
        // The false body makes the video open without the delay and without a scene load after it.
        view->btnOpenMV->onClick.AddListener([] { NotifyFacade(NotificationConstant::OPEN_MV_SHOW, false); });
    }
}

void RootLoginMediator::hideView() {
    // Sent even when no root view is open, since only the hiding depends on the handle.
    NotifyFacade(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string(kLoadedText));
    if (RootLoginView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    view_ = nullptr;
}
