/*
 * Shows one loaded tab panel at a time and tells the window's owner when it is deactivated.
 */
#include "role/screens/RoleTabView.h"

void RoleTabView::SetActivePanel(int Index) {
    for (int i = 0; i < kTabCount; ++i)
        if (host::GameObject* panel = panels[static_cast<std::size_t>(i)].Get()) panel->SetActive(i == Index);
}

void RoleTabView::OnDisable() {
    BaseUIView::OnDisable();
    // Calls a copy, so the running function survives if the callback clears or replaces
    // onDeactivated.
    if (auto action = onDeactivated) action();
}
