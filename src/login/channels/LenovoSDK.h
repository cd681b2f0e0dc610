#pragma once

#include <string>

#include "login/channels/StoreChannelRows.h"

// Lenovo's store, its row's adapter but for the payment: an amount of nothing is refused with a
// tip, and the channel takes the order id, its own product code and the amount in cents.
class LenovoSDK : public StoreChannelSDK<StoreChannelRows::LenovoSDK> {
public:
    void pay(int id, const std::string& orderId, const std::string& ext) override;
};
