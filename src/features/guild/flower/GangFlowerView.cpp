/*
 * Builds the seed cells, switches the buttons between three states and shows the drawn seed.
 * Prepare makes the cells, SetData gives them their seeds, and SetRandomSeed then finds one by
 * item id. The first seed is only marked; later ones run _PlayEffect, which holds m_IsRunning
 * until the highlight has landed.
 */
#include "features/guild/flower/GangFlowerView.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/guild/plant/GuildplantPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

namespace {

constexpr const char* kCommonAtlas = "SpriteSheet/common_ui";

}  // namespace

void GangFlowerCell::Build() {
    host::GameObject& cell = GetGameObject();
    m_Img = host::Handle<host::Image>(&RowWidget<host::Image>(cell, "", "Image"));
    m_TxtName = host::Handle<host::Text>(&RowWidget<host::Text>(cell, "TxtName", "Text"));
    // Prepare passes in a bare object, so the holder is normally created here; an existing
    // ItemCell child is used instead.
    host::GameObject* holder = cell.FindChild("ItemCell");
    if (!holder) holder = &host::GameObject::Create("ItemCell", &cell);
    m_Cell = host::Handle<ItemCellView>(&holder->GetOrAddComponent<ItemCellView>());
}

void GangFlowerCell::SetData(const GuildplantPo& row, std::int32_t index) {
    // Keeps the row's address, so the row must outlive the cell.
    m_Data = &row;
    Index = index;
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(row.itemId);
    if (m_TxtName) m_TxtName->text = item ? item->GetQualityHexColorName("") : std::string();
    if (m_Cell) m_Cell->UpdateItemCellView(row.itemId);
}

void GangFlowerCell::IsSelect(bool value) {
    m_IsSelect = value;
    if (m_Img) m_Img->sprite = host::Sprite{.atlas = kCommonAtlas, .name = value ? "select" : "img_sliced_0"};
}

void GangFlowerView::Prepare() {
    DeclareWidgets();
    // A second call adds no further cells, and without a parent none are made.
    if (!m_Cells.empty() || !m_CellParent) return;
    for (int i = 0; i < kCells; ++i) {
        host::GameObject& row =
            host::GameObject::Create("Cell" + std::to_string(i), &m_CellParent->GetGameObject());
        auto& cell = row.AddComponent<GangFlowerCell>();
        cell.Build();
        cell.Index = i;
        m_Cells.push_back(&cell);
    }
}

// State 0 shows the start button alone; 1 shows draw-again and pick but disables them while the
// effect runs; 2 enables them.
void GangFlowerView::SetState(std::int32_t value) {
    state = value;
    const bool drawing = value != 0;
    if (m_BtnStart) m_BtnStart->GetGameObject().SetActive(!drawing);
    for (host::Button* button : {m_BtnRestart, m_BtnPick})
        if (button) {
            button->GetGameObject().SetActive(drawing);
            button->interactable = value != 1;
        }
    if (m_GoNum) m_GoNum->GetGameObject().SetActive(drawing);
}

// Returns the first match if two cells share an item, whereas SetSelectID marks both.
GangFlowerCell* GangFlowerView::GetCellByItemID(std::int32_t itemID) const {
    for (GangFlowerCell* cell : m_Cells)
        if (cell->GetData() && cell->GetData()->itemId == itemID) return cell;
    return nullptr;
}

void GangFlowerView::SetSelectID(std::int32_t id) {
    for (GangFlowerCell* cell : m_Cells) cell->IsSelect(cell->GetData() && cell->GetData()->itemId == id);
}

void GangFlowerView::SetRandomSeed(std::int32_t itemID) {
    if (m_IsFirst) {
        SetSelectID(itemID);
        m_IsFirst = false;
        return;
    }
    m_IsRunning = true;
    SetState(1);
    GangFlowerCell* cell = GetCellByItemID(itemID);
    // A seed no cell shows: the window stays drawing until it is closed.
    if (!cell) {
        DebugUtil::log("guildplant error itemid " + std::to_string(itemID), DebugUtil::ERROR);
        return;
    }
    // _PlayEffect takes a count of steps, not an index, hence the added 1.
    StartCoroutine(_PlayEffect(cell->Index + 1));
}

void GangFlowerView::Highlight(std::size_t k) {
    for (std::size_t i = 0; i < m_Cells.size(); ++i) m_Cells[i]->IsSelect(i == k);
}

host::Task GangFlowerView::_PlayEffect(std::int32_t selectIndex) {
    const std::int32_t laps = RandomUtil::getRandomInt(2, 3);
    for (std::int32_t r = 0; r < laps; ++r)
        for (std::size_t k = 0; k < 6; ++k) {
            Highlight(k);
            // The first lap waits 0.1 s per cell, the second 0.15 s, so the highlight slows down.
            co_await host::WaitForSeconds{0.1 + 0.05 * r};
        }
    // For selectIndex 3 this lights cells 0, 1 and 2 with waits of 0.25, 0.35 and 0.45 s, and cell
    // 2 stays lit as the drawn seed.
    for (std::int32_t k = 0; k < selectIndex; ++k) {
        Highlight(static_cast<std::size_t>(k));
        co_await host::WaitForSeconds{0.15 + 0.1 * (k + 1)};
    }
    // The buttons are released only now, after the highlight has stopped.
    SetState(2);
    m_IsRunning = false;
    host::UserLines::Say("guild: the seed window drew seed " + std::to_string(selectIndex));
}
