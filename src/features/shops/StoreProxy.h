#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/RmbShopPo.h"
#include "features/shops/mall/MoonShopPo.h"
#include "host/mvc/Proxy.h"

// The server's bought count of a mall row; isMouth 1 for the month-card shop, 0 for the gold and
// silver mall.
struct StoreDate {
    std::int32_t isMouth = 0;
    std::int32_t id = 0;
    std::int32_t buyNum = 0;
};

// The mall's model: the bought counts of the mall's and the month-card shop's rows, whether the
// player owns a month card and whether the goods were refreshed, the buys left of a row and the
// two requests. A row the server never named has none bought.
class StoreProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StoreProxy";
    // The VIP function that grants extra mall purchases of an item.
    static constexpr std::int32_t kVipMallBuyMaxCount = 3;

    StoreProxy();

    // The proxy of the current facade; nullptr without one.
    static StoreProxy* Current();

    std::vector<StoreDate> rmbShopPoList;
    std::vector<StoreDate> moonShopPoList;
    std::uint8_t havaMouthCard = 0;
    std::uint8_t isReflush = 0;
    // The month-card table, read on its first use and kept.
    mutable std::vector<MoonShopPo> listmoon;
    // Set each time the mall window is built.
    bool isFirstOPen = false;

    // The mall row of that id (the last one when ids repeat), or nullptr.
    static const RmbShopPo* GetRmbShopPo(std::int32_t id);
    // The whole mall table, read afresh on every use.
    static const std::vector<RmbShopPo>& listRmb();
    // The month-card row of that id (the last one when ids repeat), or nullptr.
    static const MoonShopPo* GetMoonShopPo(std::int32_t id);
    // The busy indicator without a text, and its hiding.
    static void ShowNetwork();
    static void HideNetwork();
    // Request 8003: the player's cumulative total of the resource.
    static void SendResoureType(std::int32_t index);

    // The buys left of a row: with ismouth 0 the mall row's limit (limitNum for a limited row,
    // else oneTimeMaxNum; the last row of that id wins), plus the VIP extra for its item, minus
    // the bought count (counted only for a limited row); with ismouth 1 the month-card row's
    // limitNum plus the VIP extra minus its bought count. It can be 0 or negative; a row the table
    // lacks has a limit of 0.
    std::int32_t GetResidueNum(std::int32_t ismouth, std::int32_t id) const;
    // Request 8050 (no fields), under the busy indicator.
    void RequestStoreShow();
    // Called by 8050 once the lists are in: hides the busy indicator, raises "MALL_RED_POINT" with 1
    // when the goods were refreshed, then "SHOW_STORE".
    void ResponseStoreShow();
    // Request 8051: the shop (1 month-card, 0 gold and silver), the row and the pieces.
    void RequestStoreDeal(std::uint8_t isMouth, std::int32_t id, std::int16_t buyNum);
    // Called by the purchase answer: sets the row's bought count (adding the row when it is new),
    // then raises "STORE_DEAL"; the mall window passes the purchase on to the other shops.
    void ResponseStoreDeal(std::int32_t isMouth, std::int32_t id, std::int32_t buyNum);

    // The counts are the role's: a role change forgets them.
    void Reset() override;
};
