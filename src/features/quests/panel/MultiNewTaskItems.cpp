/*
 * Draws the rows of the task panel and handles clicks on them, one cell class per kind of task. A
 * cell keeps no task pointer: OnRender and Click both ask Task for it through the list entry in
 * m_Data. The base class fixes the order of work, and the subclasses replace steps such as
 * NameLine, Description, RenderExtras and OnAcceptedClick. TaskCellPools registers the cell
 * components and then builds a pool per kind from a JSON layout, whose child names are the ones
 * the cells look up. A missing child is skipped, which lets the shared code serve layouts with
 * different parts.
 */
#include "features/quests/panel/MultiNewTaskItems.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/text/FloatingTip.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewTaskPo.h"
#include "features/activity/QOVActivityProxy.h"

#include "features/quests/TaskMessage.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/PersonLuckFortuneVO.h"
#include "features/quests/model/SimulationTaskVO.h"
#include "features/quests/panel/TaskListEntry.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Reads 0 when no engine is running.
float GameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// Counted("Patrol", 3, 10) gives "Patrol(3/10)".
std::string Counted(const std::string& name, std::int32_t value, std::int32_t of) {
    return name + "(" + std::to_string(value) + "/" + std::to_string(of) + ")";
}

// Only the row's text goes through the colour parser; the progress is appended afterwards as it
// is.
std::string MarkedDesc(const IQuestTask& task, const NewTaskPo& po) {
    return KitLite::ParseColorString(po.taskDesc) + task.GetConditionProcess();
}

// The executor of the task when one is registered; creating one for a task whose row has no
// executor class is a table error, logged, and the cell then has none.
std::shared_ptr<NewTaskFinishCondi> ExecutorOf(std::int32_t taskId, bool create) {
    // Find leaves the registry as it is and may give null, while Get may create the executor and
    // throw. Both end as a null pointer for the caller.
    if (!create) return NewTaskFinishCondi::Find(taskId);
    try {
        return NewTaskFinishCondi::Get(taskId);
    } catch (const std::exception& error) {
        host::Log::Error(std::string("task cell: ") + error.what());
        return nullptr;
    }
}

// ExecutorClick calls this only when the executor handled the click itself; on its other path the
// stack is left to the called start routine.
void ClearInterruptStack() {
    if (NewTaskProxy* tasks = NewTaskProxy::Current()) {
        while (!tasks->StackNewTaskAutoExecInterruptByStory.empty())
            tasks->StackNewTaskAutoExecInterruptByStory.pop();
    }
}

}  // namespace

// The executor's own click when it has one; else the task starts as a player's click.
void ExecutorClick(IQuestTask& task) {
    // The shared pointer keeps the executor alive through its own click, even if that click
    // finishes the task and unregisters it.
    const std::shared_ptr<NewTaskFinishCondi> executor = ExecutorOf(task.GetID(), true);
    if (executor && executor->GetClickDoingEnable()) {
        executor->DefaultClickDoing();
        ClearInterruptStack();
    } else {
        KitLite::StartTriggerTaskItemImplByManuallyClick(task);
    }
}

// The shared shape.

void MultiNewTaskItem::OnCreated() {
    // Runs once, from the first OnRender. The click is bound to the background, so a cell without
    // m_RectBg takes no clicks.
    SetChildShown("m_GoAutoExec", false);
    if (host::GameObject* bg = Child("m_RectBg")) {
        // The listener holds a handle, so a click that arrives after the cell is destroyed is
        // dropped.
        host::Handle<MultiNewTaskItem> self(*this);
        PointerClickListener::Get(*bg).onClick = [self](host::GameObject*) {
            if (MultiNewTaskItem* cell = self.Get()) cell->Click();
        };
    }
}

// A cell taken from the pool may still show the mark of the row it drew before.
void MultiNewTaskItem::ResetFromCache() { SetChildShown("m_GoAutoExec", false); }

host::GameObject* MultiNewTaskItem::Child(const char* name) const { return GetGameObject().FindChild(name); }

// A missing child is ignored, so shared code may name parts that a given layout lacks.
void MultiNewTaskItem::SetChildShown(const char* name, bool shown) const {
    if (host::GameObject* child = Child(name)) child->SetActive(shown);
}

