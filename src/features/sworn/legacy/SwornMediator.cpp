/*
 * Drives the older sworn screen through its steps by showing one panel, hiding others and setting
 * the title picture. Notifications arrive through the table in Interests and lead either to a step
 * that loads the screen first or to one that needs it already held. Loading ends in Keep, which
 * stores the view and binds its buttons, and only then runs the step. Which panel is active serves
 * as the state: UpdateUI and OnUi choose by it. Group and vote data live in SwornProxy.
 */
#include "features/sworn/legacy/SwornMediator.h"

#include <any>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/legacy/Bottom_Manage_Sworn.h"
#include "features/sworn/legacy/Bottom_Name_Sworn.h"
#include "features/sworn/legacy/Panel_Rule_Sworn.h"
#include "features/sworn/legacy/Panel_Sort_Sworn.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/legacy/SwornView.h"
#include "features/sworn/panel/Panel_Show_Sworn.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"

using N = NotificationConstant;

namespace {

constexpr const char* kAtlas = "SpriteSheet/SwornUI";

// A missing panel counts as inactive, so callers need no null check of their own.
bool Active(const host::Component* panel) { return panel && panel->GetGameObject().ActiveSelf(); }

void Title(SwornView& view, const char* name) {
    // If the loader yields no sprite, one is built from the same atlas and name, so the title
    // still changes with the step.
    view.Image_Title->sprite = SpriteLoader::LoadSprite(kAtlas, name).value_or(host::Sprite{kAtlas, name});
    host::UserLines::Say(std::string("sworn: the older screen shows ") + name);
}

}  // namespace

// self_ is a shared cell holding the address of this mediator. Screen callbacks and buttons go
// through the cell and not through a bare pointer.
SwornMediator::SwornMediator() : TableMediator(NAME), self_(std::make_shared<SwornMediator*>(this)) {
    RegisterSwornViews();
}

// Emptying the cell lets a callback that still holds it find null instead of the address of a
// destroyed mediator.
SwornMediator::~SwornMediator() { *self_ = nullptr; }

// Both the close request and the exit command end in CloseUI. CMD_SWORN_SORTROLECLICK is listed,
// but its handler is empty, so nothing happens here on that event.
host::InterestTable<SwornMediator> SwornMediator::Interests() {
    using M = SwornMediator;
    return {
        {N::SWORNVIEW_OPEN, &M::OnOpen},
        {N::SWORNVIEW_CLOSE, &M::CloseUI},
        {N::CMD_SWORN_EXIT, &M::CloseUI},
        {N::CMD_SWORNSHIP1, &M::UpdateUI},
        {N::CMD_SWORN_VOTE_OUT, &M::OnVote},
        {N::CMD_SWORN_UI_OUT, &M::OnUi},
        {N::SWORNVIEW_SORT_OPEN, &M::ShowSortUI},
        {N::CMD_SWORN_SORTROLECLICK, &M::OnSortClick},
        {N::CMD_SWORN_SORTROLECLICK_BACK, &M::CMD_SWORN_SORTROLECLICK_BACK},
        {N::CMD_SWORN_SORTROLECOMPLETE, &M::CMD_SWORN_SORTROLECOMPLETE},
        {N::GET_ITEM_ZAD, &M::OnItems},
        {N::CMD_SWORN_FRIENDLY_NOENOUGH, &M::OnFriendlyNotEnough},
    };
}

// The proxy is looked up on first use and then kept. As long as none is registered the result is
// null and the next call looks again, so callers check it.
SwornProxy* SwornMediator::Proxy() {
    if (!mProxy) mProxy = SwornProxy::Current();
    return mProxy;
}

bool SwornMediator::IsCaptain() {
    const SwornProxy* model = Proxy();
    return model && model->IsCaptain();
}

void SwornMediator::OnOpen(std::int32_t index) { ShowView(index); }

// curType has to be set before Load, because ShowUI reads it once the screen is there. Index 1
// opens the management panel; any other value ends in the vote.
void SwornMediator::ShowView(std::int32_t index) {
    curType = static_cast<SwornViewType>(index);
    Load(&SwornMediator::ShowUI);
}

// Goes through Load, so the naming step can also start when no screen is held yet.
void SwornMediator::CMD_SWORN_SORTROLECOMPLETE() { Load(&SwornMediator::ShowNameUI); }

void SwornMediator::Load(void (SwornMediator::*then)()) {
    OpenScreenFor<SwornView>(self_, SwornView::kPath, {CanvasLayerOption::Game, true, true, false},
                             [then](SwornMediator& me, SwornView& view) {
                                 // Must come before the step, since the steps read view_ and
                                 // return without effect when it is empty.
                                 me.Keep(view);
                                 (me.*then)();
                             });
}

// While a screen is held a further load changes nothing, which keeps the two buttons from being
// bound again each time a step goes through Load.
void SwornMediator::Keep(SwornView& view) {
    if (view_) return;
    view_ = &view;
    view.BindParts();
    // The buttons get a weak pointer, so they do not prolong the life of the cell.
    std::weak_ptr<SwornMediator*> weak = self_;
    BindButton(view.Btn_Close, weak, &SwornMediator::OnClickBtn_Close);
    BindButton(view.Btn_Dialoge, weak, &SwornMediator::OnClickBtn_Dialoge);
}

