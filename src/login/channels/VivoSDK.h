#pragma once

#include <string>

#include "login/channels/StoreChannelRows.h"

// Vivo's store, its row's adapter but for the payment: the order's extra text is "a#b", of which
// the payment passes b and then a, after the amount in cents.
class VivoSDK : public StoreChannelSDK<StoreChannelRows::VivoSDK> {
public:
    void pay(int id, const std::string& orderId, const std::string& ext) override;
};
