#include "login/flow/YSDKLoginMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/prefs/Prefs.h"
#include "login/flow/LoginDelay.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/view/UIViewLoader.h"

YSDKLoginMediator::YSDKLoginMediator() : TableMediator(NAME) { RegisterLoginViews(); }

host::InterestTable<YSDKLoginMediator> YSDKLoginMediator::Interests() {
    return {
        {NotificationConstant::SHOW_YSDK_LOGIN_VIEW, &YSDKLoginMediator::OnShow},
        {NotificationConstant::HIDE_YSDK_LOGIN_VIEW, &YSDKLoginMediator::hideView},
    };
}

void YSDKLoginMediator::OnShow(const Actions& actions) {
    showView(actions.size() > 0 ? actions[0] : Action{}, actions.size() > 1 ? actions[1] : Action{});
}

void YSDKLoginMediator::BusyForAWhile() {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    DelayToInvokeDo(kBusySeconds, [] { ActivityIndicator::HideActivityIndicatorView(); });
}

void YSDKLoginMediator::showView(Action wxLogin, Action qqLogin) {
    UIManager::ShowUIAsync(UIType::PATH_YSDK_LOGIN, CanvasLayerOption::Game, false, false, false,
                           [this, wxLogin, qqLogin](BaseUIView& loaded) {
                               auto* view = dynamic_cast<YSDKLoginView*>(&loaded);
                               if (!view) return;
                               view_ = view;
                               autoLogin(wxLogin, qqLogin);
                               const auto bind = [](host::Button* button, const Action& action) {
                                   if (!button) return;
                                   button->onClick.RemoveAllListeners();
                                   button->onClick.AddListener([action] {
                                       if (action) action();
                                       BusyForAWhile();
                                   });
                               };
                               bind(view->btnWxLogin, wxLogin);
                               bind(view->btnQqLogin, qqLogin);
                           });
}

void YSDKLoginMediator::autoLogin(const Action& wxLogin, const Action& qqLogin) {
    if (!host::Prefs::HasKey(YSDK_LOGIN_TYPE)) return;
    const std::string type = host::Prefs::GetString(YSDK_LOGIN_TYPE);
    if (type == "1" && wxLogin) wxLogin();
    if (type == "2" && qqLogin) qqLogin();
    BusyForAWhile();
}

void YSDKLoginMediator::hideView() {
    if (YSDKLoginView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    view_ = nullptr;
}
