/*
 * Opens the hearsay list on a notification and fills it from the slots held by RumorProxy.
 * OnLoaded stores the panel, wires its buttons and draws the slots already known before it sends
 * the request; a later UPDATE_RUMORV2INFO redraws through OnUpdate. The panel is held by a handle,
 * and the methods check it before use, since the view can close between notifications.
 */
#include "features/quests/rumor/RumorV2Mediator.h"

#include <optional>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/quests/rumor/RumorV2Panel.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

RumorV2Mediator* Live() { return host::Registered<RumorV2Mediator>(); }

}  // namespace

RumorV2Mediator::RumorV2Mediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<RumorV2Panel>(RumorV2Panel::kAssetName, {RumorV2Panel::kAssetName});
}

host::InterestTable<RumorV2Mediator> RumorV2Mediator::Interests() {
    using M = RumorV2Mediator;
    return {
        {N::OPEN_RUMORV2PANEL, &M::OnOpen},
        {N::CLOSE_RUMORV2PANEL, &M::ClosePanel},
        {N::UPDATE_RUMORV2INFO, &M::OnUpdate},
    };
}

void RumorV2Mediator::OnOpen() {
    OpenScreenFor<BaseUIView>(&Live, RumorV2Panel::kUIPath, {CanvasLayerOption::Game, true, true, false},
                              &RumorV2Mediator::OnLoaded);
}

void RumorV2Mediator::OnLoaded(BaseUIView& loaded) {
    auto* view = dynamic_cast<RumorV2Panel*>(&loaded);
    if (!view) return;
    // Must be stored before AddUiEvent and UpdateDataList run, as both read panel and return
    // without it.
    panel = view;
    host::UserLines::Say("hearsay list opens");
    AddUiEvent();
    UpdateDataList();
    if (RumorProxy* rumors = RumorProxy::Current()) rumors->RequestHearsayList();
    NotifyFacade(N::START_DO_NOVICE, kOpenedNovice);
}

void RumorV2Mediator::AddUiEvent() {
    RumorV2Panel* view = panel.Get();
    if (!view) return;
    view->DeclareWidgets();
    // The handler captures nothing and looks the mediator up at the click, so it does nothing once
    // the mediator is unregistered.
    PointerClickListener::Get(view->m_BtnClose->GetGameObject()).onClick = [](host::GameObject*) {
        if (RumorV2Mediator* self = Live()) self->ClosePanel();
    };
    PointerClickListener::Get(view->m_BtnGo->GetGameObject()).onClick = [](host::GameObject*) {
        if (RumorV2Mediator* self = Live()) self->Run2Npc();
    };
}

void RumorV2Mediator::OnUpdate() {
    if (panel.Get()) UpdateDataList();
}

void RumorV2Mediator::UpdateDataList() {
    RumorV2Panel* view = panel.Get();
    RumorProxy* rumors = RumorProxy::Current();
    if (!view || !rumors) return;
    std::vector<std::shared_ptr<RumorV2Svo>> active;
    // Slots in other states are left out, and slot order is kept: states 1, 0, 1 pass the first
    // and third slot on.
    for (const std::shared_ptr<RumorV2Svo>& slot : rumors->ListRumorV2)
        if (slot->State == RumorV2Svo::kActive) active.push_back(slot);
    view->SetListData(active);
}

void RumorV2Mediator::Run2Npc() {
    const std::optional<OpenNpcDialogVO> host =
        OpenNpcDialogVO::CreateByFunctionId(OpenNpcDialogMenu::RumorHost);
    // Without a host the panel stays open and no walk is started.
    if (!host) return;
    NotifyFacade(N::START_RUN2NPC_AND_DOING_ACITVITY, *host);
    ClosePanel();
}

void RumorV2Mediator::ClosePanel() {
    if (RumorV2Panel* view = panel.Get()) view->DestoryUI();
}
