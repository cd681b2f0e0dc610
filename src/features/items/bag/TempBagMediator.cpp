/*
 * Fills the temporary bag's window from the item model and wires its two buttons. The open, update
 * and delete notifications lead to handlers that redraw through LocalizationView, which copies the
 * model's list and rebuilds the texts and cells from that copy. GetAll changes nothing itself: it
 * sends a request, and the window follows when an item notification arrives. The window may be
 * absent when a notification comes, so the update and delete handlers ask View() first.
 */
#include "features/items/bag/TempBagMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/BagViews.h"
#include "features/items/bag/TempBagView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

using N = NotificationConstant;

// Callbacks hold self_ weakly, so one that fires after this object is gone does nothing. The proxy
// may still be null here; LocalizationView and GetAll look it up again.
TempBagMediator::TempBagMediator() : TableMediator(NAME), self_(std::make_shared<TempBagMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) itemProxy = facade->RetrieveProxy<ItemProxy>();
    DataModelManager::RegisterDataModel(this);
    RegisterBagViews();
}

TempBagMediator::~TempBagMediator() { *self_ = nullptr; }

host::InterestTable<TempBagMediator> TempBagMediator::Interests() {
    using M = TempBagMediator;
    return {
        {N::TEMP_OPEN, &M::OnTempOpen},
        {N::UPDATE_TEMP_ITEM, &M::OnUpdateTempItem},
        {N::DELETE_TEMPBAG_ITEM_SUC, &M::OnDeleteTempItem},
    };
}

void TempBagMediator::OnTempOpen() {
    std::weak_ptr<TempBagMediator*> self = self_;
    OpenScreenFor<TempBagView>(
        self_, UIType::TempBagView, {CanvasLayerOption::Game, false, true, false},
        [self](TempBagMediator& mediator, TempBagView& view) {
            // A view already held wins over the one passed in, and the binding below works on the
            // held one.
            if (!mediator.view_) mediator.view_ = &view;
            TempBagView& shown = *mediator.view_;
            // The widget pointers have to be filled before the buttons are bound and the texts
            // written.
            shown.DeclareWidgets();
            BindClick(shown.CloseBtn, self, &TempBagMediator::Close);
            BindClick(shown.removeTemBagBtn, self, &TempBagMediator::GetAll);
            mediator.LocalizationView();
        });
}

void TempBagMediator::OnUpdateTempItem() {
    if (View()) LocalizationView();
}

void TempBagMediator::OnDeleteTempItem() {
    if (!View()) return;
    LocalizationView();
    // The list was copied afresh by the redraw just above, so empty means the last record has
    // left.
    if (TempBagList.empty()) Close();
}

void TempBagMediator::LocalizationView() {
    TempBagView* view = View();
    if (!itemProxy) itemProxy = ItemProxy::Current();
    if (!view || !itemProxy) return;
    TempBagList = itemProxy->getTempBagitemList();
    view->titleName->SetMarkup(host::Markup::Own(LocalizationText::GetText("TempBagPack")));
    // Three records read "(3/12)", and the loop below then draws three filled cells and nine empty
    // ones.
    view->cellCount->text = "(" + std::to_string(TempBagList.size()) + "/12)";
    view->removeTemBagBtnName->SetMarkup(host::Markup::Own(LocalizationText::GetText("N_GetAll")));
    host::GameObject& parent = view->cellParent->GetGameObject();
    // Detaching each child makes the count fall even if Destroy acts later; otherwise this loop
    // could run on.
    while (parent.ChildCount() > 0) {
        host::GameObject& child = parent.GetChild(parent.ChildCount() - 1);
        child.SetParent(nullptr, false);
        host::Engine::Destroy(child);
    }
    for (std::size_t i = 0; i < kCells; ++i) {
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) continue;
        if (i < TempBagList.size())
            cell->UpdateItemCellView(TempBagList[i]);
        else
            cell->EmptyItemCell();
    }
    host::UserLines::Say("temporary bag: " + view->cellCount->text);
}

void TempBagMediator::GetAll() {
    if (!itemProxy) itemProxy = ItemProxy::Current();
    if (!itemProxy || !itemProxy->canPutinBackpack()) return;
    host::UserLines::Say("temporary bag: take all request");
    NotifyFacade(N::SEND_BAGPACK_GETALL);
}

void TempBagMediator::Close() {
    if (!View()) return;
    UIManager::HideUI(TempBagView::kAssetName, false, false);
}
