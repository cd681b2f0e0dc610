#pragma once

#include <string>

#include "core/seam/Seam.h"

// What the purchase road asks of the store channel, which the login road binds to its global
// adapter. Each answers false when the build has no channel; an empty entry counts as no channel.
struct RechargeSeams : SeamOwner<RechargeSeams> {
    Seam<bool(int id)> getOrder{this, "getOrder", Provider::Login};
    Seam<bool(int id, const std::string& orderId, const std::string& ext)> pay{this, "pay", Provider::Login};
};