void SwornMediator::ShowUI() {
    if (curType == SwornViewType::Manage) {
        ShowManageUI();
    } else {
        ShowRuleUI();
    }
}

void SwornMediator::ShowRuleUI() {
    SwornView* view = view_.Get();
    if (!view) return;
    SetShown(view->Panel_Rule, true);
    SetShown(view->Panel_Sort, false);
    SetShown(view->Bottom_Manage, false);
    SetShown(view->Bottom_Name, false);
    Title(*view, "Confirm_Sworn");
    // The votes are reset to 0 for the present team before the panel is shown, so it does not
    // start from those of an earlier round.
    if (SwornProxy* model = Proxy()) model->InitDic_RoleID_VOTE();
    view->Panel_Rule->ShowUI();
}

void SwornMediator::ShowManageUI() {
    SwornView* view = view_.Get();
    if (!view) return;
    SetShown(view->Bottom_Manage, true);
    SetShown(view->Panel_Rule, false);
    SetShown(view->Panel_Sort, false);
    SetShown(view->Bottom_Name, false);
    Title(*view, "Manage_Sworn");
    // Without a chosen group the panel shows, unfilled.
    if (const SwornProxy* model = Proxy(); model && model->MData())
        view->Bottom_Manage->ShowUI(model->MData()->id);
}

// Unlike the steps that go through Load, this one opens nothing: without a held screen it returns.
// The two bottom parts stay as they were.
void SwornMediator::ShowSortUI() {
    SwornView* view = view_.Get();
    if (!view) return;
    SetShown(view->Panel_Sort, true);
    SetShown(view->Panel_Rule, false);
    Title(*view, "Sort_Sworn");
    view->Panel_Sort->ShowUI(IsCaptain());
}

void SwornMediator::ShowNameUI() {
    SwornView* view = view_.Get();
    if (!view) return;
    SetShown(view->Bottom_Name, true);
    SetShown(view->Panel_Sort, false);
    Title(*view, "Name_Sworn");
    view->Bottom_Name->ShowUI(IsCaptain());
}

// Refreshes just the first active panel in this order: ordering, vote, naming, management. If
// ordering and naming were both active, only ordering would be redrawn.
void SwornMediator::UpdateUI() {
    SwornView* view = view_.Get();
    if (!view) return;
    if (Active(view->Panel_Sort)) {
        view->Panel_Sort->UpdateUI();
    } else if (Active(view->Panel_Rule)) {
        view->Panel_Rule->UpdateRuleUI();
    } else if (Active(view->Bottom_Name)) {
        view->Bottom_Name->UpdateUI();
    } else if (Active(view->Bottom_Manage)) {
        const SwornProxy* model = Proxy();
        view->Bottom_Manage->SwornShowNameUI(model && model->MData() ? model->MData()->id : 0);
    }
}

void SwornMediator::CloseUI() {
    SwornView* view = view_.Get();
    if (view && view->GetGameObject().ActiveSelf()) UIManager::HideUI(view->uiAssetName(), false, true);
}

void SwornMediator::CMD_SWORN_SORTROLECLICK_BACK(std::int32_t roleid) {
    if (SwornView* view = view_.Get()) view->Panel_Sort->SetRoleUI(roleid);
}

// A result of 0 ends the process and closes the screen; any other value only redraws the votes.
void SwornMediator::OnVote(std::int32_t vote) {
    SwornView* view = view_.Get();
    if (!view) return;
    if (vote != 0) {
        view->Panel_Rule->UpdateRuleUI();
    } else {
        CloseUI();
    }
}

// Steps 0, 1 and 3 close the screen, open the vote and open the naming. An unknown step is
// ignored.
void SwornMediator::OnUi(std::int32_t step) {
    switch (step) {
        case 0:
            CloseUI();
            break;
        case 1:
            ShowView(0);
            break;
        case 2:
            if (SwornView* view = view_.Get()) {
                // Step 2 depends on where the screen stands: from ordering it goes on to naming,
                // from any other panel it closes this screen and shows the result panel.
                if (Active(view->Panel_Sort)) {
                    ShowNameUI();
                } else {
                    CloseUI();
                    Panel_Show_Sworn::Show();
                }
            }
            break;
        case 3:
            CMD_SWORN_SORTROLECOMPLETE();
            break;
        default:
            break;
    }
}

// An item change matters only to the management panel, so it is dropped while that panel is
// hidden.
void SwornMediator::OnItems() {
    SwornView* view = view_.Get();
    if (view && Active(view->Bottom_Manage)) view->Bottom_Manage->UpdateUI();
}

// Takes the same way out as the close button, so the 0 vote is sent here too.
void SwornMediator::OnFriendlyNotEnough() {
    if (view_) OnClickBtn_Close();
}

// Closing counts as a vote of 0, whichever panel is showing. The vote is sent before the screen is
// hidden, with group id 0 when there is no proxy.
void SwornMediator::OnClickBtn_Close() {
    const SwornProxy* model = Proxy();
    SendNotification(N::CMD_SWORN_VOTE_IN,
                     std::vector<std::any>{std::int32_t{0}, model ? model->curGroupID : 0});
    CloseUI();
}

void SwornMediator::OnClickBtn_Dialoge() {
    const ChatProxy* chat = ChatProxy::Current();
    SendNotification(N::MAIN_UI_CHAT_SHOW, chat ? chat->currentTab : 0);
}
