/*
 * Keeps two sources side by side: the static CommerceShop table and the server's records in
 * Dic_ID_Data. Init copies the table into the lookup maps, the decoders then overwrite the records
 * through OnPriceList and OnTradeCounts, and the getters combine both. The price and quota getters
 * read the table directly and so work before Init, while GetList_ItemVO depends on the item list
 * Init builds.
 */
#include "features/shops/CommerceViewProxy.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/ShopsSeams.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/util/Util_ZAD.h"

namespace {

// A difference of server counts and table limits, kept inside the int32 range whatever they hold.
std::int32_t Left(std::int64_t limit, std::int64_t used) {
    // The operands are 64-bit, so the subtraction itself cannot overflow for int32 inputs. Limit
    // 10 with 12 used gives -2; limit 2147483647 with -1 used would be 2147483648 and is held at
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        limit - used, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

CommerceViewProxy::CommerceViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CommerceViewProxy* CommerceViewProxy::Current() { return host::Registered<CommerceViewProxy>(); }

const CommerceShopPo* CommerceViewProxy::GetPOByItemID(std::int32_t itemId) {
    for (const CommerceShopPo& row : StaticDataManager::Instance().GetStaticData<CommerceShopPo>())
        if (row.itemId == itemId) return &row;
    Util_ZAD::LogZad("没有找到这个ID的物品：" + std::to_string(itemId));
    return nullptr;
}

std::int32_t CommerceViewProxy::GetLeftNumID(bool isBuy, std::int32_t id) const {
    const CommerceShopPo* row = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(id);
    if (!row) return 0;
    // A row without a record yields zero counts, so its whole limit is left: with limitNum 20, 5
    // bought gives 15 and no record gives 20.
    const CommerceData data = GetDataByID(id);
    return Left(row->limitNum, isBuy ? data.m_iBuyNum : data.m_iSellNum);
}

std::int32_t CommerceViewProxy::GetLeftNumByItemID(bool isBuy, std::int32_t itemId) const {
    const CommerceShopPo* row = GetPOByItemID(itemId);
    return row ? GetLeftNumID(isBuy, row->id) : 0;
}

void CommerceViewProxy::Init() {
    if (!m_BInit) return;
    m_BInit = false;
    for (const CommerceShopPo& row : StaticDataManager::Instance().GetStaticData<CommerceShopPo>()) {
        List_ItemID.push_back(row.itemId);
        // The maps hold copies of the rows, not references into the table.
        Dic_ID_Po.emplace(row.id, row);
        // A repeated row id is a data error: the first row keeps its place and its values.
        Dic_Type_Tab_ID_PO[row.type][row.tab].emplace(row.id, row);
        CommerceData zero;
        zero.id = row.id;
        // emplace leaves an existing record alone, so values the server has already sent are not
        // zeroed.
        Dic_ID_Data.emplace(row.id, zero);
    }
}

std::vector<ItemVOPtr> CommerceViewProxy::GetList_ItemVO() const {
    std::vector<ItemVOPtr> sellable;
    // Before Init has run List_ItemID is empty, and so is the result.
    for (const ItemVOPtr& item : ShopsSeams::Instance().parcelItems()) {
        if (!item || item->locked == 1) continue;
        if (std::find(List_ItemID.begin(), List_ItemID.end(), item->itemId) != List_ItemID.end())
            sellable.push_back(item);
    }
    return sellable;
}

// With a table price of 100, a server price of 120 gives 120, while a stored price of 0 falls back
// to 100.
std::int32_t CommerceViewProxy::GetPriceByID(std::int32_t id) const {
    // The zeroed record Init makes for a row is no price of the server's.
    if (const auto held = Dic_ID_Data.find(id); held != Dic_ID_Data.end() && held->second.m_iPrice > 0)
        return held->second.m_iPrice;
    const CommerceShopPo* row = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(id);
    return row ? row->price : 0;
}

CommerceData CommerceViewProxy::GetDataByID(std::int32_t id) const {
    if (const auto held = Dic_ID_Data.find(id); held != Dic_ID_Data.end()) return held->second;
    CommerceData none;
    none.id = id;
    return none;
}

void CommerceViewProxy::OnPriceList(const std::map<std::int32_t, CommerceData>& rows) {
    // Rows the list does not name keep the record they had.
    for (const auto& [id, data] : rows) Dic_ID_Data[id] = data;
}

void CommerceViewProxy::OnTradeCounts(std::int32_t id, std::int32_t bought, std::int32_t sold) {
    const auto held = Dic_ID_Data.find(id);
    if (held == Dic_ID_Data.end()) return;
    // The price in the record is left untouched, since a trade answer carries counts only.
    held->second.m_iBuyNum = bought;
    held->second.m_iSellNum = sold;
}
