/*
 * Resolves the scene objects behind the battle task panel and its slots, working by path from a
 * root object and creating default rows and quality marks where a list has no children. The view's
 * BindParts drives it: for both pages it collects the rows, puts the slot component on each and
 * binds that at once, so the slot lists hold usable slots when it returns.
 */
#include "features/battle/tasks/QOVActivityBattleTaskView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/ObjectPath.h"
#include "ui/view/RowWidget.h"

namespace {

host::GameObject& Part(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject&, host::GameObject&) {});
}

std::vector<host::Handle<QOVActivityBattleTaskInfo>> Slots(host::GameObject& root, std::string_view path,
                                                           int count) {
    host::GameObject& list = Part(root, path);
    // A list with children keeps its own rows and their number. An empty one with a count of 3
    // gets Task0, Task1 and Task2.
    if (list.ChildCount() == 0)
        for (int i = 0; i < count; ++i) host::GameObject::Create("Task" + std::to_string(i), &list);
    std::vector<host::Handle<QOVActivityBattleTaskInfo>> slots;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        // A row that already carries the component keeps it, so no row ends up with two.
        auto& slot = list.GetChild(i).GetOrAddComponent<QOVActivityBattleTaskInfo>();
        slot.Bind();
        slots.emplace_back(&slot);
    }
    return slots;
}

}  // namespace

void QOVActivityBattleTaskInfo::Bind() {
    host::GameObject& row = GetGameObject();
    gb_notTask = &Part(row, "gb_notTask");
    gb_tasking = &Part(row, "gb_tasking");
    gb_pinZhi = &Part(row, "gb_pinZhi");
    gb_reward = &Part(row, "gb_reward");
    gb_complate = &Part(row, "gb_complate");
    gb_executing = &Part(row, "gb_executing");
    img_notAccept = &Part(row, "img_notAccept");
    btn_accept = &RowWidget<host::Button>(row, "btn_accept", "Button");
    btn_item = &RowWidget<host::Button>(row, "gb_reward/btn_item", "Button");
    btn_getReward = &RowWidget<host::Button>(row, "btn_getReward", "Button");
    btn_close = &RowWidget<host::Button>(row, "btn_close", "Button");
    txt_taskingPrompt = &RowWidget<host::Text>(row, "gb_tasking/txt_taskingPrompt", "Text");
    txt_taskingValue = &RowWidget<host::Text>(row, "gb_tasking/txt_taskingValue", "Text");
    txt_rewardTitle = &RowWidget<host::Text>(row, "gb_reward/txt_rewardTitle", "Text");
    txt_zhanGong = &RowWidget<host::Text>(row, "gb_reward/txt_zhanGong", "Text");
    txt_des = &RowWidget<host::Text>(row, "txt_des", "Text");
    txt_btn_reward = &RowWidget<host::Text>(row, "btn_getReward/txt_btn_reward", "Text");
    host::GameObject& marks = Part(row, "gb_pinZhi");
    if (marks.ChildCount() == 0)
        for (int quality = 1; quality <= kDefaultQualities; ++quality)
            RowWidget<host::Image>(marks, "Quality" + std::to_string(quality), "Image");
    // Cleared first, so binding the same slot again does not list its marks twice.
    pinZhiList.clear();
    // Child order matters: SetTaskInfo in the mediator treats list position plus one as the
    // quality. A child without an Image takes no position.
    for (std::size_t i = 0; i < marks.ChildCount(); ++i)
        if (host::Image* mark = marks.GetChild(i).GetComponent<host::Image>()) pinZhiList.emplace_back(mark);
}

void QOVActivityBattleTaskView::BindParts() {
    // Stands before the guard, so it runs on every call, while the lookups below run once per
    // view.
    DeclareWidgets();
    if (partsBound_) return;
    partsBound_ = true;
    host::GameObject& root = GetGameObject();
    gb_AlreadyGetTask = &Part(root, "gb_AlreadyGetTask");
    gb_GetTask = &Part(root, "gb_GetTask");
    gb_tip = &Part(root, "gb_tip");
    alreadyGetTaskList = Slots(root, "gb_AlreadyGetTask/alreadyGetTaskList", kDefaultSlots);
    getTaskList = Slots(root, "gb_GetTask/getTaskList", kDefaultSlots);
}
