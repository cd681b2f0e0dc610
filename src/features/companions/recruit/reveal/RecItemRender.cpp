/*
 * Prepares a reveal cell with its item cell and its waiting record. The record is made in Awake or
 * in OnBound, whichever runs first, and kept after that. An ItemCell child already in the layout
 * is used before a new one is made.
 */
#include "features/companions/recruit/reveal/RecItemRender.h"

#include "features/companions/recruit/reveal/YieldWaitingVO.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"

namespace {

constexpr const char* kItemCell = "ItemCell";

}  // namespace

void RecItemRender::Awake() {
    if (!m_WaitingData) m_WaitingData = std::make_shared<YieldWaitingVO>();
    Bind();
}

void RecItemRender::OnBound() {
    if (!m_WaitingData) m_WaitingData = std::make_shared<YieldWaitingVO>();
    host::GameObject& root = GetGameObject();
    host::GameObject* cell = root.FindChild(kItemCell);
    m_ItemCell = cell ? cell->GetComponent<ItemCellView>() : nullptr;
    if (!m_ItemCell && (m_ItemCell = ItemCellView::Create({}, &root)))
        m_ItemCell->GetGameObject().SetName(kItemCell);
}
