/*
 * Runs the client's single dialog: Show closes the old one, opens the template for the wanted
 * kind, stores the caller's actions and fills the view. The view knows only four handlers, which
 * lead back to OnOk, OnCancle, OnClose and OnTimeout; these take the matching action out of the
 * shared state, close the dialog and then run it. That state lives in one static object, reached
 * through Boxes(), and Hide() empties its actions and view. The order inside Show matters, because
 * filling the view can already end a count-down and close the dialog.
 */
#include "ui/dialog/MessageBox.h"

#include <utility>

#include "base/singleton/TestReset.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/registration/UiViews.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"

namespace {

// The actions belong to the dialog in view; Hide() drops them together with it.
struct MessageBoxState {
    host::Handle<MessageBoxView> view;
    MessageBox::Action okAction;
    MessageBox::Action cancleAction;
    MessageBox::Action timeoutAction;
    // When set, the close button only closes and the cancel action is not run.
    bool isOnlyHideUI = false;
    // The line the user was last told of the open dialog.
    std::string said;
};

MessageBoxState& Boxes() {
    static MessageBoxState state;
    return state;
}

// The dialog closes first; the action runs after, so that whatever it opens stays open.
void CloseThenRun(MessageBox::Action action) {
    MessageBox::Hide();
    if (action) action();
}

}  // namespace

std::string MessageBox::TemplatePath(MessageBoxStyleType kind) {
    return std::string("MessageBoxView-") + MessageBoxStyleName(kind);
}

const char* MessageBoxStyleName(MessageBoxStyleType kind) {
    switch (kind) {
        case MessageBoxStyleType::OK:
            return "OK";
        case MessageBoxStyleType::OK_CANCLE:
            return "OK_CANCLE";
        case MessageBoxStyleType::OK_CANCLE_SPECIAL_0:
            return "OK_CANCLE_SPECIAL_0";
    }
    // A value outside the enumeration counts as OK, as it does in KindWidgets.
    return "OK";
}

// An empty text leaves the caption that the template carries.
void MessageBoxView::SetCaption(host::Text& caption, const std::string& text) {
    if (!text.empty()) caption.text = text;
}

// Takes a pointer to the member, not the function in it, so the handler is looked up at the click
// and may be set or replaced after this call.
void MessageBoxView::Listen(host::Button& button, std::function<void()> MessageBoxView::*handler) {
    host::Handle<MessageBoxView> self(this);
    PointerClickListener::Get(button.GetGameObject()).onClick = [self, handler](host::GameObject*) {
        if (self && (self.Get()->*handler)) {
            // Runs a copy, because the handler closes the dialog and may take the view, with the
            // stored function, away while it is still running.
            auto callback = self.Get()->*handler;
            callback();
        }
    };
}

void MessageBoxView::UpdateMessageBoxView(const std::string& title, const std::string& message,
                                          MessageBoxStyleType kind, bool isNeedTimer, std::int32_t remainTime,
                                          const std::string& okTitle, const std::string& cancleTitle,
                                          bool hideCloseBtn) {
    style = kind;
    leftTime = static_cast<float>(remainTime);
    strCancleTitle = cancleTitle;
    DeclareWidgets();
    // Fills the pointers for this kind only; those its template lacks stay null, which the tests
    // below rely on.
    BindWidgets(KindWidgets(kind));
    txtDetailMsg->SetMarkup(host::Markup::Own(message));
    if (txtTitle) txtTitle->text = title;
    // The special template has neither style group, so both pointers are null for it.
    if (kind != MessageBoxStyleType::OK_CANCLE_SPECIAL_0) {
        const bool single = kind == MessageBoxStyleType::OK;
        style01_->GetGameObject().SetActive(single);
        style02_->GetGameObject().SetActive(!single);
    }
    Listen(*btnOk, &MessageBoxView::okOnClick);
    SetCaption(*btnOkTitle_, okTitle);
    if (btnCancle) {
        Listen(*btnCancle, &MessageBoxView::cancleOnClick);
        SetCaption(*btnCancleTitle, cancleTitle);
    }
    // Only the special kind has this control. It acts as cancel, whereas btnClose goes through
    // closeOnClick.
    if (closeControl_) Listen(*closeControl_, &MessageBoxView::cancleOnClick);
    btnClose->GetGameObject().SetActive(!hideCloseBtn);
    // Without a cancel button there is no caption to count down on.
    if (isNeedTimer && btnCancleTitle) StartCoroutine(CountDown());
}

std::vector<std::string> MessageBoxView::ShownCaptions() const {
    std::vector<std::string> captions;
    // A kind without a cancel button has null pointers here, and a button being destroyed no
    // longer counts as shown.
    const auto shown = [](const host::Button* button, const host::Text* caption) {
        return button && caption && button->GetGameObject().ActiveInHierarchy() &&
               !button->GetGameObject().IsDestroyRequested();
    };
    if (shown(btnOk, btnOkTitle_)) captions.push_back(btnOkTitle_->text);
    if (shown(btnCancle, btnCancleTitle)) captions.push_back(btnCancleTitle->text);
    return captions;
}

// Counts down before it waits: a remainTime of 3 shows 2 at once, 1 after a second and 0 after
// two, when the time-out runs.
host::Task MessageBoxView::CountDown() {
    for (;;) {
        leftTime -= 1;
        btnCancleTitle->text = strCancleTitle + "（" + std::to_string(static_cast<int>(leftTime)) + "）";
        if (leftTime <= 0) {
            // Copied for the same reason as in Listen: the time-out closes the dialog that owns
            // the function.
            if (auto callback = timeoutCallback) callback();
            co_return;
        }
        co_await host::WaitForSeconds{1.0};
    }
}

