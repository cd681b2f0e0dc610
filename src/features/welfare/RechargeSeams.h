#pragma once

#include <string>

#include "core/seam/Seam.h"

// What the purchase road asks of the store channel, which the login road binds: the order goes
// through the adapter it makes global for the purchase, the payment through the global adapter.
// Each answers false when there is no adapter; an empty entry counts as no channel.
struct RechargeSeams : SeamOwner<RechargeSeams> {
    Seam<bool(int id)> getOrder{this, "getOrder", Provider::Login};
    Seam<bool(int id, const std::string& orderId, const std::string& ext)> pay{this, "pay", Provider::Login};
};
