/*
 * Shows one material in one of three states: level already opened, too few owned, or enough owned.
 * OnBound prepares the icon cell and the tap on the shortage mark; Fill stores the id that the tap
 * reads when it happens, so one handler serves whichever material was filled last.
 */
#include "features/companions/recruit/scripture/NeedItem.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

void NeedItem::OnBound() {
    m_Cell = m_CellRoot->GetComponent<ItemCellView>();
    if (!m_Cell) m_Cell = ItemCellView::Create({}, m_CellRoot);
    // The handler keeps a handle, not a raw pointer, so a tap after the cell is gone finds null
    // and does nothing.
    host::Handle<NeedItem> self(this);
    PointerClickListener::Get(m_NotEnough->GetGameObject()).onClick = [self](host::GameObject*) {
        if (NeedItem* cell = self.Get())
            NotifyFacade(NotificationConstant::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{cell->ITEMID, 1});
    };
}

bool NeedItem::Fill(std::int32_t itemId, std::int32_t count, bool opened) {
    Bind();
    ITEMID = itemId;
    COUNT = count;
    if (m_Cell) m_Cell->UpdateItemCellView2(itemId, 0, false);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::string name = row ? row->name : std::to_string(itemId);
    const std::string need = "\nX " + std::to_string(count);
    if (opened) {
        m_Txt->SetMarkup(host::Markup::Own(LocalizationText::GetText("yj")));
        m_NotEnough->GetGameObject().SetActive(false);
        return true;
    }
    // Owning exactly the needed count is enough: with count 5, owning 5 passes and owning 4 shows
    // the mark.
    if (TovanRecruitProxy::OwnedMaterial(itemId) < count) {
        m_Txt->SetMarkup(
            host::Markup::Own(TovanProxy::Substitute(LocalizationText::GetText("red"), {name + need})));
        m_NotEnough->GetGameObject().SetActive(true);
        return false;
    }
    m_Txt->text = row ? row->GetQualityHexColorName(need) : name + need;
    m_NotEnough->GetGameObject().SetActive(false);
    return true;
}
