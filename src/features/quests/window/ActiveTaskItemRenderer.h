#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// A cell of the task window's list: the task's name, and the selected or the unselected mark of
// its row. A tap on the cell hands it to the list's select handler.
class ActiveTaskItemRenderer : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "ActiveTaskItemRenderer";

    host::Text* m_TxtTaskName = nullptr;
    host::GameObject* m_GoSelected = nullptr;
    host::GameObject* m_GoUnSelected = nullptr;

    // Finds or builds the parts and binds the tap; once.
    void Bind();
    // What a tap on the cell does.
    void Click();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
