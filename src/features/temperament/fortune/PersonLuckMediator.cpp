/*
 * Runs the fortune panel from opening to closing. The open notification loads the screen, OnOpened
 * binds the buttons and draws it, and later quest or bag notifications redraw it while it is
 * shown. What is drawn and what the pick button does both follow the Status of the quest model's
 * group record. The click handlers send requests and do not change the record here. The panel_
 * handle marks the panel as open: it must be set before the first draw and is emptied on closing.
 */
#include "features/temperament/fortune/PersonLuckMediator.h"

#include <array>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/fortune/PersonLuckPanel.h"
#include "features/temperament/fortune/PersonLuckSeams.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

std::string Fraction(std::int32_t x, std::int32_t y) { return std::to_string(x) + "/" + std::to_string(y); }

}  // namespace

// self_ holds a pointer to this mediator that screen and click callbacks reach through weak
// references, so they do not keep the mediator alive.
PersonLuckMediator::PersonLuckMediator()
    : TableMediator(NAME), self_(std::make_shared<PersonLuckMediator*>(this)) {
    UIViewLoader::RegisterView<PersonLuckPanel>(PersonLuckPanel::kAssetName);
    if (host::Facade* facade = host::Facade::Current()) {
        // The bag is read through the item feature's seam; the lookup stays as the facade expects.
        facade->RetrieveProxy("ItemProxy");
        newTaskProxy = facade->RetrieveProxy<NewTaskProxy>();
    }
}

// Nulls the shared pointer, so a callback that still holds the block finds no mediator instead of
// a dangling one.
PersonLuckMediator::~PersonLuckMediator() { *self_ = nullptr; }

host::InterestTable<PersonLuckMediator> PersonLuckMediator::Interests() {
    return {
        {N::OPEN_PERSONLUCKPANEL, &PersonLuckMediator::OnOpen},
        {N::ONRESPONSE_PERSONLUCK_FORTUNE, &PersonLuckMediator::OnChanged},
        {N::UPDATE_PARCEL_ITEM, &PersonLuckMediator::OnChanged},
    };
}

// The constructor may have run before the quest model was registered, so an empty pointer is
// looked up again here. Callers still have to handle null.
NewTaskProxy* PersonLuckMediator::Tasks() {
    if (!newTaskProxy) newTaskProxy = NewTaskProxy::Current();
    return newTaskProxy;
}

PersonLuckPanel* PersonLuckMediator::Panel() const { return panel_.Get(); }

void PersonLuckMediator::OnOpen() {
    OpenScreenFor<PersonLuckPanel>(self_, UIType::PATH_PERSONLUCK,
                                   {CanvasLayerOption::Game, true, true, false},
                                   &PersonLuckMediator::OnOpened);
}

// The order matters: BindParts fills the button pointers that BindClick takes, and panel_ must be
// set before UpdatePersonLuckInfo, which returns at once without it.
void PersonLuckMediator::OnOpened(PersonLuckPanel& panel) {
    panel.BindParts();
    panel_ = host::Handle<PersonLuckPanel>(&panel);
    std::weak_ptr<PersonLuckMediator*> weak = self_;
    BindClick(panel.m_BtnClose, weak, &PersonLuckMediator::CloseOnClick);
    BindClick(panel.m_BtnPick, weak, &PersonLuckMediator::PickOnClick);
    BindClick(panel.m_BtnRefresh, weak, &PersonLuckMediator::RefreshOnClick);
    UpdatePersonLuckInfo();
    NotifyFacade(N::OPEN_NAVIGATION, std::string(PersonLuckPanel::kAssetName));
    if (panel.m_TxtPickCount)
        host::UserLines::Say("fortune: the panel opened: " + panel.m_TxtPickCount->text);
}

// Quest and bag notifications also arrive while the panel is closed; those are dropped, since
// opening redraws everything.
void PersonLuckMediator::OnChanged() {
    if (Panel()) UpdatePersonLuckInfo();
}

