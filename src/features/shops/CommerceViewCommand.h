#pragma once

#include "host/mvc/Command.h"

// The chamber of commerce's requests. A buy ("COMMERCETOTALVIEW_SEND_BUY", {row id, count}) is
// sent as 8011 with operation 0 only when the bag has a free cell (the bag tells the player
// otherwise); a sale ("COMMERCETOTALVIEW_SEND_SELL") as 8011 with operation 1. The page's opening
// ("COMMERCEVIEW_OPEN") is its mediator's, not a request.
class CommerceViewCommand : public host::Command {
public:
    static constexpr const char* NAME = "CommerceViewCommand";

    void Execute(const host::Notification& notification) override;

    // Request 8010: the prices and today's counts of every row.
    static void CMD_COMMERCE_SHOP_PRE();
};
