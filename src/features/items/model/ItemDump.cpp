/*
 * Writes the state of the item features as plain text for reading or comparing. Write takes the
 * ItemProxy from the facade and prints its lists, cell counts and switches, then hands over to one
 * helper each for the stove, the medicine and the quick-use pop-up. These helpers look up their
 * own proxy or mediator and print a single line saying so when it is not registered. Nothing here
 * changes the models.
 */
#include "features/items/model/ItemDump.h"

#include <optional>
#include <ostream>
#include <vector>

#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/quickuse/QuickUseMediator.h"
#include "features/items/stove/StoveMediator.h"
#include "features/items/stove/StoveProxy.h"
#include "host/mvc/Facade.h"

namespace {

// Keeps a missing list apart from an empty one: with the name needs, no value prints "needs=none",
// an empty list "needs=[]", and two entries "needs=[5x2 7x1]", item id before count.
void Pairs(std::ostream& out, const char* name, const std::optional<std::vector<StoveIDandCount>>& list) {
    out << " " << name << "=";
    if (!list) {
        out << "none";
        return;
    }
    out << "[";
    for (std::size_t i = 0; i < list->size(); ++i)
        out << (i ? " " : "") << (*list)[i].itemId << "x" << (*list)[i].itemCount;
    out << "]";
}

void Stove(std::ostream& out, const host::Facade& facade) {
    const StoveProxy* stove = facade.RetrieveProxy<StoveProxy>(StoveProxy::NAME);
    if (!stove) {
        out << "stove: no stove model\n";
        return;
    }
    const StoveVO& vo = stove->StoveBaseInfo;
    out << "stove level=" << vo.StoveLevel << " exp=" << vo.StoveEXP << " resets=" << vo.ResetTimes
        << " per-round=" << vo.stepPerCount << " openings=" << vo.StoveCount
        << " round-item=" << vo.RoundItemId << "x" << vo.RoundItemQuantity << " open=" << vo.isOpen;
    Pairs(out, "needs", vo.needItemList);
    Pairs(out, "rewards", vo.rewardItemList);
    out << " won=" << vo.index << "\n";
    out << "stove red-points stove=" << StoveProxy::showRedPoint
        << " culture=" << StoveProxy::CultureStoveRedPoint << "\n";
    // The page line appears only while a StoveMediator is registered; the model's lines above do
    // not depend on it.
    if (const auto* page = facade.RetrieveMediator<StoveMediator>(StoveMediator::NAME))
        out << "stove page phase=" << StoveMediator::PhaseName(page->phase())
            << " auto-fill=" << page->autoAdd << "\n";
}

void Medicine(std::ostream& out, const host::Facade& facade) {
    const MedicamentProxy* medicine = facade.RetrieveProxy<MedicamentProxy>(MedicamentProxy::NAME);
    if (!medicine) {
        out << "medicine: no medicine model\n";
        return;
    }
    out << "medicine slots=[";
    for (std::size_t i = 0; i < medicine->List_Drug_Equipped.size(); ++i)
        out << (i ? " " : "") << medicine->List_Drug_Equipped[i];
    out << "] pool=" << medicine->mHP << " rate=" << medicine->autoRecoverRate << " counts=[";
    // The loop over the counts has no position to test, so this flag keeps the space from standing
    // before the first entry.
    bool first = true;
    for (const auto& [id, count] : medicine->Dic_Drug_Num) {
        out << (first ? "" : " ") << id << "x" << count;
        first = false;
    }
    out << "]\n";
}

void QuickUse(std::ostream& out, const host::Facade& facade) {
    const auto* quick = facade.RetrieveMediator<QuickUseMediator>(QuickUseMediator::NAME);
    if (!quick) {
        out << "quick-use: no quick-use pop-up\n";
        return;
    }
    out << "quick-use queue=[";
    for (std::size_t i = 0; i < quick->getItems.size(); ++i) {
        const GetItemVo& offer = quick->getItems[i];
        // An offer without a record still prints, as cell 0 and item 0, so the number of entries
        // matches the queue. Five of item 3001 in cell 12 read "cell 12:3001x5".
        out << (i ? " " : "") << "cell " << (offer.itemVo ? offer.itemVo->index : 0) << ":"
            << (offer.itemVo ? offer.itemVo->itemId : 0) << "x" << offer.getItemNum;
    }
    out << "] shown=";
    // Both the shown offer and its record can be null, and either case prints "none".
    if (quick->curUseItemVo && quick->curUseItemVo->itemVo)
        out << quick->curUseItemVo->itemVo->itemId;
    else
        out << "none";
    out << "\n";
}

// The heading with the size is printed for an empty list too. Entries are dereferenced without a
// test, which relies on ItemProxy::UpateItem skipping null records before it fills these lists.
void Place(std::ostream& out, const char* name, const ItemProxy::ItemList& list) {
    out << "items " << name << " " << list.size() << "\n";
    for (const ItemVOPtr& item : list) {
        out << "  cell=" << item->index << " id=" << item->itemId << " count=" << item->num
            << " bind=" << item->bind << " lock=" << item->locked << " tab=" << item->packTab << "\n";
    }
}

}  // namespace

// Without an ItemProxy the text ends after one line; the stove, medicine and quick-use parts are
// then not written either.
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
    Stove(out, facade);
    Medicine(out, facade);
    QuickUse(out, facade);
}
