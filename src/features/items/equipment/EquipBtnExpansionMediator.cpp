/*
 * Opens an equipment tip with a bar of side buttons and handles the presses on them.
 * EQUIPMENT_TIPS_OPEN brings a record, which is copied; ShowUI then builds the bar, registers the
 * callbacks of the tip and shows it, and ExtContentAction moves the bar into the tip's content.
 * The callbacks and button presses look the mediator up again instead of holding it. The record
 * and m_IsInit must be set before ShowUI, and locking or unlocking ends by hiding the tip.
 */
#include "features/items/equipment/EquipBtnExpansionMediator.h"

#include <any>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/equipment/EquipBtnExpansionView.h"
#include "features/items/equipment/EquipTipContentHandler.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"

using N = NotificationConstant;

namespace {

// Null when no mediator is registered, so callers test the result before using it.
EquipBtnExpansionMediator* Current() { return host::Registered<EquipBtnExpansionMediator>(); }

// Each press finds the mediator again: a bar left in a hidden tip may outlive the facade.
void OnTap(host::GameObject& control, void (EquipBtnExpansionMediator::*handler)()) {
    PointerClickListener::Get(control).onClick = [handler](host::GameObject*) {
        if (EquipBtnExpansionMediator* self = Current()) (self->*handler)();
    };
}

}  // namespace

EquipBtnExpansionMediator::EquipBtnExpansionMediator() : TableMediator(NAME) {}

EquipBtnExpansionMediator::~EquipBtnExpansionMediator() = default;

host::InterestTable<EquipBtnExpansionMediator> EquipBtnExpansionMediator::Interests() {
    return {{N::EQUIPMENT_TIPS_OPEN, &EquipBtnExpansionMediator::OnTipsOpen}};
}

// Takes the record either as a shared pointer or by value and keeps its own copy, so later changes
// to the sender's record do not reach this tip. A null pointer or a body of another type returns
// early: the previous record stays and no tip opens.
void EquipBtnExpansionMediator::OnTipsOpen(const host::Notification& n) {
    const std::any& body = n.Body();
    if (const auto* shared = std::any_cast<ItemVOPtr>(&body); shared && *shared)
        itemVO_ = **shared;
    else if (const auto* record = std::any_cast<ItemVO>(&body))
        itemVO_ = *record;
    else
        return;
    // Must come before ShowUI, because InitLeftBtn refuses to add buttons while the flag is false.
    m_IsInit = true;
    ShowUI();
}

void EquipBtnExpansionMediator::InitData(const ItemVO& itemvo) {
    itemVO_ = itemvo;
    m_IsInit = true;
}

// Each call creates a new bar and points view_ at it. The buttons are added while the bar still
// has no parent; the tip's content becomes its parent in ExtContentAction.
void EquipBtnExpansionMediator::ShowUI() {
    EquipBtnExpansionView& view = EquipBtnExpansionView::Create();
    view_ = &view;
    if (view.m_ShareBtn) OnTap(view.m_ShareBtn->GetGameObject(), &EquipBtnExpansionMediator::OnClickShare);
    InitLeftBtn();
    EquipTipContentHandler::compareTipExtContentAction = [](host::Transform& content, const ItemVO& record) {
        if (EquipBtnExpansionMediator* self = Current()) self->CompareTipExtContentAction(content, record);
    };
    // Set before PropTip::Show, so that the action is in place when the tip opens.
    PropTip::SetExtContentAction([](host::Transform& content) {
        if (EquipBtnExpansionMediator* self = Current()) self->ExtContentAction(content);
    });
    // The two nulls are the anchor and the worn piece to compare with, which
    // EquipListItem::OnCellClick fills in for its own tip.
    if (itemVO_) PropTip::Show(*itemVO_, nullptr, nullptr);
}

void EquipBtnExpansionMediator::InitLeftBtn() {
    if (!m_IsInit) {
        host::Log::Error("EquipBtnExpansionMediator    InitLeftBtn   error    m_IsInit  ==False");
        return;
    }
    EquipBtnExpansionView* view = view_.Get();
    if (!view || !view->LeftList) {
        host::Log::Error(
            "EquipBtnExpansionMediator    InitLeftBtn   error    view == null  || view.LeftList == null");
        return;
    }
    TestBtnInit();
}

