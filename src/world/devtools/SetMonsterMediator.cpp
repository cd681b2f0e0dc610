/*
 * Connects the placement window to the proxy that does the work. The open notification loads the
 * window, OnLoaded stores it and binds its buttons, and a click then passes the input texts to
 * AddMonster or calls SaveXML or ReadXML. The proxy is looked up again at each of those clicks,
 * and callbacks reach the mediator through the shared self_ cell.
 */
#include "world/devtools/SetMonsterMediator.h"

#if CLIENT_DEV_TOOLS

#include <memory>

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "world/WorldViews.h"
#include "world/devtools/SetMonsterProxy.h"

namespace {

SetMonsterProxy* Proxy() { return host::Registered<SetMonsterProxy>(); }

std::string TextOf(const host::InputField* input) { return input ? input->GetText() : std::string(); }

}  // namespace

SetMonsterMediator::SetMonsterMediator()
    : TableMediator(NAME), self_(std::make_shared<SetMonsterMediator*>(this)) {
    RegisterWorldViews();
}

// The callbacks share this cell, so nulling it lets one that runs later see that the mediator is
// gone.
SetMonsterMediator::~SetMonsterMediator() { *self_ = nullptr; }

host::InterestTable<SetMonsterMediator> SetMonsterMediator::Interests() {
    return {{NotificationConstant::UI_SETMONSTERVIEWC_OPEN, &SetMonsterMediator::showView}};
}

void SetMonsterMediator::RegisterWith(host::Facade& facade) {
    // An existing registration is kept, so a second call changes nothing.
    if (!facade.HasProxy(SetMonsterProxy::NAME)) facade.RegisterProxy(std::make_unique<SetMonsterProxy>());
    if (!facade.HasMediator(NAME)) facade.RegisterMediator(std::make_unique<SetMonsterMediator>());
}

void SetMonsterMediator::showView() {
    OpenScreenFor<SetMonsterView>(self_, kPath, {CanvasLayerOption::System, false, false, false},
                                  &SetMonsterMediator::OnLoaded);
}

void SetMonsterMediator::OnLoaded(SetMonsterView& loaded) {
    view = &loaded;
    // Must come before the bindings, because the widget pointers start out null.
    loaded.DeclareWidgets();
    // Each binding replaces the one an earlier opening left.
    BindClick(loaded.AddMonsterBtn, self_, &SetMonsterMediator::AddMonsterBtnOnClick);
    PointerClickListener::Get(loaded.ExportXMLBtn->GetGameObject()).onClick = [](host::GameObject*) {
        if (SetMonsterProxy* proxy = Proxy()) proxy->SaveXML();
    };
    PointerClickListener::Get(loaded.ReadXMLBtn->GetGameObject()).onClick = [](host::GameObject*) {
        if (SetMonsterProxy* proxy = Proxy()) proxy->ReadXML();
    };
    BindClick(loaded.CloseBtn, self_, &SetMonsterMediator::CloseBtnOnClick);
}

void SetMonsterMediator::CloseBtnOnClick() {
    if (SetMonsterView* open = view.Get()) UIManager::HideUI(open->uiAssetName(), true, false);
    // With the handle cleared, AddMonsterBtnOnClick returns early until the window is loaded
    // again.
    view = {};
}

void SetMonsterMediator::AddMonsterBtnOnClick() {
    SetMonsterView* open = view.Get();
    SetMonsterProxy* proxy = Proxy();
    if (!open || !proxy) return;
    // All ten arguments are strings, so a swapped pair would still compile; this is AddMonster's
    // order, which differs from the field order of Point.
    proxy->AddMonster(TextOf(open->Monsterid), TextOf(open->Priority), TextOf(open->DalayEnter),
                      TextOf(open->DirectTrigger), TextOf(open->Groupid), TextOf(open->Interval),
                      TextOf(open->Rotate), TextOf(open->MonsterNum), TextOf(open->MonsterRange),
                      TextOf(open->Tag));
}

#endif
