#pragma once

#include <cstdint>
#include <map>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The score shops' model: how many of each row the player has bought and the cumulated total of
// each currency (all the player ever gathered of it, not the balance), as the server last said.
// The first answer after a login starts every table row at none bought.
class ShopViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ShopViewProxy";

    ShopViewProxy();

    // The proxy of the current facade; nullptr without one.
    static ShopViewProxy* Current();

    // Score-shop row id to bought count.
    std::map<std::int32_t, std::int32_t> Dic_BuyNum;
    // Currency id to cumulated total.
    std::map<std::int32_t, std::int32_t> Dic_CurrencyTotalValue;
    // Set until the first answer after construction or a reset was handled.
    bool m_BInit = true;

    // On the first answer: every ScoreShop row id (all clans) at none bought.
    void Init();
    // The bought count of the row; 0 for one the server never named.
    std::int32_t GetBuyNum(std::int32_t id) const;
    // 8001: each pair overwrites its row, then "SHOPVIEW_GET_DATA" with the whole map.
    void OnShopOpen(const std::map<std::int32_t, std::int32_t>& bought);
    // 8002: stores the count, then raises "SHOPVIEW_GET_SHOP_BUY".
    void OnShopBuy(std::int32_t id, std::int32_t bought);
    // 8003: stores the total's low 32 bits, then "SHOPVIEW_GET_POINT_CUMULATE" and
    // "SHOPVIEW_GET_POINT_HHHH".
    void OnPointCumulate(std::int32_t currency, std::int64_t total);

    // The counts are the role's: a role change forgets them.
    void Reset() override;
};
