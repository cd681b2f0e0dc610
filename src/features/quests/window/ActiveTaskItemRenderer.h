#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// A cell of the task window's list: the task's name, and the selected or the unselected mark of
// its row. A tap on the cell hands it to the list's select handler.
class ActiveTaskItemRenderer : public DeclaredCell<ActiveTaskItemRenderer, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "ActiveTaskItemRenderer";

    host::Text* m_TxtTaskName = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&ActiveTaskItemRenderer::m_TxtTaskName>("m_TxtTaskName"),
        };
    }
    host::GameObject* m_GoSelected = nullptr;
    host::GameObject* m_GoUnSelected = nullptr;

    // What a tap on the cell does.
    void Click();

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
