#include "features/soulstone/decompose/DecomposeResultCell.h"

#include <charconv>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

void DecomposeResultCell::OnBound() {
    itemCell = itemCellObject->GetComponent<ItemCellView>();
    if (!itemCell) itemCell = ItemCellView::Create({}, itemCellObject);
    // Without the cell template a bare cell still draws and answers a tap.
    if (!itemCell) itemCell = &itemCellObject->AddComponent<ItemCellView>();
    itemCell->SetOnClickAction([this](const ItemCellView::ClickTarget&) {
        if (onClickAction) onClickAction(obj);
    });
}

void DecomposeResultCell::UpdateDecomposeCell(const DecomposeResultCellVO& vo, bool isFirst) {
    Bind();
    obj = vo;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(vo.itemId);
    // An item id the table lacks draws no icon; the line still tells its count and chance.
    if (itemCell && row) itemCell->UpdateItemCellView(vo.itemId);
    Name->text = row ? row->name : std::string();
    Count->SetMarkup(host::Markup::Own(
        LocalizationText::GetText("数量：") +
        (isFirst ? std::to_string(vo.minNum) + "-" + std::to_string(vo.maxNum) : std::to_string(vo.num))));
    Probability->text = Percent(vo.probability);
}

std::string DecomposeResultCell::Percent(float probability) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, probability / 100.0f);
    return std::string(buffer, result.ptr) + "%";
}
