/*
 * Builds one section of the pool preview as a group of item cells. Binding prepares the hidden
 * template cell and makes sure m_Root has a layout group; Fill then adds one cell per item id
 * under m_Root and records the id in shown_.
 */
#include "features/companions/recruit/collection/RecCollectionItem.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"

namespace {

constexpr const char* kClone = "Clone";

}  // namespace

void RecCollectionItem::OnBound() {
    host::GameObject& root = GetGameObject();
    host::GameObject* clone = root.FindChild(kClone);
    m_Clone = clone ? clone->GetComponent<ItemCellView>() : nullptr;
    if (!m_Clone && (m_Clone = ItemCellView::Create({}, &root))) m_Clone->GetGameObject().SetName(kClone);
    if (m_Clone) m_Clone->GetGameObject().SetActive(false);
    if (!m_Root->GetComponent<host::LayoutGroup>()) m_Root->AddComponent<host::VerticalLayoutGroup>();
}

void RecCollectionItem::Fill(const std::vector<std::int32_t>& items) {
    // Fill may be called before Awake has run, and m_Root is null until the widgets are bound.
    Bind();
    for (const std::int32_t itemId : items) {
        // A cell of the template's kind, made anew: the cell's own parts do not copy.
        ItemCellView* cell = ItemCellView::Create({}, m_Root);
        // An item whose cell cannot be made is left out of shown_ too, so Shown matches the cells
        // made.
        if (!cell) continue;
        host::GameObject& copy = cell->GetGameObject();
        copy.SetName(std::to_string(itemId));
        copy.GetTransform().SetLocalScale({1, 1, 1});
        copy.GetTransform().SetLocalEulerAngles({0, 0, 0});
        cell->UpdateItemCellView2(itemId, 1, false);
        shown_.push_back(itemId);
    }
    if (auto* layout = m_Root->GetComponent<host::LayoutGroup>()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}
