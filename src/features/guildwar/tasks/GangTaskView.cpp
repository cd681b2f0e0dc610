/*
 * Hands out the window's reward cells and task entries as plain pointers to scene objects that
 * stay in the scene. Widgets are declared first because both lists are reached through them.
 * Children are made only when a list is empty, so a second call finds the same ones.
 */
#include "features/guildwar/tasks/GangTaskView.h"

#include "features/guildwar/tasks/GangTaskTemplate.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

std::vector<host::GameObject*> GangTaskView::RewardCells() {
    DeclareWidgets();
    host::GameObject& list = rewardList->GetGameObject();
    if (list.ChildCount() == 0)
        for (std::size_t i = 0; i < kRewards; ++i)
            host::GameObject::Create("Award" + std::to_string(i), &list);
    std::vector<host::GameObject*> cells;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) cells.push_back(&list.GetChild(i));
    return cells;
}

std::vector<GangTaskTemplate*> GangTaskView::TaskEntries() {
    DeclareWidgets();
    host::GameObject& list = taskList->GetGameObject();
    if (list.ChildCount() == 0)
        for (std::size_t i = 0; i < kTasks; ++i) {
            host::GameObject& entry = host::GameObject::Create("Task" + std::to_string(i), &list);
            // One row under the other, as the window's list lays them out.
            auto& rect = entry.GetOrAddComponent<host::RectTransform>();
            rect.SetSizeDelta({600, kRowHeight});
            // Rows go downwards from the top: entry 2 sits at -240.
            rect.SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
            entry.AddComponent<GangTaskTemplate>();
            // Hidden until GangTaskTemplate::Draw activates it.
            entry.SetActive(false);
        }
    std::vector<GangTaskTemplate*> entries;
    // Children without the component are skipped, so an entry's index can differ from its child
    // index.
    for (std::size_t i = 0; i < list.ChildCount(); ++i)
        if (auto* entry = list.GetChild(i).GetComponent<GangTaskTemplate>()) entries.push_back(entry);
    return entries;
}
