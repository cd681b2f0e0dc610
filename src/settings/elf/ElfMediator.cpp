/*
 * Runs the assistant window from its opening to its close. The opening notification loads the
 * view, whose controls are then bound and whose first tab or question comes from the
 * notification's body. Tab choices pass through CurTabIndex to ShowTab, and questions through
 * CurKey to Ask; the question and answer panels are driven by notifications carrying their game
 * object. The handlers look the view up through a handle and do nothing once the window is gone.
 */
#include "settings/elf/ElfMediator.h"

#include <any>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/IdValueVO.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "settings/ElfProxy.h"
#include "settings/novice/NoviceConstants.h"
#include "settings/window/SettingWindowViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/widget/CommonWidget.h"

namespace {

using N = NotificationConstant;

void Novice(std::int32_t trigger) { NotifyFacade(N::START_DO_NOVICE, trigger); }

// The tab and keyword of an opening's body: an object array {tab, keyword}, or the chat link's
// pair of the same; none for anything else.
bool ReadBody(const std::any& body, std::int32_t& tab, std::string& key) {
    // The casts need exact types: the tab must be a std::int32_t, or the body is refused. A second
    // element that is not a std::string leaves key as it was, and the tab still counts.
    if (const auto* list = std::any_cast<std::vector<std::any>>(&body)) {
        if (list->empty()) return false;
        const auto* index = std::any_cast<std::int32_t>(&list->front());
        if (!index) return false;
        tab = *index;
        if (list->size() > 1)
            if (const auto* text = std::any_cast<std::string>(&(*list)[1])) key = *text;
        return true;
    }
    if (const auto* pair = std::any_cast<IdValueVO<std::int32_t, std::string>>(&body)) {
        tab = pair->id;
        key = pair->value;
        return true;
    }
    return false;
}

}  // namespace

// The shared cell holds this mediator's address; callbacks keep the cell, not the bare pointer.
ElfMediator::ElfMediator() : TableMediator(NAME), self_(std::make_shared<ElfMediator*>(this)) {
    RegisterSettingWindowViews();
}

// Emptying the cell shows callbacks that outlive the mediator that it is gone.
ElfMediator::~ElfMediator() { *self_ = nullptr; }

// The handlers differ in what they take: OnOpen the whole notification, because its body has
// several forms, OnOpenPic the body as a string list, OnClose nothing.
host::InterestTable<ElfMediator> ElfMediator::Interests() {
    return {
        {N::ELFVIEW_OPEN, &ElfMediator::OnOpen},
        {N::ELFVIEW_CLOSE, &ElfMediator::OnClose},
        {N::ELFVIEW_OPENPIC, &ElfMediator::OnOpenPic},
    };
}

ElfProxy* ElfMediator::MProxy() {
    if (!mProxy) mProxy = ElfProxy::Current();
    if (mProxy) mProxy->Init();
    return mProxy;
}

void ElfMediator::OnOpen(const host::Notification& notification) {
    MProxy();
    // Copied so the load callback owns the body and does not depend on the notification still
    // existing.
    const std::any body = notification.Body();
    OpenScreenFor<ElfView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                           [body](ElfMediator& me, ElfView& view) { me.OnLoaded(view, body); });
}

// The order matters: mView must be set and the controls bound before a tab is selected, because
// the selection travels through Action_Int to ShowTab, which needs the view.
void ElfMediator::OnLoaded(ElfView& view, const std::any& body) {
    mView = &view;
    view.DeclareWidgets();
    view.BuildTabs();
    NotifyFacade(N::OPEN_NAVIGATION, view.uiAssetName());
    BindControls(view);
    host::UserLines::Say("assistant: the window opens");
    std::int32_t tab = 0;
    std::string key;
    if (ReadBody(body, tab, key)) {
        // The sign is tested before the cast, which would turn -1 into a huge index. A tab the bar
        // does not have selects nothing, but the key is still asked.
        if (tab >= 0 && static_cast<std::size_t>(tab) < view.cwd->TabCount())
            CommonWidget::SetSelectedByIndex(view.cwd.get(), tab, true);
        // Asked after the tab is selected: showing tab 1 opens the answer panel without a keyword,
        // and that notification must not follow the one carrying the question.
        if (!key.empty()) {
            CurKey(key);
            Novice(NoviceTrigger::SPRITE_422);
        }
        return;
    }
    CurTabIndex(0);
    CommonWidget::SetSelectedByIndex(view.cwd.get(), 0, true);
}

void ElfMediator::BindControls(ElfView& view) {
    view.Panel_Keys->GetGameObject().SetActive(false);
    BindClick(view.Btn_Arrow, self_, &ElfMediator::ToggleKeys);
    // The voice button is bound to an empty handler, so a tap on it does nothing.
    BindClick(view.Btn_Voice, self_, [](ElfMediator&) {});
    BindClick(view.Btn_Main, self_, &ElfMediator::AskTyped);
    BindClick(view.Panel_Keys, self_, [](ElfMediator& m) {
        if (ElfView* shown = m.mView.Get()) shown->Panel_Keys->GetGameObject().SetActive(false);
    });
    view.InputField_Question->SetText("");
    // BuildTabs' callback skips an empty Action_Int, so a tab selected before this line would show
    // no panel.
    view.Action_Int = [this](std::int32_t tab) { CurTabIndex(tab); };
    BindClick(view.Btn_Close, self_, &ElfMediator::OnClose);
    BindClick(view.GO_Pic, self_, &ElfMediator::HidePic);
    BindClick(view.Btn_Clost_Panel_Pic, self_, &ElfMediator::HidePic);
    view.GO_Pic->GetGameObject().SetActive(false);
}

