/*
 * Shows the account screen and signs the player in without waiting for a click. Once the view is
 * loaded, showView binds its widgets, fills in the remembered account, hides the manual controls
 * and calls loginOnClick. SignInCallback then replaces the account with the signed-in one and
 * passes it to GameServerProxy. Showing the screen again repeats the whole path.
 */
#include "login/flow/UserLoginMediator.h"

#include "account/LoginCredentials.h"
#include "account/UserPersistentData.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/flow/UserProxy.h"
#include "login/servers/GameServerProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/view/UIViewLoader.h"

// An empty name or password leaves its field as it is rather than clearing it. The secret is
// revealed here because the input field takes plain text.
void UserLoginView::UpdateAccountNameAndPassword(const std::string& name, const host::Secret& password) {
    if (!name.empty() && inputFieldName) inputFieldName->SetText(name);
    if (!password.empty() && inputFieldPassword) inputFieldPassword->SetText(password.Reveal());
}

UserLoginMediator::UserLoginMediator()
    : TableMediator(NAME), self_(std::make_shared<UserLoginMediator*>(this)) {
    RegisterLoginViews();
}

// Callbacks that share the slot outlive this object; the null tells them that the mediator is
// gone.
UserLoginMediator::~UserLoginMediator() { *self_ = nullptr; }

host::InterestTable<UserLoginMediator> UserLoginMediator::Interests() {
    return {
        {NotificationConstant::USER_ENTER_GAME, &UserLoginMediator::showView},
        {NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI, &UserLoginMediator::hideView},
        {NotificationConstant::SHOW_ENTER_GAME_UI, &UserLoginMediator::hideView},
    };
}

void UserLoginMediator::showView() {
    // Called only while this mediator lives, so the body may use it directly.
    OpenScreenFor<UserLoginView>(
        self_, UIType::PATH_USER_LOGIN, {CanvasLayerOption::Game, false, true, false},
        [this](UserLoginMediator&, UserLoginView& loaded) {
            UserLoginView* view = &loaded;
            view_ = view;
            // A password field shows stars, in the dump too.
            view->inputFieldPassword->contentType = host::InputField::ContentType::Password;
            // The view may be one that was shown before, so old handlers are removed first and
            // each edit is stored once.
            view->inputFieldName->onEndEdit.RemoveAllListeners();
            view->inputFieldName->onEndEdit.AddListener(
                [this](const std::string& text) { accountVO.name = text; });
            view->inputFieldPassword->onEndEdit.RemoveAllListeners();
            view->inputFieldPassword->onEndEdit.AddListener(
                [this](const std::string& text) { accountVO.password = host::Secret(text); });
            BindButton(view->btnLogin, self_, &UserLoginMediator::loginOnClick);
            BindButton(view->btnCancle, self_, &UserLoginMediator::loginCancleOnClick);
            BindButton(view->btnSuper, self_, &UserLoginMediator::loginSuperOnClick);
            // Reset before the lookup, so that with no saved record nothing from an earlier
            // showing remains. The password is looked up by the saved name, which therefore has to
            // be set first.
            accountVO = AccountVO{};
            if (const std::optional<UserPersistentDataVO> record = UserPersistentData::Get()) {
                accountVO.name = record->strAccountName;
                accountVO.password = LoginCredentials::RememberedPassword(accountVO.name);
            }
            view->UpdateAccountNameAndPassword(accountVO.name, accountVO.password);
            // The fields and the login and cancel buttons are hidden, but btnSuper is left as it
            // is and can start the sign-in again.
            view->inputFieldName->GetGameObject().SetActive(false);
            view->btnLogin->GetGameObject().SetActive(false);
            view->btnCancle->GetGameObject().SetActive(false);
            view->inputFieldPassword->GetGameObject().SetActive(false);
            // Comes last, so the view is bound and accountVO filled before a sign-in result can
            // overwrite the account.
            loginOnClick();
        });
}

// Safe to reach twice, as both notifications bound to it may arrive: the handle is cleared, so a
// second call hides nothing.
void UserLoginMediator::hideView() {
    if (UserLoginView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), false, false);
    view_ = nullptr;
}

void UserLoginMediator::loginOnClick() {
    host::SignIn::Authenticate(false, [this](const host::SignInResult& result) { SignInCallback(result); });
}

void UserLoginMediator::SignInCallback(const host::SignInResult& result) {
    // A failure is logged and the screen stays as it is, with no retry from here. The name is
    // cleared, so the remembered one does not pass for a signed-in account.
    if (!result.success) {
        host::Log::Warning("sign-in failed: " + result.error);
        accountVO.name.clear();
        isSignIn = false;
        return;
    }
    // From here the player id serves as the account name, in place of the saved or typed one.
    accountVO.name = result.playerId;
    accountVO.password = result.credential;
    isSignIn = true;
    host::Facade* facade = host::Facade::Current();
    // Without a facade the account and isSignIn are already updated, but no server login starts
    // and no indicator appears.
    if (!facade) return;
    // The sign-in's credential goes to the game server as the login token, which the server checks;
    // no password of the client's own stands in for it.
    if (auto* game = facade->RetrieveProxy<GameServerProxy>())
        game->OnLogin(accountVO.name, result.credential, host::Secret(), "", "", 0);
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    if (auto* user = facade->RetrieveProxy<UserProxy>()) user->isSuperLogin = false;
}

// Unlike hideView, this also announces the cancellation, and does so even when no view is open.
void UserLoginMediator::loginCancleOnClick() {
    if (UserLoginView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), false, true);
    view_ = nullptr;
    NotifyFacade(NotificationConstant::USER_CANCLE_LOGIN);
}

void UserLoginMediator::loginSuperOnClick() {
    loginOnClick();
    if (host::Facade* facade = host::Facade::Current())
        if (auto* user = facade->RetrieveProxy<UserProxy>()) user->isSuperLogin = true;
}
