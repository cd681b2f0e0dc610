#pragma once

#include "host/mvc/Command.h"

// The score shops' requests: "SHOPVIEW_CMD_INTEGRAL_SHOP_OPEN" sends 8001; a purchase
// ("SHOPVIEW_CMD_INTEGRAL_SHOP_BUY", {row id, count}) is sent as 8002 only when the bag has room
// (the bag tells the player otherwise); "SHOPVIEW_CMD_POINT_CUMULATE" with a currency id asks its
// cumulated total (8003).
class ShopViewCommand : public host::Command {
public:
    static constexpr const char* NAME = "ShopViewCommand";

    void Execute(const host::Notification& notification) override;
};