host::Text* MultiNewTaskItem::NameText() const {
    host::GameObject* child = Child("m_TxtTaskName");
    return child ? child->GetComponent<host::Text>() : nullptr;
}

host::Text* MultiNewTaskItem::DesText() const {
    host::GameObject* child = Child("m_TxtTaskDes");
    return child ? child->GetComponent<host::Text>() : nullptr;
}

// Resolves the task anew on each call, so a task removed since the last drawing gives null instead
// of a stale pointer.
IQuestTask* MultiNewTaskItem::Task() const {
    const auto* entry = dynamic_cast<const TaskListEntry*>(m_Data.get());
    if (!entry) return nullptr;
    // Tested before the proxy is fetched, so the simulation row also works while there is no
    // NewTaskProxy.
    if (entry->GetRenderCacheVars() == CacheVar::MultiNewTaskSimulationItem)
        return &Message::TaskMessage::CreateSimulationRumorTask();
    NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return nullptr;
    // The fortune chain is a single object of the proxy and is not looked up by task id.
    if (entry->GetRenderCacheVars() == CacheVar::MultiNewTaskFortuneItem)
        return &tasks->GetPersonLuckFortuneVO();
    return tasks->GetTaskVO(entry->TaskID());
}

std::string MultiNewTaskItem::NameLine(const IQuestTask&, const NewTaskPo& po) const { return po.name; }

// The default takes the row's text unparsed; cells whose rows carry colour codes override this
// with MarkedDesc.
std::string MultiNewTaskItem::Description(const IQuestTask& task, const NewTaskPo& po) const {
    return po.taskDesc + task.GetConditionProcess();
}

std::int32_t MultiNewTaskItem::AutoMarkTaskID(const IQuestTask& task) const { return task.GetID(); }

// The order is fixed: the texts are set first, the description's height is measured from them, the
// size follows from that height, and the extras come last.
void MultiNewTaskItem::OnRender() {
    if (!created_) {
        created_ = true;
        OnCreated();
    }
    IQuestTask* task = Task();
    const NewTaskPo* po = task ? task->GetNewTaskPo() : nullptr;
    host::Text* name = NameText();
    host::Text* des = DesText();
    // Without a row the texts are cleared, so a reused cell does not show its former task; size,
    // mark and extras are not touched.
    if (!po) {
        if (name) name->text.clear();
        if (des) des->text.clear();
        return;
    }
    if (name) name->text = NameLine(*task, *po);
    if (des) {
        if (Resizes()) {
            KitLite::SetTextAndResize(*des, Description(*task, *po));
        } else {
            des->text = Description(*task, *po);
        }
        // GetSize reads this height, so it has to be taken after the new text is in place and
        // before the resizing below.
        desHeight_ = des->PreferredHeight();
    }
    if (Resizes()) {
        // Cell and background get the same size, which keeps the clickable area as tall as the
        // row.
        const glm::vec2 size = GetSize();
        if (auto* rect = GetGameObject().GetComponent<host::RectTransform>()) rect->SetSizeDelta(size);
        if (host::GameObject* bg = Child("m_RectBg"))
            if (auto* rect = bg->GetComponent<host::RectTransform>()) rect->SetSizeDelta(size);
    }
    if (HasAutoMark()) {
        const std::int32_t id = AutoMarkTaskID(*task);
        // Find is used here, so drawing the mark does not create an executor; a task without an
        // active one shows no mark.
        const std::shared_ptr<NewTaskFinishCondi> executor =
            NewTaskFinishCondi::IsNewTaskCondiActive(id) ? NewTaskFinishCondi::Find(id) : nullptr;
        SetChildShown("m_GoAutoExec", executor && executor->IsAutoExec());
    }
    RenderExtras(*task, *po);
}

// A resizing cell with a description 40 high and an extra of 30 is 70 high; the value is current
// only after OnRender has measured the text. Other cells keep the size of their layout.
glm::vec2 MultiNewTaskItem::GetSize() const {
    if (!Resizes()) return GetRectTransformSize();
    return {kWidth, desHeight_ + SizeExtra()};
}

