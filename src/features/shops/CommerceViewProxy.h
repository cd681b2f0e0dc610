#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/shops/CommerceData.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/InsertionOrderMap.h"
#include "host/mvc/Proxy.h"

// The chamber of commerce's model as far as the item screens and the sell list need it: the
// server's record of each row, the rows of the table by id and by category, the quota left, the
// price in force and the bag items the chamber buys back. A row the server has not told a price of
// costs its table price; one it has not told counts of has bought and sold none.
class CommerceViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CommerceViewProxy";

    CommerceViewProxy();

    // The proxy of the current facade; nullptr without one.
    static CommerceViewProxy* Current();

    // The table's rows by id, and by type, tab and id; each level lists its keys in the order the
    // table first names them, which is the order of the page's menus and cells.
    InsertionOrderMap<std::int32_t, CommerceShopPo> Dic_ID_Po;
    InsertionOrderMap<std::int32_t,
                      InsertionOrderMap<std::int32_t, InsertionOrderMap<std::int32_t, CommerceShopPo>>>
        Dic_Type_Tab_ID_PO;
    // The server's record of every row, by row id: one zeroed per table row once Init ran, and
    // one for every row the server told of.
    std::map<std::int32_t, CommerceData> Dic_ID_Data;
    // The item id of every row, in table order: an item two rows carry is listed twice.
    std::vector<std::int32_t> List_ItemID;
    // The sell list's selected index.
    std::int32_t MSelectIndex = 0;

    // Builds the row maps, the item list and a zeroed record per table row, once per process;
    // later calls do nothing.
    void Init();
    // The bag's items of a kind the table trades and that are not locked, in bag order.
    std::vector<ItemVOPtr> GetList_ItemVO() const;

    // The first row of the table, in table order, that trades the item; nullptr for none, with a
    // developer log line. It reads the table itself: the item screens ask before the page ran Init.
    static const CommerceShopPo* GetPOByItemID(std::int32_t itemId);
    // The row's quota left: its limitNum minus the pieces bought (isBuy) or sold; unclamped, so a
    // server count above the limit gives a negative figure. 0 for a row the table does not carry.
    std::int32_t GetLeftNumID(bool isBuy, std::int32_t id) const;
    // The same for the row GetPOByItemID finds; 0 for an item no row trades.
    std::int32_t GetLeftNumByItemID(bool isBuy, std::int32_t itemId) const;
    // The row's price in force: the server's current price once it told one, else the table's;
    // 0 for a row the table does not carry and the server never named.
    std::int32_t GetPriceByID(std::int32_t id) const;
    // The stored record of the row, or an all-zero record of that id that is not stored.
    CommerceData GetDataByID(std::int32_t id) const;

    // Called by the decoders. The price list replaces or adds each row's record; a trade answer
    // sets the counts of rows already held and skips the others.
    void OnPriceList(const std::map<std::int32_t, CommerceData>& rows);
    void OnTradeCounts(std::int32_t id, std::int32_t bought, std::int32_t sold);

    // The records stay across a role change until the server's next price list replaces them; the
    // sell list's selection goes back to the first item.
    void Reset() override { MSelectIndex = 0; }

    // True until Init has built the maps.
    bool m_BInit = true;
};
