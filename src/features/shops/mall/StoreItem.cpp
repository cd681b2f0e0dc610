#include "features/shops/mall/StoreItem.h"

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/mall/Store_State.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleSeams.h"
#include "role/VipProxy.h"
#include "role/screens/ScreenParts.h"
#include "util/color/ColorUtil.h"

void StoreItem::OnBound() {
    const host::Handle<StoreItem> self(this);
    Btn_click->onClick.RemoveAllListeners();
    Btn_click->onClick.AddListener([self] {
        if (StoreItem* cell = self.Get(); cell && cell->OnSelectHandler) cell->OnSelectHandler(cell);
    });
}

bool StoreItem::SoldOut(const std::vector<StoreDate>& bought, std::int32_t rowId, std::int32_t itemId,
                        std::int32_t limit) {
    for (const StoreDate& entry : bought) {
        if (entry.id != rowId) continue;
        std::int32_t extra = 0;
        if (VipProxy* vip = host::Registered<VipProxy>()) {
            std::int32_t add = 0;
            if (vip->VipDetect(StoreProxy::kVipMallBuyMaxCount, itemId, add, false)) extra = add;
        }
        if (std::int64_t{limit} + extra == entry.buyNum) return true;
    }
    return false;
}

void StoreItem::DrawCommon(std::int32_t itemId, std::int32_t currency, bool selected,
                           const std::string& name) {
    const NewItemPo* coin = StaticDataManager::Instance().GetStaticData<NewItemPo>(currency);
    Img_icon->sprite = screen_parts::Sprite("icon", coin ? coin->icon : std::to_string(currency));
    Img_icon->SetNativeSize();
    if (auto* icon = Img_icon->GetGameObject().GetComponent<host::RectTransform>())
        icon->SetAnchoredPosition({Text_price->PreferredWidth() + kIconGap, icon->AnchoredPosition().y});
    Img_selected->GetGameObject().SetActive(selected);
    // A selected row's item takes no clicks: the row's own tap is the selection.
    itemCellView->raycastTarget = !selected;
    RoleSeams::Instance().updateItemCellView(itemCellView->GetGameObject(), itemId, std::nullopt);
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    Text_name->SetMarkup(
        host::Markup::Own(item ? ColorUtil::GetColorStringByQuality(name, item->quality) : name));
}

void StoreItem::OnRenderer() {
    Bind();
    SellState->GetGameObject().SetActive(false);
    const StoreProxy* store = StoreProxy::Current();
    if (const auto mall = DataIf<Store_State>()) {
        const RmbShopPo& row = mall->rmbShopPo;
        Img_tipPos = mall->tipPos;
        Text_price->text = std::to_string(row.price);
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(row.itemId);
        DrawCommon(row.itemId, row.resourceType, mall->isSelect, item ? item->name : std::string());
        if (store && SoldOut(store->rmbShopPoList, row.id, row.itemId, row.limitNum))
            SellState->GetGameObject().SetActive(true);
        return;
    }
    if (const auto moon = DataIf<Moon_Store_State>()) {
        const MoonShopPo& row = moon->moonShopPo;
        Img_tipPos = moon->tipPos;
        const bool owner = ShopsSeams::Instance().isBuyMonthCard() == 1;
        Text_price->text = std::to_string(owner ? row.price : row.OrigPrice);
        if (store && SoldOut(store->moonShopPoList, row.id, row.itemId, row.limitNum))
            SellState->GetGameObject().SetActive(true);
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(row.itemId);
        DrawCommon(row.itemId, row.resourceType, moon->isSelect,
                   (item ? item->name : std::string()) + "*" + std::to_string(row.Num));
        // Only ever shown: a pooled cell keeps the badge it once showed.
        if (owner) {
            Discount->GetGameObject().SetActive(true);
            Discount->sprite = screen_parts::Sprite("common_ui", std::to_string(10 - row.Discount) + "z");
        }
    }
}