void MultiNewTaskItem::Click() {
    const float now = GameTime();
    // With a guard of 3 seconds, a click accepted at 10 makes one at 12 show the tip, and one at
    // 13 is accepted again. A refused click does not move m_TimeIgnore, so repeated tapping does
    // not prolong the wait.
    if (Guarded() && now < m_TimeIgnore + GuardSeconds()) {
        FloatingTip::Show(LocalizationText::GetText("Task_czpfqsh"));
        return;
    }
    IQuestTask* task = Task();
    if (!task) return host::Log::Warning("task cell: the task of the clicked row is gone");
    // Set only after the task was found, so a click on a vanished row does not start the guard.
    if (Guarded()) m_TimeIgnore = now;
    const NewTaskPo* po = task->GetNewTaskPo();
    // Written before the click is carried out, because that may finish the task. The id stands in
    // for the name when the task has no row.
    host::UserLines::Say("task panel: clicked " + (po ? po->name : std::to_string(task->GetID())));
    OnAcceptedClick(*task);
}

void MultiNewTaskItem::OnAcceptedClick(IQuestTask& task) {
    KitLite::StartTriggerTaskItemImplByManuallyClick(task);
}

// The main line.

void MultiNewTaskMainLineItem::OnCreated() {
    MultiNewTaskItem::OnCreated();
    SetChildShown("m_GoRefreshEffect", false);
}

std::string MultiNewTaskMainLineItem::Description(const IQuestTask& task, const NewTaskPo& po) const {
    return MarkedDesc(task, po);
}

// Unlike the auto mark, this asks for the executor with creation allowed, so drawing a main-line
// row may register one.
void MultiNewTaskMainLineItem::RenderExtras(const IQuestTask& task, const NewTaskPo&) {
    const std::shared_ptr<NewTaskFinishCondi> executor = ExecutorOf(task.GetID(), true);
    const bool gained = executor && executor->GetGainNewEffectState();
    SetChildShown("m_GoNewEffect", gained);
    // `gained` is true only with an executor, which makes the dereference valid. The guide effect
    // is left out while the task runs by itself.
    SetChildShown("m_GoGuideEffect", gained && !executor->IsAutoExec());
}