void MessageBoxView::Start() {
    // Depends on Show having set sameAsOpen before Start runs.
    if (!sameAsOpen)
        SoundUtil::playUISound(SoundUtil::ui_sound_tankuang, 1, SoundUtil::AssetType::AudioClip,
                               SoundUtil::kUIFolder);
    DeclareWidgets();
    Listen(*btnClose, &MessageBoxView::closeOnClick);
}

void MessageBox::Show(const std::string& title, const std::string& message, Action okAction,
                      MessageBoxStyleType kind, Action cancleAction, Action timeoutAction,
                      std::int32_t remainTime, const std::string& okTitle, const std::string& cancleTitle,
                      CanvasLayerOption layer, bool hideCloseBtn, bool useHideUI) {
    MessageBoxState& s = Boxes();
    const MessageBoxView* open = s.view.Get();
    // Has to be worked out before Hide() below, which resets the handle.
    const bool stillOpen = open && !open->IsDestroyRequested() && open->GetGameObject().ActiveInHierarchy();
    // The reconnect check shows its dialog again every second: the user is told when a dialog
    // opens, and again only when the open one's text changes. The line reads as the dialog does,
    // its buttons' captions last.
    auto tell = [&s, stillOpen, line = "message box: " + title + ": " + message](
                    const host::Handle<MessageBoxView>& shown) mutable {
        if (shown)
            for (const std::string& caption : shown->ShownCaptions()) line += " [" + caption + "]";
        // The captions are part of the comparison, so a changed button text alone counts as a new
        // message.
        const bool same = stillOpen && line == s.said;
        if (!same) host::UserLines::Say(line);
        if (shown) shown->sameAsOpen = same;
        s.said = std::move(line);
    };
    // Comes before the new actions are stored, since it clears all three.
    Hide();
    const std::string path = TemplatePath(kind);
    RegisterUiViews();
    auto* view = dynamic_cast<MessageBoxView*>(UIManager::ShowUI(path, layer, false, false, false));
    s.view = view;
    // Null also when the screen shown is not a MessageBoxView; the message is then still told,
    // without captions, and no action is kept.
    if (!view) {
        tell({});
        return;
    }
    // Filling the view may close it, so afterwards it is reached through this handle and not the
    // raw pointer.
    const host::Handle<MessageBoxView> shown(view);
    s.isOnlyHideUI = useHideUI;
    // A count-down needs both a positive time and something to run at its end.
    const bool isNeedTimer = remainTime > 0 && timeoutAction != nullptr;
    // The handlers and actions are in place before the view is filled: the count-down's first
    // step runs at once, and a count-down of one second ends in that step.
    view->okOnClick = &MessageBox::OnOk;
    view->cancleOnClick = &MessageBox::OnCancle;
    view->timeoutCallback = &MessageBox::OnTimeout;
    view->closeOnClick = &MessageBox::OnClose;
    s.okAction = std::move(okAction);
    s.cancleAction = std::move(cancleAction);
    s.timeoutAction = std::move(timeoutAction);
    view->UpdateMessageBoxView(title, message, kind, isNeedTimer, remainTime, okTitle, cancleTitle,
                               hideCloseBtn);
    // A count-down of one second has timed out, and closed the dialog, by now.
    tell(shown && s.view.Get() == shown.Get() ? shown : host::Handle<MessageBoxView>{});
}

void MessageBox::ShowUpLoading(const std::string& title, const std::string& message, Action okAction,
                               MessageBoxStyleType kind, Action cancleAction, Action timeoutAction,
                               std::int32_t remainTime, const std::string& okTitle,
                               const std::string& cancleTitle, CanvasLayerOption layer, bool hideCloseBtn,
                               bool useHideUI) {
    Show(title, message, std::move(okAction), kind, std::move(cancleAction), std::move(timeoutAction),
         remainTime, okTitle, cancleTitle, layer, hideCloseBtn, useHideUI);
}

void MessageBox::Hide() {
    MessageBoxState& s = Boxes();
    s.okAction = nullptr;
    s.cancleAction = nullptr;
    s.timeoutAction = nullptr;
    // The view's own asset name is used, so the right template is hidden whichever kind was open.
    if (MessageBoxView* view = s.view.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    s.view.Reset();
}

// The action is moved out first; the Hide() inside CloseThenRun would otherwise clear it before it
// could run.
void MessageBox::OnOk() { CloseThenRun(std::exchange(Boxes().okAction, nullptr)); }

void MessageBox::OnCancle() { CloseThenRun(std::exchange(Boxes().cancleAction, nullptr)); }

void MessageBox::OnClose() {
    MessageBoxState& s = Boxes();
    // With isOnlyHideUI the action stays in the state and is discarded by Hide().
    Action cancle = s.isOnlyHideUI ? nullptr : std::exchange(s.cancleAction, nullptr);
    CloseThenRun(std::move(cancle));
}

void MessageBox::OnTimeout() {
    MessageBoxState& s = Boxes();
    // Without an action the dialog stays open.
    if (!s.timeoutAction) return;
    CloseThenRun(std::exchange(s.timeoutAction, nullptr));
}

MessageBoxView* MessageBox::messageBoxView() { return Boxes().view.Get(); }

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kMessageBoxResetFiled = TestReset::File(&MessageBox::ResetForTests);

// Forgets the dialog and the last line told, but does not hide a screen that is still up.
void MessageBox::ResetForTests() { Boxes() = MessageBoxState{}; }
