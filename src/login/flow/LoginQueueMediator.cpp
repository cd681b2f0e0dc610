/*
 * Shows and updates the panel with the number of players ahead in the login queue, for a game
 * without a channel adapter. A queue notice opens the panel or refreshes the one already up, and
 * entering role selection hides it. Loading may finish late, so the load callback reaches the
 * mediator through a shared pointer that the destructor empties.
 */
#include "login/flow/LoginQueueMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/flow/MwsdkGameHandler.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

LoginQueueMediator::LoginQueueMediator()
    : TableMediator(NAME), self_(std::make_shared<LoginQueueMediator*>(this)) {
    RegisterLoginViews();
}

// The load callback may still hold self_; the null tells it that the mediator is gone.
LoginQueueMediator::~LoginQueueMediator() { *self_ = nullptr; }

host::InterestTable<LoginQueueMediator> LoginQueueMediator::Interests() {
    return {
        {NotificationConstant::SHOW_LOGIN_QUEUE, &LoginQueueMediator::OnQueue},
        {NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI, &LoginQueueMediator::hideView},
    };
}

std::string LoginQueueMediator::QueueText(std::int32_t count) {
    return "前面有 " + std::to_string(count) + " 玩家在等待登录，请稍候！";
}

void LoginQueueMediator::OnQueue(std::int32_t count) {
    if (MwsdkGameHandler::Sdk) return;
    showView(count);
}

void LoginQueueMediator::showView(std::int32_t count) {
    OpenScreenFor<LoginQueueView>(self_, UIType::PATH_LOGIN_QUEUE,
                                  {CanvasLayerOption::Game, false, false, false},
                                  [count](LoginQueueMediator& me, LoginQueueView& view) {
                                      // The view must be set first, because showLoginQueue() reads
                                      // it from view_.
                                      me.view_ = &view;
                                      me.showLoginQueue(count);
                                  });
    // A panel already up shows the new count at once; the load above only finds it again.
    showLoginQueue(count);
}

void LoginQueueMediator::showLoginQueue(std::int32_t count) {
    LoginQueueView* view = view_.Get();
    // While the panel is still loading there is nothing to write to; the load callback shows the
    // count then.
    if (!view || !view->numText) return;
    const std::string text = QueueText(count);
    // Said once per place, as the player reads the panel count down.
    if (view->numText->text != text) host::UserLines::Say("login queue: " + text);
    view->numText->text = text;
}

void LoginQueueMediator::hideView() {
    // The name is read from the view, so the handle is cleared only afterwards.
    if (LoginQueueView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    view_ = nullptr;
}
