/*
 * Drives one screen that serves several pages: verifying, sorting, naming and managing a sworn
 * group. OnOpen loads the screen, Loaded binds its buttons once, and ShowPanel switches pages and
 * fills them from the model. Later notifications refresh whichever page is current, and a complete
 * set of votes moves the screen on to sorting. view_ marks whether the screen is up, so ClosePanel
 * must clear it before the next opening can bind again.
 */
#include "features/sworn/formation/NewSwornMediator.h"

#include <cstdint>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/formation/NewSwornName.h"
#include "features/sworn/formation/NewSwornSort.h"
#include "features/sworn/formation/NewSwornVerify.h"
#include "features/sworn/manage/NewSwornManage.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;
using Type = NewSwornView::Type;

namespace {

constexpr const char* kAtlas = "SwornUI";

// Fetched anew at each use and possibly null, hence the check at every call.
NewSwornProxy* Model() { return NewSwornProxy::Current(); }

// Types not listed here load no screen; ClosePanel is handled separately in OnOpen.
bool Showable(Type type) {
    return type == Type::Verify1 || type == Type::Sorting || type == Type::Naming || type == Type::Manage ||
           type == Type::Verify2;
}

// If the sprite cannot be loaded, one built from the atlas and name is used, so the previous
// page's title does not linger.
void Title(NewSwornView& view, const char* name) {
    view.ImgTitle->sprite = SpriteLoader::LoadSprite(kAtlas, name).value_or(host::Sprite{kAtlas, name});
    host::UserLines::Say(std::string("sworn: the screen shows ") + name);
}

}  // namespace

NewSwornMediator::NewSwornMediator() : TableMediator(NAME), self_(std::make_shared<NewSwornMediator*>(this)) {
    // Must be done before OnOpen can load the screen, whose parts are registered here.
    RegisterSwornViews();
}

NewSwornMediator::~NewSwornMediator() { *self_ = nullptr; }

host::InterestTable<NewSwornMediator> NewSwornMediator::Interests() {
    return {
        {N::OPEN_NEWSWORNUI, &NewSwornMediator::OnOpen},
        {N::UPDATENEWSWORNSHIP1, &NewSwornMediator::OnRecord},
        {N::EXITNEWSWORN, &NewSwornMediator::OnExit},
        {N::UPDATE_ROLEVOTESTATE, &NewSwornMediator::OnVote},
        {N::UPDATE_PARCEL_ITEM, &NewSwornMediator::OnParcel},
        {N::FRIEND_REFRESH_DATA, &NewSwornMediator::OnRecord},
    };
}

void NewSwornMediator::OnOpen(Type type) {
    if (Showable(type)) {
        OpenScreenFor<NewSwornView>(
            self_, NewSwornView::kPath, {CanvasLayerOption::Game, false, false, false},
            [type](NewSwornMediator& m, NewSwornView& view) { m.Loaded(view, type); });
    } else if (type == Type::ClosePanel) {
        ClosePanel();
    }
    // Sent for every type, including those that open nothing, and without waiting for the load to
    // finish.
    SendNotification(N::SOCIAL_CONNECTIONS_CLOSE);
}

// Opening again while the screen is up only switches the page; binding a second time would attach
// the handlers twice.
void NewSwornMediator::Loaded(NewSwornView& view, Type type) {
    if (!view_) {
        view_ = &view;
        view.BindParts();
        AddUIEvents(view);
    }
    ShowPanel(type);
}

void NewSwornMediator::OnRecord() {
    if (view_) UpdateSworn();
}

void NewSwornMediator::OnExit() {
    if (view_) ClosePanel();
    // The tip appears even when no sworn screen is open.
    PopTips::ShowPopTips("退出结义圈");
}

void NewSwornMediator::OnVote() {
    if (view_) UpdateSwornVote();
}

void NewSwornMediator::OnParcel() {
    // Item changes matter only to the managing page, so other pages are left alone.
    if (NewSwornView* view = view_.Get(); view && view->CurrentType == Type::Manage)
        view->SwornManage->UpdateModifyPanelInfo();
}

void NewSwornMediator::ShowPanel(Type type) {
    NewSwornView* view = view_.Get();
    if (!view) return;
    view->ShowPanel(type);
    NewSwornProxy* model = Model();
    switch (type) {
        case Type::Verify1:
        case Type::Verify2:
            view->SwornVerify->UpdateListInfos();
            Title(*view, "Confirm_Sworn");
            // Both types show the same page and title; VAR keeps them apart, CREATE for Verify1
            // and UP for Verify2.
            VAR = type == Type::Verify1 ? OPENVAR::CREATE : OPENVAR::UP;
            break;
        case Type::Sorting:
            view->SwornSort->InitSortInfo();
            Title(*view, "Sort_Sworn");
            break;
        case Type::Naming:
            if (model && model->HasSworn()) view->SwornName->UpdateSworn(model->GetSworn());
            Title(*view, "Name_Sworn");
            break;
        case Type::Manage:
            view->SwornManage->UpdateSworn();
            Title(*view, "Manage_Sworn");
            break;
        default:
            break;
    }
}

