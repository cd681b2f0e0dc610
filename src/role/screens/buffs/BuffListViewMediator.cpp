/*
 * Runs the buff popup from three notifications. A list that comes in is first cut down by
 * WithIcons; opening keeps the result in opening_ until the view is loaded, while an update goes
 * straight to the popup. Either way an empty result closes it.
 */
#include "role/screens/buffs/BuffListViewMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

std::vector<BufferVO> WithIcons(const std::vector<BufferVO>* list) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without the role's proxy the result is empty, which the callers treat as no buffs left.
    if (!role) return {};
    return role->removeNoneIconBuff(list);
}

}  // namespace

BuffListViewMediator::BuffListViewMediator()
    : TableMediator(NAME), self_(std::make_shared<BuffListViewMediator*>(this)) {
    RegisterRoleViews();
}

// Callbacks share self_, so clearing what it points to tells a late one that the mediator is gone.
BuffListViewMediator::~BuffListViewMediator() { *self_ = nullptr; }

host::InterestTable<BuffListViewMediator> BuffListViewMediator::Interests() {
    return {
        {NotificationConstant::BUFF_LIST_VIEW_OPEN, &BuffListViewMediator::OnOpen},
        {NotificationConstant::BUFF_LIST_UPDATE, &BuffListViewMediator::OnUpdate},
        {NotificationConstant::BUFF_LIST_VIEW_CLOSE, &BuffListViewMediator::OnClose},
    };
}

void BuffListViewMediator::OnOpen(const std::vector<BufferVO>* list) {
    // Stored before the screen is asked for, because OnLoaded takes its rows from here and not
    // from the caller's list.
    opening_ = WithIcons(list);
    OpenScreenFor<BuffListView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                &BuffListViewMediator::OnLoaded);
}

void BuffListViewMediator::OnLoaded(BuffListView& loaded) {
    view = &loaded;
    loaded.DeclareWidgets();
    BindButton(loaded.btnClose, self_, &BuffListViewMediator::Close);
    // Checked only after view is set, since Close finds the popup through it.
    if (opening_.empty()) {
        Close();
        return;
    }
    loaded.showBuffList(&opening_);
}

void BuffListViewMediator::OnUpdate(const std::vector<BufferVO>* list) {
    std::vector<BufferVO> shown = WithIcons(list);
    BuffListView* popup = view.Get();
    if (!popup) return;
    if (shown.empty()) {
        Close();
        return;
    }
    // A hidden popup keeps its old rows, though an empty list has closed it above even then.
    if (popup->GetGameObject().ActiveInHierarchy()) popup->showBuffList(&shown);
}

void BuffListViewMediator::OnClose() { Close(); }

void BuffListViewMediator::Close() {
    if (BuffListView* popup = view.Get()) UIManager::HideUI(popup->uiAssetName(), true, false);
    view = nullptr;
}
