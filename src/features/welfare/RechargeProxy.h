#pragma once

#include <cstdint>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The purchase road: the order request to the game server and the payment of the order it made,
// through the store channel the package was built for.
class RechargeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RechargeProxy";
    static constexpr const char* kProductIdKey = "productId";
    static constexpr const char* kOrderIdKey = "orderid";

    RechargeProxy();

    // Keeps the product code and asks the server for an order (29014).
    void GetOrder(int id, const std::string& code, int num, const std::string& addr);
    // The server's order: the channel pays it, and the order goes to install tracking.
    void pay(int id, const std::string& orderId, const std::string& ext);
    // A purchase from the recharge screens: the current channel asks for the order.
    void buyProductByRechargetId(int id);

    // The recharge id and the time (seconds) of the last payment; 0 before any.
    int LastPayId() const { return lastPayId_; }
    std::int64_t LastPayTime() const { return lastPayTime_; }

    void Reset() override;

private:
    int lastPayId_ = 0;
    std::int64_t lastPayTime_ = 0;
};
