// What the neighbours below the item model ask of it, filled when the items register.
#include <vector>

#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/ShopsSeams.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "role/RoleSeams.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

// Fills the function slots of the role, grow-stronger, shop and utility singletons with lambdas
// that answer from the item model. Apart from the record reader, the lambdas look up the current
// proxy at call time, so they hold no proxy pointer and answer with an empty list, null, zero or
// false while there is none. Role and grow-stronger callers get raw pointers, unwrapped here in
// list order, while the shop lists are copies of smart pointers.
std::vector<const ItemVO*> Plain(const ItemProxy::ItemList& list) {
    std::vector<const ItemVO*> plain;
    plain.reserve(list.size());
    for (const ItemVOPtr& item : list) plain.push_back(item.get());
    return plain;
}

}  // namespace

void ItemProxy::InstallSeams() {
    RoleSeams& role = RoleSeams::Instance();
    role.getRoleEquip = [] {
        ItemProxy* items = Current();
        return items ? Plain(items->getRoleEquip()) : std::vector<const ItemVO*>{};
    };
    GrowStrongerSeams::Instance().getRoleEquip = [] {
        ItemProxy* items = Current();
        return items ? Plain(items->getRoleEquip()) : std::vector<const ItemVO*>{};
    };
    // The smart pointer returned by getRoleEquipByType is a temporary, so the raw pointer handed
    // on stays valid only while something else, such as the worn list, holds the record.
    role.getRoleEquipByType = [](std::int32_t slot) -> const ItemVO* {
        const ItemProxy* items = Current();
        return items ? items->getRoleEquipByType(static_cast<CommonEnum::EquipmentSubType>(slot)).get()
                     : nullptr;
    };
    role.getParcelEquip = [] {
        ItemProxy* items = Current();
        return items ? Plain(items->getParcelEquip()) : std::vector<const ItemVO*>{};
    };
    // The records stay alive in the model's lists while the caller reads them.
    role.getParcelItemBySubType = [](std::int32_t subType) {
        const ItemProxy* items = Current();
        if (!items) return std::vector<const ItemVO*>{};
        std::vector<const ItemVO*> plain;
        // Walks the bag list itself, so the result keeps bag order and is empty when no record has
        // the subtype.
        for (const ItemVOPtr& item : items->parcel_itemList)
            if (item->subType == subType) plain.push_back(item.get());
        return plain;
    };
    role.getParcelItemNumByID = [](std::int32_t itemId) {
        const ItemProxy* items = Current();
        return items ? items->GetParcelItemNumByID(itemId) : 0;
    };
    // The caller gets its own vector, so later changes to the model's list don't disturb its loop,
    // but the records behind it are the same ones.
    ShopsSeams::Instance().parcelItems = [] {
        const ItemProxy* items = Current();
        return items ? items->parcel_itemList : ItemList{};
    };
    ShopsSeams::Instance().canShelvesPropList = [] {
        const ItemProxy* items = Current();
        return items ? items->GetCanShelvesPropList() : ItemList{};
    };
    // Needs no proxy: the record is parsed straight from the message, which is passed by
    // reference.
    ShopsSeams::Instance().readItemRecord = [](ByteArray& msg) {
        return Message::ItemMessage::analysisItemVo(msg);
    };
    Util_ZADSeams& util = Util_ZADSeams::Instance();
    util.getParcelItemNumByID = [](std::int32_t itemId) {
        const ItemProxy* items = Current();
        return items ? items->GetParcelItemNumByID(itemId) : 0;
    };
    // Without a proxy this is false with no tip from the model.
    util.canPutinBackpack = [] {
        const ItemProxy* items = Current();
        return items && items->canPutinBackpack();
    };
}
