/*
 * Shows one item as a cell and passes a press of its button to whoever set OnSelectHandler.
 */
#include "features/quests/windows/SubmitItem.h"

#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/quests/games/SmallGameSeams.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

void SubmitItem::OnBound() {
    // The listener holds a handle, so a press after the cell is gone does nothing.
    host::Handle<SubmitItem> self(this);
    PointerClickListener::Get(m_BtnSubmit->GetGameObject()).onClick = [self](host::GameObject*) {
        SubmitItem* cell = self.Get();
        // The handler is read at the press, so it may be set or replaced after binding.
        if (cell && cell->OnSelectHandler) cell->OnSelectHandler(cell);
    };
}

void SubmitItem::OnRenderer() {
    Bind();
    const std::shared_ptr<ItemVO> item = GetData<ItemVO>();
    if (!item) return;
    SmallGameSeams::Instance().showItemCell(*m_ItemCell, item->itemId);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
    // An item without a table row is coloured as quality 0.
    m_TxtName->SetMarkup(host::Markup::Own(
        ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, item.get()), row ? row->quality : 0)));
}
