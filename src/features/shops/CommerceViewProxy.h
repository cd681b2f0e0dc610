#pragma once

#include <cstdint>
#include <map>

#include "core/model/IDataModel.h"
#include "features/shops/CommerceData.h"
#include "host/mvc/Proxy.h"

struct CommerceShopPo;

// The chamber of commerce's model as far as the item screens need it: the server's record of each
// row, the rows of the table by item, the quota left and the price in force. A row the server has
// not told of has bought and sold none and costs its table price.
class CommerceViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CommerceViewProxy";

    CommerceViewProxy();

    // The proxy of the current facade; nullptr without one.
    static CommerceViewProxy* Current();

    // The server's record of every row it told of, by row id.
    std::map<std::int32_t, CommerceData> Dic_ID_Data;

    // The first row of the table, in table order, that trades the item; nullptr for none.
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

    // The records stay across a role change until the server's next price list replaces them.
    void Reset() override {}
};
