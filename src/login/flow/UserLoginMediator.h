#pragma once

#include <array>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/signin/SignIn.h"
#include "host/widgets/Selectable.h"
#include "login/flow/UserPo.h"
#include "ui/view/DeclaredView.h"

// The account login screen of a build without a store channel. It signs in by itself, so only the
// super button is left to see.
class UserLoginView : public DeclaredView<UserLoginView> {
public:
    static constexpr const char* kAssetName = "UserLoginView";
    host::Button* btnLogin = nullptr;
    host::Button* btnCancle = nullptr;
    host::Button* btnSuper = nullptr;
    host::InputField* inputFieldName = nullptr;
    host::InputField* inputFieldPassword = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&UserLoginView::btnLogin>("Panel/Button/BtnGameLogin"),
            Widget<&UserLoginView::btnCancle>("Panel/Button/BtnCancle"),
            Widget<&UserLoginView::btnSuper>("Panel/Button/BtnSuper"),
            Widget<&UserLoginView::inputFieldName>("Panel/UserName/InputAccount"),
            Widget<&UserLoginView::inputFieldPassword>("Panel/Password/InputPassword"),
        };
    }

    void UpdateAccountNameAndPassword(const std::string& name, const host::Secret& password);
};

// Signs the player in through the game-services sign-in each time the screen shows, and starts the
// connection and the account login with the signed-in account.
class UserLoginMediator : public host::TableMediator<UserLoginMediator> {
public:
    static constexpr const char* NAME = "UserLoginMediator";

    AccountVO accountVO;
    bool isSignIn = false;

    UserLoginMediator();
    ~UserLoginMediator() override;
    static host::InterestTable<UserLoginMediator> Interests();

    UserLoginView* View() const { return view_.Get(); }

private:
    void showView();
    void hideView();
    void loginOnClick();
    void loginCancleOnClick();
    void loginSuperOnClick();
    void SignInCallback(const host::SignInResult& result);

    host::Handle<UserLoginView> view_;
    std::shared_ptr<UserLoginMediator*> self_;
};