void NewSwornMediator::UpdateSworn() {
    NewSwornView* view = view_.Get();
    if (!view) return;
    NewSwornProxy* model = Model();
    // Null when there is no group. The sorting and naming pages then keep what they show, while
    // the verifying page is handed the null and the managing page updates itself.
    const NewSwornRef record = model && model->HasSworn() ? model->GetSworn() : nullptr;
    switch (view->CurrentType) {
        case Type::Verify1:
        case Type::Verify2:
            view->SwornVerify->UpdateSworn(record);
            break;
        case Type::Sorting:
            if (record) view->SwornSort->UpdateSwornByServer(record);
            break;
        case Type::Naming:
            if (record) view->SwornName->OnUpdateNameValues(record);
            break;
        case Type::Manage:
            view->SwornManage->UpdateSworn();
            break;
        default:
            break;
    }
}

void NewSwornMediator::UpdateSwornVote() {
    NewSwornView* view = view_.Get();
    if (!view) return;
    view->SwornVerify->UpdateListInfos();
    // Runs on each vote notification, so the one that completes the set turns the page to sorting.
    if (NewSwornProxy* model = Model(); model && model->GetIsAllVoted()) ShowPanel(Type::Sorting);
}

// Also clears the votes when no screen is up. Votes left over could make the next formation look
// fully agreed.
void NewSwornMediator::ClosePanel() {
    if (NewSwornView* view = view_.Get()) view->DestoryUI();
    view_ = nullptr;
    if (NewSwornProxy* model = Model()) model->ClearVotes();
}

void NewSwornMediator::CloseShared() {
    NewSwornView* view = view_.Get();
    // Asked before ClosePanel, which destroys the view and empties the handle. The request that
    // follows carries Type::ClosePanel; OnOpen answers that type with plain ClosePanel, which
    // sends no further request.
    const bool shared = view && view->NeedSyncCloing();
    ClosePanel();
    if (shared)
        if (NewSwornProxy* model = Model())
            model->RequestShowSwornUI(static_cast<std::uint8_t>(Type::ClosePanel));
}

void NewSwornMediator::AddUIEvents(NewSwornView& view) {
    std::weak_ptr<NewSwornMediator*> weak = self_;
    BindButton(view.SwornVerify->BtnCancel, weak, [](NewSwornMediator& m) {
        // The refusal is requested before CloseShared clears the local votes.
        if (NewSwornProxy* model = Model()) model->RequestSwornVote(0);
        m.CloseShared();
    });
    BindButton(view.SwornVerify->BtnOk, weak, [](NewSwornMediator& m) {
        // Agreeing leaves the screen open, since the remaining votes decide when sorting begins.
        if (NewSwornProxy* model = Model()) model->RequestSwornVote(1);
        if (NewSwornView* shown = m.view_.Get()) shown->SwornVerify->SetState(2);
    });
    BindButton(view.BtnClose, weak, [](NewSwornMediator& m) { m.CloseShared(); });
    // This is a plain callback and not a BindButton handler, so it checks by hand that the
    // mediator still exists.
    view.SwornSort->OnNextStep = [weak] {
        const auto alive = weak.lock();
        if (!alive || !*alive) return;
        (*alive)->ShowPanel(Type::Naming);
        if (NewSwornProxy* model = Model())
            model->RequestShowSwornUI(static_cast<std::uint8_t>(Type::Naming));
    };
    BindButton(view.SwornName->m_BtnOk, weak, [](NewSwornMediator& m) {
        NewSwornView* shown = m.view_.Get();
        if (!shown) return;
        // An incomplete name only brings a tip; the page stays open for another try.
        if (shown->SwornName->IsNameNull()) {
            PopTips::ShowPopTips("请输入完整的名称");
            return;
        }
        shown->SwornName->RequestCreate(1);
    });
    BindButton(view.SwornManage->m_BtnExit, weak, [weak](NewSwornMediator&) {
        // The question can outlast the screen and the mediator, so its answer captures the weak
        // pointer instead of the reference. The exit request goes out either way, and the panel is
        // closed only if the mediator is still there.
        MessageBox::Show(
            "", "是否确定割袍断义？",
            [weak] {
                if (NewSwornProxy* model = Model()) model->RequestSwornExit();
                if (const auto alive = weak.lock(); alive && *alive) (*alive)->ClosePanel();
            },
            MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
    });
    BindButton(view.SwornManage->m_BtnUpgrade, weak, [](NewSwornMediator& m) {
        NewSwornView* shown = m.view_.Get();
        // Only a leader's click leads to a request; for others the button does nothing.
        if (shown && shown->SwornManage->IsLeaderOperate())
            if (NewSwornProxy* model = Model()) model->RequestSwornTitleQuality();
    });
    BindButton(view.BtnChat, weak, [](NewSwornMediator& m) {
        const ChatProxy* chat = ChatProxy::Current();
        // Without a chat model the chat opens on tab 0.
        m.SendNotification(N::MAIN_UI_CHAT_SHOW, chat ? chat->currentTab : 0);
    });
}