void EquipBtnExpansionMediator::TestBtnInit() {
    EquipBtnExpansionView* view = view_.Get();
    if (!view || !itemVO_) return;
    // The fold-out button has to be added first: OnClickBtnMore takes child 0 of the list as the
    // fold-out button and the rest as what it folds.
    host::Button& more = view->AddLeftButton();
    host::GameObject& moreObject = more.GetGameObject();
    screen_parts::Part<host::Text>(moreObject, "Text").text = LocalizationText::GetText("Btn_MoreTxt");
    screen_parts::Part<host::Image>(moreObject, "Arrow").GetGameObject().SetActive(true);
    OnTap(moreObject, &EquipBtnExpansionMediator::OnClickBtnMore);
    moreObject.SetActive(true);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVO_->itemId);
    // A piece without a static row, or whose canLock is not 1, gets the fold-out button alone.
    if (!row || row->canLock != 1) return;
    host::Button& lock = view->AddLeftButton();
    host::GameObject& lockObject = lock.GetGameObject();
    screen_parts::Part<host::Text>(lockObject, "Text").text =
        LocalizationText::GetText(itemVO_->locked == 1 ? "UnLock" : "Lock");
    screen_parts::Part<host::Image>(lockObject, "Arrow").GetGameObject().SetActive(false);
    OnTap(lockObject, &EquipBtnExpansionMediator::OnClickLockOrUnlock);
    // Starts folded away; the first press on the fold-out button shows it.
    lockObject.SetActive(false);
}

void EquipBtnExpansionMediator::ExtContentAction(host::Transform& content) {
    EquipBtnExpansionView* view = view_.Get();
    if (!view) return;
    view->GetGameObject().SetParent(&content.GetGameObject(), false);
}

void EquipBtnExpansionMediator::CompareTipExtContentAction(host::Transform&, const ItemVO&) {}

void EquipBtnExpansionMediator::OnClickBtnMore() {
    EquipBtnExpansionView* view = view_.Get();
    if (!view || !view->LeftList) return;
    host::GameObject& list = view->LeftList->GetGameObject();
    if (list.ChildCount() == 0) return;
    if (host::GameObject* arrow = list.GetChild(0).FindChild("Arrow")) {
        host::Transform& turned = arrow->GetTransform();
        // The half turn is added to the present rotation, so the arrow goes from 0 to 180 degrees
        // and a second press brings it back to its start.
        turned.SetLocalRotation(turned.LocalRotation() *
                                glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    }
    // Starts at 1 so that the fold-out button itself stays visible. Each child flips its own
    // state, so buttons added later must start hidden to fold together with the others.
    for (std::size_t i = 1; i < list.ChildCount(); ++i) {
        host::GameObject& child = list.GetChild(i);
        child.SetActive(!child.ActiveSelf());
    }
}

void EquipBtnExpansionMediator::OnClickLockOrUnlock() {
    // The bar went with a tip that was cleared meanwhile: nothing to act on.
    if (!view_ || !itemVO_) return;
    ItemProxy* items = ItemProxy::Current();
    // The request names the piece by its cell index, not by its item id, which appears only in the
    // log.
    const std::string cell = std::to_string(itemVO_->index);
    if (itemVO_->locked == 1) {
        DebugUtil::log("解锁     ID ==" + std::to_string(itemVO_->itemId) + "Index ==" + cell);
        host::UserLines::Say("equipment tip: unlock the piece in cell " + cell);
        if (items) items->SendItemUnLock(itemVO_->index);
    } else {
        DebugUtil::log("上锁     ID ==" + std::to_string(itemVO_->itemId) + "Index ==" + cell);
        host::UserLines::Say("equipment tip: lock the piece in cell " + cell);
        if (items) items->SendItemLock(itemVO_->index);
    }
    // The copied record keeps its old locked value, so the tip is closed rather than left with an
    // outdated label.
    CloseUI();
}

void EquipBtnExpansionMediator::OnClickShare() {}

void EquipBtnExpansionMediator::CloseUI() {
    // Until InitData or OnTipsOpen sets the flag again, InitLeftBtn only logs an error. The record
    // itself is kept.
    m_IsInit = false;
    PropTip::Hide();
}
