#pragma once

#include "host/mvc/Command.h"

// The score shops' requests. A purchase ("SHOPVIEW_CMD_INTEGRAL_SHOP_BUY", {row id, count}) is
// sent as 8002 only when the bag has room (the bag tells the player otherwise). The opening and
// the accumulated totals are not served yet.
class ShopViewCommand : public host::Command {
public:
    static constexpr const char* NAME = "ShopViewCommand";

    void Execute(const host::Notification& notification) override;
};
