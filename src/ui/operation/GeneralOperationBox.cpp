/*
 * Runs one operation at a time through a shared bar and keeps its details in a single process-wide
 * state. Show marks the operation as running and asks UIManager for the bar; the load callback
 * then wires the bar's completion to OnFinished, fills the bar and stores the request. On
 * completion OnFinished calls the stored action with the stored ids and then calls Hide.
 */
#include "ui/operation/GeneralOperationBox.h"

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "ui/operation/GeneralOperationBar.h"
#include "ui/registration/UiViews.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

// IsRunning changes as soon as Show is called, while the other fields change in the load callback.
// Until that callback runs they still describe the previous request.
struct BoxState {
    host::Handle<GeneralOperationBar> generalOperationBar;
    GeneralOperationBox::FinishedAction finishedAction;
    int32_t currType = 0;
    int32_t selectId = 0;
    int32_t taskId = 0;
    bool IsRunning = false;
};

BoxState& State() {
    static BoxState state;
    return state;
}

}  // namespace

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kGeneralOperationBoxResetFiled =
    TestReset::File(&GeneralOperationBox::ResetForTests);

void GeneralOperationBox::ResetForTests() { State() = BoxState{}; }

int32_t GeneralOperationBox::currType() { return State().currType; }
bool GeneralOperationBox::IsRunning() { return State().IsRunning; }
int32_t GeneralOperationBox::selectId() { return State().selectId; }
int32_t GeneralOperationBox::taskId() { return State().taskId; }
GeneralOperationBar* GeneralOperationBox::generalOperationBar() { return State().generalOperationBar.Get(); }

void GeneralOperationBox::Show(const std::string& msg, int32_t type, int32_t selectId, int32_t taskId,
                               FinishedAction finishedAction, float time, int32_t novice) {
    State().IsRunning = true;
    DebugUtil::log("###Show General OperBox " + msg + " " + std::to_string(type) + " taskid" +
                   std::to_string(taskId));
    // The bar opens with its default parts where the package has no layout for it.
    RegisterUiViews();
    UIManager::ShowUIAsync(
        GeneralOperationBar::kPath, CanvasLayerOption::Overlay, false, false, false,
        [msg, type, selectId, taskId, finishedAction = std::move(finishedAction), time,
         novice](BaseUIView& loaded) {
            auto* bar = dynamic_cast<GeneralOperationBar*>(&loaded);
            if (!bar) return;
            BoxState& state = State();
            state.generalOperationBar = bar;
            bar->onFinished = [] { OnFinished(); };
            std::string icon;
            // The task's own icon applies only to a positive task id and a type other than 1.
            // Otherwise, or when no task record is found, icon stays empty and showInfo picks the
            // icon of the kind.
            if (taskId > 0 && type != 1) {
                if (const NewTaskPo* task = StaticDataManager::Instance().GetStaticData<NewTaskPo>(taskId))
                    icon = task->workIcon;
            }
            bar->showInfo(msg, type, time, icon);
            state.currType = type;
            state.finishedAction = finishedAction;
            state.selectId = selectId;
            state.taskId = taskId;
            // Sent after the state is stored, so a receiver that reads currType or taskId finds
            // this request.
            if (novice == kNoviceCollect) {
                NotifyFacade(NotificationConstant::START_DO_NOVICE, int32_t{392});
            } else if (novice == kNovicePickUp) {
                NotifyFacade(NotificationConstant::START_DO_NOVICE, int32_t{391});
            }
        });
}

void GeneralOperationBox::OnFinished() {
    // A copy: the action may start another operation and replace the stored one.
    const FinishedAction action = State().finishedAction;
    const int32_t select = State().selectId;
    const int32_t task = State().taskId;
    // The action runs before Hide, so it still sees the finished operation's currType and
    // IsRunning.
    if (action) action(select, task);
    Hide();
}

// After a pick-up prompt currType stays at -9 although IsRunning turns false, so the two answer
// different questions. For other kinds currType returns to 0 even when the bar object is already
// gone.
void GeneralOperationBox::Hide() {
    BoxState& state = State();
    if (state.currType != GeneralOperationBar::kPickUp) {
        if (GeneralOperationBar* bar = state.generalOperationBar.Get())
            UIManager::HideUI(bar->uiAssetName(), true, false);
        state.currType = 0;
    }
    state.IsRunning = false;
}
