/*
 * Opens, fills and closes the venture rumour list and plays the new-venture flourish.
 * Notifications reach the handlers through the Interests table, and the Z key uses the same route.
 * Opening runs from OnOpen to OnLoaded, which wires the close button and fills the list from
 * RumorProxy; later updates refill it only while the panel exists.
 */
#include "features/quests/rumor/RumorMediator.h"

#include <memory>
#include <vector>

#include "base/log/KeyboardManager.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/rumor/RumorNew.h"
#include "features/quests/rumor/RumorPanel.h"
#include "features/quests/rumor/RumorProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// Callbacks look the mediator up when they run instead of capturing it, so one that fires after
// its removal finds null.
RumorMediator* Live() { return host::Registered<RumorMediator>(); }

}  // namespace

RumorMediator::RumorMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<RumorPanel>(RumorPanel::kAssetName, {RumorPanel::kAssetName});
    UIViewLoader::RegisterView<RumorNew>(RumorNew::kAssetName, {RumorNew::kAssetName});
    KeyboardManager::registerKey(KeyCode::Z, [] { NotifyFacade(N::OPEN_RUMORNEW); });
}

RumorMediator::~RumorMediator() { KeyboardManager::unregisterKey(KeyCode::Z); }

host::InterestTable<RumorMediator> RumorMediator::Interests() {
    using M = RumorMediator;
    return {
        {N::OPEN_RUMORPANEL, &M::OnOpen},
        {N::CLOSE_RUMORPANEL, &M::ClosePanel},
        {N::OPEN_RUMORNEW, &M::OnOpenNew},
        {N::UPDATE_RUMORVENTUREINFO, &M::OnUpdate},
    };
}

void RumorMediator::OnOpen() {
    OpenScreenFor<BaseUIView>(&Live, RumorPanel::kUIPath, {CanvasLayerOption::Game, true, true, false},
                              &RumorMediator::OnLoaded);
}

void RumorMediator::OnLoaded(BaseUIView& loaded) {
    auto* view = dynamic_cast<RumorPanel*>(&loaded);
    if (!view) return;
    // Must be set before the next two calls, since both fetch the view through this handle.
    panel = view;
    AddUiEvent();
    UpdateDataList();
}

void RumorMediator::AddUiEvent() {
    RumorPanel* view = panel.Get();
    if (!view) return;
    // Binds m_BtnClose, which the next statement dereferences.
    view->DeclareWidgets();
    // Assigned, not added, so wiring the same button again replaces the handler.
    PointerClickListener::Get(view->m_BtnClose->GetGameObject()).onClick = [](host::GameObject*) {
        if (RumorMediator* self = Live()) self->ClosePanel();
    };
}

void RumorMediator::OnUpdate() {
    // A closed panel needs no refresh, because OnLoaded fills the list on the next opening.
    if (panel.Get()) UpdateDataList();
}

void RumorMediator::UpdateDataList() {
    RumorPanel* view = panel.Get();
    RumorProxy* rumors = RumorProxy::Current();
    if (!view || !rumors) return;
    std::vector<std::shared_ptr<const IRumor>> list;
    // Copied one by one because a vector of RumorSVO pointers does not convert to a vector of
    // IRumor pointers; the rumours themselves are shared.
    for (const std::shared_ptr<RumorSVO>& rumor : rumors->GetSortedRumSvos(true)) list.push_back(rumor);
    // The vector is local, so the pointer to it is good only during this call.
    view->SetListData(&list);
}

void RumorMediator::ClosePanel() {
    if (RumorPanel* view = panel.Get()) view->DestoryUI();
}

void RumorMediator::OnOpenNew() {
    OpenScreenFor<BaseUIView>(&Live, RumorNew::kUIPath, {CanvasLayerOption::System, false, true, false},
                              [](RumorMediator& self, BaseUIView& loaded) {
                                  auto* view = dynamic_cast<RumorNew*>(&loaded);
                                  // Set before the check, so a loaded view of another type empties
                                  // the handle, whereas OnLoaded keeps the former panel.
                                  self.rumNew = view;
                                  if (view) view->ShowEffect();
                              });
}
