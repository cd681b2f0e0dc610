/*
 * Fills a list row in one of two modes and passes its tap on. Each UpdateSoulStoneCell overload
 * keeps one of itemVo and itemPo, nulls the other, and switches the two names and the level on or
 * off to match, so a reused row can change mode. The icon is drawn by the nested SoulStoneItem, on
 * which this class sets no click action.
 */
#include "features/soulstone/cells/SoulStoneItemCell.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

void SoulStoneItemCell::OnBound() {
    SoulStoneInfo = &PartObject(GetGameObject(), "SoulStoneItem").GetOrAddComponent<SoulStoneItem>();
    host::Handle<SoulStoneItemCell> self(this);
    BindClick(SoulStoneBtn, self, &SoulStoneItemCell::OnClick);
}

void SoulStoneItemCell::UpdateSoulStoneCell(const ItemVOPtr& itemVO) {
    Bind();
    // The models are the current facade's: a row kept across a logout reads the new ones.
    itemProxy = ItemProxy::Current();
    soulStoneProxy = SoulStoneProxy::Current();
    itemVo = itemVO;
    itemPo = nullptr;
    // Filling a row clears its selection, so a list that wants it selected must call UpdateSelect
    // after the update.
    Select->SetActive(false);
    const NewItemPo* row =
        itemVO ? StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVO->itemId) : nullptr;
    SoulStoneInfo->UpdateSoulStoneVO(itemVO, row);
    std::int32_t level = 0;
    // The item row's subType serves as the id of the cell the stone fits. The level stays 0 when
    // the model, the item row or the cell is missing.
    if (soulStoneProxy && row)
        if (const SoulStoneCellVO* cell = soulStoneProxy->getSoulStoneCellVoById(row->subType))
            level = cell->SoulStoneCellLevel;
    SoulStoneLevel->GetGameObject().SetActive(true);
    SoulStoneLevel->SetMarkup(
        host::Markup::Own(std::to_string(level) + LocalizationText::GetText("Parcel_Level")));
    SoulStoneNameVO->GetGameObject().SetActive(true);
    SoulStoneNameVO->text = row ? row->name : std::string();
    SoulStoneNamePO->GetGameObject().SetActive(false);
}

void SoulStoneItemCell::UpdateSoulStoneCell(const NewItemPo& itemPO) {
    Bind();
    // Just the address is kept, so the item row must stay alive until the tap that hands it back.
    itemPo = &itemPO;
    itemVo = nullptr;
    Select->SetActive(false);
    SoulStoneInfo->UpdateSoulStonePO(&itemPO);
    SoulStoneLevel->GetGameObject().SetActive(false);
    SoulStoneNameVO->GetGameObject().SetActive(false);
    SoulStoneNamePO->GetGameObject().SetActive(true);
    SoulStoneNamePO->text = itemPO.name;
}

void SoulStoneItemCell::UpdateSelect(bool show) {
    Bind();
    Select->SetActive(show);
}

void SoulStoneItemCell::OnClick() {
    if (!onClickAction) return;
    if (itemVo) {
        onClickAction(SoulStoneItem::Shown{itemVo});
        return;
    }
    if (itemPo) onClickAction(SoulStoneItem::Shown{itemPo});
}
