#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// A cell of the submission window: the item (an ItemVO) in an item cell, its name in the colour of
// its quality, and the submit button, which hands the cell to the list's select handler.
class SubmitItem : public DeclaredCell<SubmitItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "SubmitItem";

    host::Button* m_BtnSubmit = nullptr;
    host::Text* m_TxtName = nullptr;
    host::GameObject* m_ItemCell = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&SubmitItem::m_BtnSubmit>("m_BtnSubmit"),
            Widget<&SubmitItem::m_TxtName>("m_TxtName"),
            ObjectAt<&SubmitItem::m_ItemCell>("m_ItemCell"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
