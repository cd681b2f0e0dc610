/*
 * Shows the attribute detail popup and keeps its texts in step with the role model. A show
 * notification supplies the parent node, showPanel builds the popup or reuses the one it has, and
 * showUI writes the texts. The close button and the mask just deactivate the popup, whereas the
 * close notification destroys it and the next show builds a new one. The parent is remembered
 * across both.
 */
#include "role/screens/attribute/RoleDetailMediator.h"

#include <any>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/UIViewLoader.h"

using NC = NotificationConstant;

RoleDetailMediator::RoleDetailMediator() : TableMediator(NAME) {
    RegisterRoleViews();
    // With no facade yet the proxy stays null, and showPanel looks it up again.
    if (host::Facade* facade = host::Facade::Current()) roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
}

host::InterestTable<RoleDetailMediator> RoleDetailMediator::Interests() {
    return {
        {NC::ROLE_ATTRIBUTE_DETAIL_SHOW, &RoleDetailMediator::OnShow},
        {NC::ROLE_ATTRIBUTE_DETAIL_CLOSE, &RoleDetailMediator::OnClose},
        {NC::ROLE_ATTRIBUTE_UPDATE, &RoleDetailMediator::OnChanged},
        {NC::BATTLE_POWER_CHANGE, &RoleDetailMediator::OnChanged},
    };
}

void RoleDetailMediator::OnShow(const host::Notification& n) {
    // A parent that is still alive is kept, and the one in a later notification is ignored. The
    // pointer form of any_cast gives null for a body of another type instead of throwing, so such
    // a show goes on with the stored parent.
    if (!panelParentObj_)
        if (host::GameObject* const* parent = std::any_cast<host::GameObject*>(&n.Body()))
            panelParentObj_ = *parent;
    showPanel();
}

void RoleDetailMediator::OnClose() {
    if (RoleDetailView* view = view_.Get()) host::Engine::Destroy(view->GetGameObject());
    // Emptying the handle makes OnChanged skip its refresh and the next showPanel build a new
    // popup.
    view_.Reset();
}

void RoleDetailMediator::OnChanged() {
    // Tests that the popup exists, not that it is visible, so a hidden one is refilled too.
    if (view_) showUI();
}

void RoleDetailMediator::showPanel() {
    if (!roleProxy)
        if (host::Facade* facade = host::Facade::Current())
            roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
    // A popup that went with its parent counts as none: a new one is built.
    if (!view_) {
        host::GameObject* parent = panelParentObj_.Get();
        if (!parent) {
            host::Log::Error("RoleDetailMediator: no parent node for the detail popup");
            return;
        }
        // On either failure view_ stays empty, so a later show tries again from the start.
        RoleDetailView* view = UIViewLoader::LoadUIView<RoleDetailView>(kUIPath, parent);
        if (!view) {
            host::Log::Error(std::string("RoleDetailMediator: no template ") + kUIPath);
            return;
        }
        // Binding precedes both the click handlers, which dereference maskBtn and closeBtn, and
        // showUI, which walks the lists collected here.
        view->BindChildren();
        view_ = view;
        auto close = [this](host::GameObject*) { closeBtnEvent(); };
        PointerClickListener::Get(view->maskBtn->GetGameObject()).onClick = close;
        PointerClickListener::Get(view->closeBtn->GetGameObject()).onClick = close;
    }
    // Needed for a reused popup, which closeBtnEvent left inactive.
    view_->GetGameObject().SetActive(true);
    showUI();
}

void RoleDetailMediator::closeBtnEvent() {
    if (RoleDetailView* view = view_.Get()) view->GetGameObject().SetActive(false);
}

void RoleDetailMediator::showUI() {
    RoleDetailView* view = view_.Get();
    if (!view || !roleProxy) return;
    const RoleBaseInfoVO& base = roleProxy->roleBaseInfo();
    // Starts at 1 because entry 0 is the list's own node; from there the position doubles as the
    // attribute id. Entries without a text are skipped but still use up their number.
    for (std::size_t i = 1; i < view->attriValueChildTansArray.size(); ++i) {
        host::Text* text = RoleDetailView::Entry(view->attriValueChildTansArray, i);
        if (!text) continue;
        // Positions 47 and 48 come from the base info; another position, such as 3, is looked up
        // as attribute 3.
        if (i == kPower)
            text->text = std::to_string(base.power);
        else if (i == kTotalPower)
            text->text = std::to_string(base.totalPower);
        else
            text->text = roleProxy->GetAttriValueString(static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 1; i < view->attriTitleChildTansArray.size(); ++i)
        if (host::Text* text = RoleDetailView::Entry(view->attriTitleChildTansArray, i))
            text->text = RoleAttributeType::GetRoleAttributeNameByTypeId(static_cast<std::int32_t>(i));
}
