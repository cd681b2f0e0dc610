#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The small window of a collection task that asks to use an item on the NPC: the item, its name
// and one button captioned by the task.
class TaskQuickUse : public DeclaredView<TaskQuickUse> {
public:
    static constexpr const char* kAssetName = "TaskQuickUse";
    static constexpr const char* kUIPath = "UI/NewTask/TaskQuickUse";

    host::Button* m_Btn = nullptr;
    host::Text* m_BtnText = nullptr;
    // The item cell's object.
    host::Image* m_Item = nullptr;
    host::Text* m_Desc = nullptr;
    host::Button* m_BtnClose = nullptr;

    static auto Widgets() {
        using V = TaskQuickUse;
        return std::array{
            Widget<&V::m_Btn>("m_Btn"),   Widget<&V::m_BtnText>("m_Btn/Text"),  Widget<&V::m_Item>("m_Item"),
            Widget<&V::m_Desc>("m_Desc"), Widget<&V::m_BtnClose>("m_BtnClose"),
        };
    }
};
