#include "features/items/model/ItemDump.h"

#include <ostream>

#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"

namespace {

void Place(std::ostream& out, const char* name, const ItemProxy::ItemList& list) {
    out << "items " << name << " " << list.size() << "\n";
    for (const ItemVOPtr& item : list) {
        out << "  cell=" << item->index << " id=" << item->itemId << " count=" << item->num
            << " bind=" << item->bind << " lock=" << item->locked << " tab=" << item->packTab << "\n";
    }
}

}  // namespace

void ItemDump::Write(std::ostream& out, const host::Facade& facade) {
    const ItemProxy* items = facade.RetrieveProxy<ItemProxy>(ItemProxy::NAME);
    if (!items) {
        out << "items: no item model\n";
        return;
    }
    Place(out, "bag", items->parcel_itemList);
    Place(out, "temporary-bag", items->m_itemListTemp);
    Place(out, "warehouse", items->warehours_itemList);
    Place(out, "worn", items->role_equipmentList);
    Place(out, "soul-stones", items->equip_soulStoneList);
    out << "items cells bag=" << items->bagNum << " bought=" << items->openCount
        << " warehouse=" << items->storeBagNum << " bought=" << items->wareHouseOpenCount
        << " temporary-bag=" << items->tempBagNum << "\n";
    out << "items switches white-sell=" << items->itemSettingVo.WhiteAutoSell
        << " green-decompose=" << items->itemSettingVo.GreenAutoDecompose
        << " blue-decompose=" << items->itemSettingVo.BlueAutoDecompose << "\n";
}