// The index is kept even without a window; ShowTab then returns at once.
void ElfMediator::CurTabIndex(std::int32_t tab) {
    curTabIndex = tab;
    ShowTab();
}

void ElfMediator::ShowTab() {
    ElfView* view = mView.Get();
    if (!view) return;
    view->hide->GetGameObject().SetActive(curTabIndex != 2);
    const auto panels = view->panelList();
    // A panel's position in the list is its tab number, so exactly one is active for tabs 0 to 2.
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->SetActive(static_cast<std::int32_t>(i) == curTabIndex);
    if (curTabIndex == 0) {
        view->Text_Title->text = "热点";
        NotifyFacade(N::ELFVIEW_QUESTION_OPEN, &view->Panel_Question().GetGameObject());
        Novice(NoviceTrigger::OnSpriteViewOpen);
        Novice(NoviceTrigger::SPRITE_423);
    } else if (curTabIndex == 1) {
        view->Text_Title->text = "问答";
        // The body is {panel object, keyword}; the empty any means that no question is asked yet.
        NotifyFacade(N::ELFVIEW_ANSWER_OPEN,
                     std::vector<std::any>{&view->Panel_Answer().GetGameObject(), std::any()});
        Novice(NoviceTrigger::OnAnswerViewOpen);
        Novice(NoviceTrigger::SPRITE_424);
    } else {
        view->Text_Title->text = "联系GM";
        view->panel_GM().ReflushGMView();
        view->panel_GM().Bind();
    }
}

void ElfMediator::CurKey(const std::string& key) {
    curKey = key;
    Ask();
}

void ElfMediator::Ask() {
    ElfView* view = mView.Get();
    if (!view || curKey.empty()) return;
    host::UserLines::Say("assistant: asked " + curKey);
    NotifyFacade(N::ELFVIEW_ANSWER_OPEN,
                 std::vector<std::any>{&view->Panel_Answer().GetGameObject(), std::any(curKey)});
    // Cleared so that a key is asked once; the notification holds its own copy.
    curKey.clear();
}

void ElfMediator::AskTyped() {
    ElfView* view = mView.Get();
    if (!view) return;
    const std::string typed = view->InputField_Question->GetText();
    if (typed.empty()) return;
    // Brings the answer panel up before the question is sent, for the same reason as in OnLoaded.
    CommonWidget::SetSelectedByIndex(view->cwd.get(), 1, true);
    // Repeats are kept: asking the same text twice lists it twice. Keys picked from the list are
    // not added again, since they go straight to CurKey.
    List_Str_Keys.push_back(typed);
    CurKey(typed);
    view->InputField_Question->SetText("");
}

// The list is rebuilt each time it opens, so it shows the keys typed since the last time.
void ElfMediator::ToggleKeys() {
    ElfView* view = mView.Get();
    if (!view) return;
    host::GameObject& keys = view->Panel_Keys->GetGameObject();
    if (keys.ActiveSelf()) {
        keys.SetActive(false);
        return;
    }
    keys.SetActive(true);
    // The handles outlive the window, so an entry may already have been destroyed with it; Get
    // then gives null and it is skipped.
    for (const auto& old : List_GO_Keys)
        if (host::GameObject* entry = old.Get()) host::Engine::Destroy(*entry);
    List_GO_Keys.clear();
    view->Template_Key->GetGameObject().SetActive(true);
    for (const std::string& key : List_Str_Keys) {
        host::GameObject& entry = host::GameObject::Create("Key", &view->Grid->GetGameObject());
        host::Template::AddWidget(entry, "Button");
        host::GameObject& caption = host::GameObject::Create("Text", &entry);
        host::Template::AddWidget(caption, "Text");
        caption.GetComponent<host::Text>()->text = key;
        // The key is captured by value: a reference into List_Str_Keys would dangle once a later
        // push_back moves its strings.
        BindClick(&entry, self_, [key](ElfMediator& m) {
            m.CurKey(key);
            if (ElfView* shown = m.mView.Get()) shown->Panel_Keys->GetGameObject().SetActive(false);
        });
        List_GO_Keys.emplace_back(&entry);
    }
    view->Template_Key->GetGameObject().SetActive(false);
}

// picture is {sheet, sprite}: {"ElfUI", "A"} shows sprite "A" of "SpriteSheet/ElfUI". A shorter
// list, or a window not visible, is ignored.
void ElfMediator::OnOpenPic(const std::vector<std::string>& picture) {
    MProxy();
    ElfView* view = mView.Get();
    if (!view || !view->GetGameObject().ActiveInHierarchy() || picture.size() < 2) return;
    view->GO_Pic->GetGameObject().SetActive(true);
    view->Image_Pic->sprite = host::Sprite{"SpriteSheet/" + picture[0], picture[1]};
    host::UserLines::Say("assistant: the picture " + picture[1] + " of SpriteSheet/" + picture[0] + " shows");
}

void ElfMediator::HidePic() {
    if (ElfView* view = mView.Get()) view->GO_Pic->GetGameObject().SetActive(false);
}

void ElfMediator::OnClose() {
    MProxy();
    ElfView* view = mView.Get();
    if (!view) return;
    // The name is copied while the view is still at hand, as hiding and the navigation notice need
    // it afterwards. mView is dropped before either runs, so a nested or second close returns
    // early.
    const std::string name = view->uiAssetName();
    mView = nullptr;
    UIManager::HideUI(name, true, true);
    NotifyFacade(N::ELFVIEW_HIDE);
    NotifyFacade(N::CLOSE_NAVIGATION, name);
    Novice(NoviceTrigger::OnCloseSpriteView);
    host::UserLines::Say("assistant: the window closed");
}
