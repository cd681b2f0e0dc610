#pragma once

#include <cstdint>
#include <map>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The score shops' model as far as the item screens need it: how many of each row the player has
// bought, as the server last said. A row it never named has none bought.
class ShopViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ShopViewProxy";

    ShopViewProxy();

    // The proxy of the current facade; nullptr without one.
    static ShopViewProxy* Current();

    // Score-shop row id to bought count.
    std::map<std::int32_t, std::int32_t> Dic_BuyNum;

    // The bought count of the row; 0 for one the server never named.
    std::int32_t GetBuyNum(std::int32_t id) const;
    // Called by the purchase answer: stores the count, then raises "SHOPVIEW_GET_SHOP_BUY".
    void OnShopBuy(std::int32_t id, std::int32_t bought);

    // The counts are the role's: a role change forgets them.
    void Reset() override { Dic_BuyNum.clear(); }
};
