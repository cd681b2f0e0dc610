#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/giftbag/LimitShopPo.h"
#include "host/mvc/Proxy.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

// The limited gift bags on offer, as the server's one text tells them ("bag|bought|…|server
// count" entries joined by ","), the player's bought count of each, and the bag last asked for.
class ShoppingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ShoppingProxy";

    ShoppingProxy();

    // The proxy of the current facade; nullptr without one.
    static ShoppingProxy* Current();

    // The last offer text; none before the first and after a reset.
    std::optional<std::string> GiftBagStr;
    // The table rows of the offered bags, in offer order.
    std::vector<LimitShopPo> poList;
    // Bag id to the player's bought count.
    std::map<std::int32_t, std::int32_t> buyData;
    // The gift-bag page's cells; the page fills them.
    std::vector<host::Handle<host::GameObject>> list;
    std::int32_t curBuyId = 0;

    // Reads GiftBagStr into buyData and poList. A malformed entry is skipped (logged).
    void AddShowGiftBag();
    // 8100: asks for the offer.
    void RequestUIDate();
    // 8101: the bag to buy, kept as curBuyId.
    void RequestShopBuy(std::int32_t id);
    // The offer text arrived: it replaces the offer, then "SHOPPING_UI_DATE".
    void OnOffer(const std::string& text);

    void Reset() override;
};
