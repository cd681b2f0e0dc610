#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class RecCollectionItem;
namespace host {
class Button;
class GameObject;
class VerticalLayoutGroup;
}  // namespace host

// The pool preview: what a recruit type can bring, in two companion sections and an item section.
class RecCollectionPanel : public DeclaredView<RecCollectionPanel> {
public:
    static constexpr const char* kAssetName = "RecCollectionPanel";
    static constexpr const char* kPath = "UI/TovanView/RecCollectionPanel";

    host::Button* m_BtnClose = nullptr;
    host::GameObject* m_GoGroup = nullptr;
    // The group's layout, found or added by BindParts.
    host::VerticalLayoutGroup* m_Group = nullptr;
    host::GameObject* m_GoItemTovan = nullptr;
    host::GameObject* m_GoItemTovanp = nullptr;
    host::GameObject* m_GoItem = nullptr;
    // The sections' components, found or added by BindParts.
    RecCollectionItem* m_ItemTovan = nullptr;
    RecCollectionItem* m_ItemTovanp = nullptr;
    RecCollectionItem* m_Item = nullptr;

    static auto Widgets() {
        using V = RecCollectionPanel;
        return std::array{
            Widget<&V::m_BtnClose>("BtnClose"),
            ObjectAt<&V::m_GoGroup>("Group"),
            ObjectAt<&V::m_GoItemTovan>("Group/ItemTovan"),
            ObjectAt<&V::m_GoItemTovanp>("Group/ItemTovanp"),
            ObjectAt<&V::m_GoItem>("Group/Item"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
};
