#pragma once

#include <array>
#include <cstdint>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// One person of the wedding confirmation's invitee lists: the head, the name and the selection.
// A cell of a recycling list: it draws whichever person the list hands it.
class MarryPeopleCellTemplateView : public DeclaredCell<MarryPeopleCellTemplateView, DynamicInfinityItem> {
public:
    host::Image* m_headParentNode = nullptr;
    // Made by the list that owns the cell, replaced when the person changes.
    host::Handle<host::GameObject> m_head;
    host::Button* m_btnSelected = nullptr;
    host::GameObject* m_checkMark = nullptr;
    host::Text* m_textName = nullptr;
    // What the cell shows: the person's choice and id.
    bool m_isSelected = false;
    std::int64_t m_peopleId = -1;

    static auto Widgets() {
        using V = MarryPeopleCellTemplateView;
        return std::array{
            Widget<&V::m_headParentNode>("Info/HeadInfo"),
            Widget<&V::m_btnSelected>("Select"),
            ObjectAt<&V::m_checkMark>("Select/Checkmark"),
            Widget<&V::m_textName>("Info/NameInfo/Name"),
        };
    }

protected:
    void Awake() override { Bind(); }
};
