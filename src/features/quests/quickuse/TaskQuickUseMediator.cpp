/*
 * Runs the quick-use window from the notification that carries a task row to the click that ends
 * it. OnOpen requests the screen, and OnLoaded later receives the view, fills it through SetInfo
 * and binds the buttons through AddEvent. Both buttons act on the task kept in m_Task, then close
 * the window. The panel handle links these steps: it is set before the window is filled and
 * cleared by Close.
 */
#include "features/quests/quickuse/TaskQuickUseMediator.h"

#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/quickuse/TaskQuickUse.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

TaskQuickUseMediator::TaskQuickUseMediator() : TableMediator(NAME) {
    // Registered at construction, ahead of any notification that could ask for the window.
    UIViewLoader::RegisterView<TaskQuickUse>(TaskQuickUse::kAssetName, {TaskQuickUse::kAssetName});
    // The item model sits above the quests: it is held by name, and the bag is read through seams.
    if (host::Facade* facade = host::Facade::Current()) m_ItemProxy = facade->RetrieveProxy("ItemProxy");
    m_NewTaskProxy = NewTaskProxy::Current();
}

host::InterestTable<TaskQuickUseMediator> TaskQuickUseMediator::Interests() {
    return {{N::OPEN_TASKQUICKUSEPANEL, &TaskQuickUseMediator::OnOpen}};
}

void TaskQuickUseMediator::OnOpen(const NewTaskPo& task) {
    // Any view is taken: a template of the wrong kind is logged there.
    OpenScreenFor<BaseUIView>(
        self_, TaskQuickUse::kUIPath, {CanvasLayerOption::Game, false, true, false},
        [task](TaskQuickUseMediator& m, BaseUIView& loaded) { m.OnLoaded(loaded, task); });
}

void TaskQuickUseMediator::OnLoaded(BaseUIView& loaded, const NewTaskPo& task) {
    auto* view = dynamic_cast<TaskQuickUse*>(&loaded);
    if (!view) {
        host::Log::Error(std::string("TaskQuickUseMediator: ") + TaskQuickUse::kUIPath +
                         " has no quick-use view");
        return;
    }
    // Stored before SetInfo and AddEvent, which both reach the view through this handle and give
    // up when it is empty.
    panel = view;
    // SetInfo and AddEvent test the widget pointers, which are null until they are declared.
    view->DeclareWidgets();
    if (!SetInfo(task)) {
        // A window without its item could only be closed: the task starts over instead.
        if (NewTaskProxy* proxy = NewTaskProxy::Current()) proxy->RemoveTaskFinishCondiByTaskID(task.id);
        Close();
        return;
    }
    AddEvent();
}

bool TaskQuickUseMediator::SetInfo(const NewTaskPo& task) {
    // Kept even when the parsing below fails, so m_Task names the last row tried, not the last one
    // shown.
    m_Task = task;
    const std::vector<std::string> parts = StringUtil::Split(task.para3, '|');
    // With "1203|Use" the id is 1203 and the caption "Use". "Use" alone has one part and "abc|Use"
    // has no number, so both leave the id empty. Parts after the second are ignored.
    const std::optional<std::int32_t> itemId =
        parts.size() >= 2 ? StringUtil::TryParseInt(parts[0]) : std::nullopt;
    if (!itemId) {
        host::Log::Error("TaskQuickUseMediator: task " + std::to_string(task.id) + " para3 \"" + task.para3 +
                         "\" is not item id|caption; the window closes");
        return false;
    }
    TaskQuickUse* view = panel.Get();
    if (!view) return false;
    if (view->m_BtnText) view->m_BtnText->text = parts[1];
    if (view->m_Item) {
        TaskSeams::Instance().showItemInCell(view->m_Item->GetGameObject(), *itemId);
    }
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(*itemId);
    if (view->m_Desc) view->m_Desc->text = KitLite::GetItemName(row, nullptr);
    host::UserLines::Say("quick use: " + (view->m_Desc ? view->m_Desc->text : std::string()) + " [" +
                         parts[1] + "]");
    return true;
}

// Needs a loaded view; a button the view lacks is skipped.
void TaskQuickUseMediator::AddEvent() {
    TaskQuickUse* view = panel.Get();
    if (!view) return;
    if (view->m_Btn) BindClick(view->m_Btn, self_, &TaskQuickUseMediator::OnUse);
    if (view->m_BtnClose) BindClick(view->m_BtnClose, self_, &TaskQuickUseMediator::OnClose);
}

void TaskQuickUseMediator::OnUse() {
    // The proxy is looked up at the click, and without one the window still closes.
    if (NewTaskProxy* proxy = NewTaskProxy::Current()) proxy->Move2NextTriggerAndExecute(m_Task.id);
    Close();
}

void TaskQuickUseMediator::OnClose() {
    if (NewTaskProxy* proxy = NewTaskProxy::Current()) proxy->RemoveTaskFinishCondiByTaskID(m_Task.id);
    Close();
}

// Clearing the handle makes Panel() return null until the next load, while m_Task keeps its row.
void TaskQuickUseMediator::Close() {
    UIManager::HideUI(TaskQuickUse::kAssetName, true, true);
    panel = nullptr;
}
