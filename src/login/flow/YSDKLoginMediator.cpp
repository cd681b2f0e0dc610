/*
 * Opens the channel login choice on a notification, repeats the stored choice if there is one, and
 * binds both buttons to the actions that came with the notification. Each login start also shows
 * the busy indicator for a fixed time. The hide notification closes the screen and forgets it.
 */
#include "login/flow/YSDKLoginMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/prefs/Prefs.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/flow/LoginDelay.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/view/UIViewLoader.h"

YSDKLoginMediator::YSDKLoginMediator()
    : TableMediator(NAME), self_(std::make_shared<YSDKLoginMediator*>(this)) {
    RegisterLoginViews();
}

// Copies of self_ go to the screen opening and the button handlers and can outlive the mediator;
// emptying the shared slot lets them see that it is gone.
YSDKLoginMediator::~YSDKLoginMediator() { *self_ = nullptr; }

host::InterestTable<YSDKLoginMediator> YSDKLoginMediator::Interests() {
    return {
        {NotificationConstant::SHOW_YSDK_LOGIN_VIEW, &YSDKLoginMediator::OnShow},
        {NotificationConstant::HIDE_YSDK_LOGIN_VIEW, &YSDKLoginMediator::hideView},
    };
}

void YSDKLoginMediator::OnShow(const Actions& actions) {
    // Missing items become empty actions: a list with one item gives a WeChat login and an empty
    // QQ login.
    showView(actions.size() > 0 ? actions[0] : Action{}, actions.size() > 1 ? actions[1] : Action{});
}

void YSDKLoginMediator::BusyForAWhile() {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    // The indicator goes after kBusySeconds whether or not the login has answered.
    DelayToInvokeDo(kBusySeconds, [] { ActivityIndicator::HideActivityIndicatorView(); });
}

void YSDKLoginMediator::showView(Action wxLogin, Action qqLogin) {
    OpenScreenFor<YSDKLoginView>(self_, UIType::PATH_YSDK_LOGIN,
                                 {CanvasLayerOption::Game, false, false, false},
                                 [wxLogin, qqLogin](YSDKLoginMediator& me, YSDKLoginView& view) {
                                     // Stored before autoLogin runs, so that a hide arriving from
                                     // inside a login action already finds the view.
                                     me.view_ = &view;
                                     me.autoLogin(wxLogin, qqLogin);
                                     const auto signIn = [](const Action& action) {
                                         return [action](YSDKLoginMediator&) {
                                             // Calling an empty std::function would throw
                                             // std::bad_function_call.
                                             if (action) action();
                                             BusyForAWhile();
                                         };
                                     };
                                     BindButton(view.btnWxLogin, me.self_, signIn(wxLogin));
                                     BindButton(view.btnQqLogin, me.self_, signIn(qqLogin));
                                 });
}

void YSDKLoginMediator::autoLogin(const Action& wxLogin, const Action& qqLogin) {
    if (!host::Prefs::HasKey(YSDK_LOGIN_TYPE)) return;
    const std::string type = host::Prefs::GetString(YSDK_LOGIN_TYPE);
    // Stored type "1" repeats the WeChat login and "2" the QQ login, each only if its action was
    // handed over.
    if (type == "1" && wxLogin) wxLogin();
    if (type == "2" && qqLogin) qqLogin();
    BusyForAWhile();
}

void YSDKLoginMediator::hideView() {
    if (YSDKLoginView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    view_ = nullptr;
}