void MultiNewTaskMainLineItem::OnAcceptedClick(IQuestTask& task) {
    // Copied first because the click may finish the task; `task` is not used after it.
    const std::int32_t id = task.GetID();
    ExecutorClick(task);
    // Starting may have finished the task; the flag is cleared on whichever executor is left.
    if (const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(id))
        executor->SetGainNewEffectState(false);
    // Sent after the flag is cleared, so a listener that reads the flag in response finds it
    // false.
    NotifyFacade(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
}

// Counted names.

std::string MultiNewTaskShiMenItem::NameLine(const IQuestTask& task, const NewTaskPo& po) const {
    // finishNum counts finished rounds, and the name shows the one in progress: 3 finished gives
    // "(4/10)". A task that is not a TaskVO counts as 0 finished and shows "(1/10)".
    const auto* vo = dynamic_cast<const TaskVO*>(&task);
    return Counted(po.name, (vo ? vo->finishNum : 0) + 1, 10);
}

std::string MultiNewTaskWuZhengRingItem::NameLine(const IQuestTask& task, const NewTaskPo& po) const {
    const auto* vo = dynamic_cast<const TaskVO*>(&task);
    return Counted(po.name, (vo ? vo->finishNum : 0) + 1, 10);
}

// Leaves out the progress that the base version appends.
std::string MultiNewTaskWuZhengRingItem::Description(const IQuestTask&, const NewTaskPo& po) const {
    return po.taskDesc;
}

// Same count as above, but out of 70: 69 finished rounds show "(70/70)".
std::string MultiNewTaskGuildDailyItem::NameLine(const IQuestTask& task, const NewTaskPo& po) const {
    const auto* vo = dynamic_cast<const TaskVO*>(&task);
    return Counted(po.name, (vo ? vo->finishNum : 0) + 1, 70);
}

// Here the name carries the colour codes; the other name lines use the row's name unparsed.
std::string MultiNewTaskGuildTypeItem::NameLine(const IQuestTask&, const NewTaskPo& po) const {
    return KitLite::ParseColorString(po.name);
}

// Gives the executor's own click precedence, where the base version starts the task directly.
void MultiNewTaskGuildTypeItem::OnAcceptedClick(IQuestTask& task) { ExecutorClick(task); }

// Marked descriptions.

std::string MultiNewTaskBranchItem::Description(const IQuestTask& task, const NewTaskPo& po) const {
    return MarkedDesc(task, po);
}

void MultiNewTaskBranchItem::RenderExtras(const IQuestTask&, const NewTaskPo& po) {
    host::GameObject* reward = Child("m_ImgReward");
    if (!reward) return;
    // Set either way, so a reused cell loses the icon of its former row when the new row names
    // none.
    reward->SetActive(!po.taskAwardicon.empty());
    if (po.taskAwardicon.empty()) return;
    // If the atlas has no such picture, the image keeps the sprite it had.
    if (auto* image = reward->GetComponent<host::Image>())
        if (const KitLite::Sprite sprite = KitLite::GetPicByAtlas("main_ui", po.taskAwardicon))
            image->sprite = *sprite;
}

// The base reset is not called; the branch layout has no m_GoAutoExec to hide.
void MultiNewTaskBranchItem::ResetFromCache() { SetChildShown("m_ImgReward", false); }

std::string MultiNewTaskMarryItem::Description(const IQuestTask& task, const NewTaskPo& po) const {
    return MarkedDesc(task, po);
}

std::string MultiNewTaskRushItem::Description(const IQuestTask& task, const NewTaskPo& po) const {
    return MarkedDesc(task, po);
}

// The bounty.

std::string MultiNewTaskRewardItem::GetTargetName(std::int32_t kind) {
    switch (kind) {
        case 1:
            return "小怪\t\t\t\t";
        case 2:
            return "精英怪\t\t\t";
        case 3:
            return "击败玩家\t\t";
        case 4:
            return "保卫旗帜\t\t";
        case 5:
            return "摧毁旗帜\t\t";
        case 6:
            return "采集物资\t\t";
        default:
            throw std::runtime_error("需要扩展");
    }
}

// Kind 4 is given a per-second unit, the other kinds plain points.
std::string MultiNewTaskRewardItem::GetStr(std::int32_t kind) { return kind == 4 ? "分/秒" : "分"; }

// Builds a heading, one line per entry of para2 and a total. "1|5,4|2" gives a line of kind 1 with
// 5 points and one of kind 4 with 2 per second; a condition of 30 and a target of 100 end it with
// "30/100".
std::string MultiNewTaskRewardItem::PointsText(const std::string& para2, std::int32_t condition,
                                               std::int32_t target) {
    std::string text = "<color=#FFFCEA>活动积分(组队共享):</color>\n";
    for (const std::string& entry : StringUtil::Split(para2, ',')) {
        const std::size_t bar = entry.find('|');
        if (bar == std::string::npos) throw std::invalid_argument("bounty entry without '|': " + entry);
        std::int32_t kind = 0;
        const char* first = entry.data();
        const auto [end, error] = std::from_chars(first, first + bar, kind);
        // Everything before the bar must be the number, so "1a|5" and "|5" both throw. The part
        // after the bar is not checked and is inserted as written.
        if (error != std::errc() || end != first + bar)
            throw std::invalid_argument("bounty entry of no kind: " + entry);
        text += "<color=#76D556>" + GetTargetName(kind) + entry.substr(bar + 1) + GetStr(kind) + "</color>\n";
    }
    text += "<color=#FFFCEA>积分完成度:" + std::to_string(condition) + "/" + std::to_string(target) +
            "</color>\n";
    return text;
}

std::string MultiNewTaskRewardItem::Description(const IQuestTask& task, const NewTaskPo& po) const {
    const auto* vo = dynamic_cast<const TaskVO*>(&task);
    // One bad entry empties the whole description, but the rest of the cell is still drawn.
    try {
        return PointsText(po.para2, vo ? vo->condition : 0, po.taskCondtionNum);
    } catch (const std::exception& error) {
        host::Log::Error("task cell: task " + std::to_string(po.id) + " para2: " + error.what());
        return std::string();
    }
}

void MultiNewTaskRewardItem::RenderExtras(const IQuestTask& task, const NewTaskPo& po) {
    host::GameObject* bar = Child("m_ImgBar");
    auto* rect = bar ? bar->GetComponent<host::RectTransform>() : nullptr;
    if (!rect) return;
    const auto* vo = dynamic_cast<const TaskVO*>(&task);
    const float condition = vo ? static_cast<float>(vo->condition) : 0.0f;
    // A row without a target draws an empty bar rather than dividing by zero.
    const float width =
        po.taskCondtionNum > 0 ? kBarWidth * condition / static_cast<float>(po.taskCondtionNum) : 0;
    // Only the width follows the progress, 30 of 120 giving a quarter of kBarWidth; the height
    // stays as the layout set it.
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void MultiNewTaskRewardItem::OnAcceptedClick(IQuestTask& task) {
    const NewTaskPo* po = task.GetNewTaskPo();
    if (!po) return;
    // A closed activity ends the click without a tip, before the level is looked at.
    if (!QOVActivityProxy::IsActivityOpen(po->HuoDongID)) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    // Both ends belong to the range: for 30 to 39, levels 30 and 39 start the task and 40 gets the
    // tip. Without role data the level counts as 0.
    if (level < po->minLv || level > po->maxLv)
        return FloatingTip::Show("任务不符合您的等级段，请放弃后重新接取");
    KitLite::StartTriggerTaskItemImplByManuallyClick(task);
}

// The fortune chain.

std::string MultiNewTaskFortuneItem::NameLine(const IQuestTask& task, const NewTaskPo&) const {
    const auto* fortune = dynamic_cast<const PersonLuckFortuneVO*>(&task);
    if (!fortune) return std::string();
    const std::int32_t index = fortune->GetCurrentActiveIndex();
    // The index counts from 0 over three steps. Index 0 shows "(1/3)", and an index of 3 or more
    // stays on the last step and shows "(3/3)".
    const std::int32_t shown = index >= 3 ? 2 : index;
    return Counted(fortune->GetTaskName(shown), shown + 1, 3);
}

// The text comes from the chain's current step and not from the row, with the same hold on the
// last step as the name.
std::string MultiNewTaskFortuneItem::Description(const IQuestTask& task, const NewTaskPo&) const {
    const auto* fortune = dynamic_cast<const PersonLuckFortuneVO*>(&task);
    if (!fortune) return std::string();
    const std::int32_t index = fortune->GetCurrentActiveIndex();
    return fortune->GetTaskDes(index >= 3 ? 2 : index) + task.GetConditionProcess();
}

void MultiNewTaskFortuneItem::OnCreated() {
    // Nothing is hidden on this cell; only the click is bound.
    if (host::GameObject* bg = Child("m_RectBg")) {
        host::Handle<MultiNewTaskItem> self(*this);
        PointerClickListener::Get(*bg).onClick = [self](host::GameObject*) {
            if (MultiNewTaskItem* cell = self.Get()) cell->Click();
        };
    }
}

// The stand-in rumour.

void MultiNewTaskSimulationItem::OnAcceptedClick(IQuestTask& task) {
    // Matches one exact id, the largest int32. Any other id does nothing here, as the default
    // start is not called.
    if (task.GetID() == 2147483647) NotifyFacade(N::OPEN_RUMORV2PANEL);
}

// The pools.

namespace {

// The name has a double use: it labels the pool object and is the component type in the layout, so
// it must match a name in RegisterComponents.
struct CellKind {
    CacheVars kind;
    const char* name;
    // The widgets beyond the shared four.
    const char* extras;
};

// Starts with a comma because LayoutOf appends it directly behind the last shared child.
constexpr const char* kAuto = R"(,{"name":"m_GoAutoExec","widgets":["Image"]})";

// A new kind of cell needs an entry here and a line in RegisterComponents. Empty extras add no
// child to the shared ones.
const CellKind kCells[] = {
    {CacheVar::MultiNewTaskMainLineItem, "MultiNewTaskMainLineItem",
     R"(,{"name":"m_GoAutoExec","widgets":["Image"]},{"name":"m_GoNewEffect"},{"name":"m_GoGuideEffect"},{"name":"m_GoRefreshEffect"})"},
    {CacheVar::MultiNewTaskFortuneItem, "MultiNewTaskFortuneItem", kAuto},
    {CacheVar::MultiNewTaskShiMenItem, "MultiNewTaskShiMenItem", kAuto},
    {CacheVar::MultiNewTaskRewardItem, "MultiNewTaskRewardItem",
     R"(,{"name":"m_GoAutoExec","widgets":["Image"]},{"name":"m_ImgBar","widgets":["Image"],"rect":{"size":[176,8]}})"},
    {CacheVar::MultiNewTaskBranchItem, "MultiNewTaskBranchItem",
     R"(,{"name":"m_ImgReward","widgets":["Image"]})"},
    {CacheVar::MultiNewTaskWuZhengRingItem, "MultiNewTaskWuZhengRingItem", kAuto},
    {CacheVar::MultiNewTaskZhuRongZhenHuoItem, "MultiNewTaskZhuRongZhenHuoItem", kAuto},
    {CacheVar::MultiNewTaskGuildDailyItem, "MultiNewTaskGuildDailyItem", kAuto},
    {CacheVar::MultiNewTaskGuildTypeItem, "MultiNewTaskGuildTypeItem", kAuto},
    {CacheVar::MultiNewTaskMarryItem, "MultiNewTaskMarryItem", ""},
    {CacheVar::MultiNewTaskRushItem, "MultiNewTaskRushItem", ""},
    {CacheVar::MultiNewTaskSimulationItem, "MultiNewTaskSimulationItem", ""},
};

// Joins the pieces into one JSON object without escaping, so names and extras must already be
// valid inside JSON. The cell and its background hang from the top left corner, so a taller size
// grows downwards.
std::string LayoutOf(const CellKind& cell) {
    return std::string(R"({"name":")") + cell.name +
           R"(","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],"size":[220,60]},"components":[{"type":")" +
           cell.name +
           R"("}],"children":[{"name":"m_RectBg","widgets":["Image"],"rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],"size":[220,60]}},)"
           R"({"name":"m_TxtTaskName","widgets":["Text"],"rect":{"size":[200,24]}},)"
           R"({"name":"m_TxtTaskDes","widgets":["Text"],"fontSize":18,"rect":{"size":[200,20]}})" +
           cell.extras + "]}";
}

// The JSON argument is ignored, as the cells take no settings from the layout.
template <class Cell>
void RegisterCell(const char* name) {
    host::Template::RegisterComponent(
        name, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

}  // namespace

void TaskCellPools::RegisterComponents() {
    RegisterCell<MultiNewTaskMainLineItem>("MultiNewTaskMainLineItem");
    RegisterCell<MultiNewTaskFortuneItem>("MultiNewTaskFortuneItem");
    RegisterCell<MultiNewTaskShiMenItem>("MultiNewTaskShiMenItem");
    RegisterCell<MultiNewTaskRewardItem>("MultiNewTaskRewardItem");
    RegisterCell<MultiNewTaskBranchItem>("MultiNewTaskBranchItem");
    RegisterCell<MultiNewTaskWuZhengRingItem>("MultiNewTaskWuZhengRingItem");
    RegisterCell<MultiNewTaskZhuRongZhenHuoItem>("MultiNewTaskZhuRongZhenHuoItem");
    RegisterCell<MultiNewTaskGuildDailyItem>("MultiNewTaskGuildDailyItem");
    RegisterCell<MultiNewTaskGuildTypeItem>("MultiNewTaskGuildTypeItem");
    RegisterCell<MultiNewTaskMarryItem>("MultiNewTaskMarryItem");
    RegisterCell<MultiNewTaskRushItem>("MultiNewTaskRushItem");
    RegisterCell<MultiNewTaskSimulationItem>("MultiNewTaskSimulationItem");
}

void TaskCellPools::Install(host::GameObject& holder) {
    // One name is enough to test, since RegisterComponents adds them all together. It has to run
    // before the layouts below are parsed, because they name these components.
    if (!host::Template::HasComponent("MultiNewTaskMainLineItem")) RegisterComponents();
    for (const CellKind& cell : kCells) {
        // Makes repeated calls harmless: a kind that already has a pool is skipped.
        if (ObjectPoolCacheable::Registered(cell.kind)) continue;
        host::GameObject& object = host::GameObject::Create(std::string("Pool_") + cell.name, &holder);
        auto& pool = object.AddComponent<ObjectPoolCacheable>();
        pool.m_Var = cell.kind;
        pool.m_Target = host::Template::Parse(LayoutOf(cell));
        // Called last, once the pool has its kind and the template it is to copy.
        pool.Init();
    }
}