void PersonLuckMediator::UpdatePersonLuckInfo() {
    PersonLuckPanel* panel = Panel();
    if (!panel) return;
    panel->BindParts();
    const NewItemPo* token = StaticDataManager::Instance().GetStaticData<NewItemPo>(ITEMID);
    // Written before the quest model is asked for, so the token line is right even when that model
    // is missing.
    if (panel->m_TxtNum)
        panel->m_TxtNum->text = KitLite::GetItemName(token, nullptr) + ":" +
                                std::to_string(PersonLuckSeams::Instance().parcelItemNum(ITEMID)) + "/1";
    NewTaskProxy* tasks = Tasks();
    if (!tasks) return;
    const PersonLuckFortuneVO& vo = tasks->GetPersonLuckFortuneVO();
    panel->SetFortune(vo);
    if (panel->m_TxtPickCount) {
        // While a group runs, this counts tasks: active index 1 reads "2/3". Otherwise it counts
        // against the weekly limit, and Status 2 reads "20/20" whatever FinishNum holds.
        if (vo.Status == 1)
            panel->m_TxtPickCount->text = "任务进度：" + Fraction(vo.GetCurrentActiveIndex() + 1, 3);
        else
            panel->m_TxtPickCount->text =
                "本周可领：" + Fraction(vo.Status == 2 ? kWeeklyLimit : vo.FinishNum, kWeeklyLimit);
    }
    // Status 0 offers accepting and refreshing, 1 only going to the running task, and 2 hides the
    // pick button as well. The button's text is set even while it is hidden.
    SetShown(panel->m_BtnRefresh, vo.Status == 0);
    SetShown(panel->m_TxtNum, vo.Status == 0);
    SetShown(panel->m_BtnPick, vo.Status != 2);
    panel->SetButtonText(vo.Status == 0 ? "领取任务" : "前 往");
}

// Status 0 requests the group, 1 starts the active task, 2 only shows a tip, and each of them then
// closes the panel. Another status leaves it open.
void PersonLuckMediator::PickOnClick() {
    NewTaskProxy* tasks = Tasks();
    if (!tasks) return;
    const PersonLuckFortuneVO& vo = tasks->GetPersonLuckFortuneVO();
    if (vo.Status == 0) {
        host::UserLines::Say("fortune: a group is accepted");
        tasks->RequestAccpetPersonFortune();
    } else if (vo.Status == 2) {
        PopTips::ShowPopTips("次数不足");
    } else if (vo.Status == 1) {
        if (IQuestTask* task = tasks->GetITriggerTask(vo.GetID())) KitLite::StartTriggerTaskItemImpl(*task);
    } else {
        return;
    }
    CloseOnClick();
}

// The limit is checked before the token, so a player with no turns left is not sent to look for
// tokens. With a limit of 20, a FinishNum of 19 may still refresh and 20 may not. The panel stays
// open and is redrawn when a notification reaches OnChanged.
void PersonLuckMediator::RefreshOnClick() {
    NewTaskProxy* tasks = Tasks();
    if (!tasks) return;
    const PersonLuckFortuneVO& vo = tasks->GetPersonLuckFortuneVO();
    if (vo.FinishNum > kWeeklyLimit - 1) {
        PopTips::ShowPopTips("本周次数已达上限，无法刷新");
    } else if (PersonLuckSeams::Instance().parcelItemNum(ITEMID) >= 1) {
        host::UserLines::Say("fortune: the group is refreshed");
        tasks->RequestRefreshPersonFortune();
    } else {
        NotifyFacade(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{ITEMID, 1});
    }
}

void PersonLuckMediator::CloseOnClick() {
    // PickOnClick also ends here, so a second call has to do nothing.
    if (!panel_) return;
    // Emptied before the screen is hidden, so notifications sent during closing no longer redraw
    // the panel.
    panel_ = {};
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(PersonLuckPanel::kAssetName));
    UIManager::HideUI(PersonLuckPanel::kAssetName, true, true);
}
