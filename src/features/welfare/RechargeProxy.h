#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/recharge/PayInfo.h"
#include "host/mvc/Proxy.h"

struct RechargePo;

// The purchase road: the order request to the game server and the payment of the order it made,
// through the store channel the package was built for; and the products the player has bought.
class RechargeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RechargeProxy";
    static constexpr const char* kProductIdKey = "productId";
    static constexpr const char* kOrderIdKey = "orderid";
    static constexpr const char* kRefusedOrder = "-1";
    // How long after an order was handed over the same fund-like product is held back, seconds.
    static constexpr double kPayCoolDown = 60.0;

    RechargeProxy();
    static RechargeProxy* Current();

    // Buys the first row of the table with that product key; a key the table lacks does nothing.
    void buyProductByKeyId(int key);
    // A purchase by recharge row: the active channel adapter asks for the order.
    void buyProductByRechargetId(int id);
    // Keeps the product code and asks the server for an order (29014).
    void GetOrder(int id, const std::string& code, int num, const std::string& addr);
    // The server's order: the channel pays it, and the order goes to install tracking.
    void pay(int id, const std::string& orderId, const std::string& ext);
    // The server delivered the order of that row.
    void orderNotify(int id);
    // The bought keys the server reports; each new one is kept once, then the page redraws.
    void RechargedTemids(const std::vector<std::int32_t>& keys);

    // The first row in table order with that product key, or nullptr.
    static const RechargePo* getRechargePoByKeyId(int key);
    // Whether an order for the product of that key was handed over less than a minute ago.
    bool isInPayCD(int key) const;

    const std::vector<std::int32_t>& rechargeList() const { return rechargeList_; }
    bool IsBought(int key) const;
    const std::optional<PayInfo>& lastPayInfo() const { return _lastPayInfo; }

    // The frame clock's running time, seconds; 0 without an engine.
    static double RunningTime();

    void Reset() override;

private:
    std::vector<std::int32_t> rechargeList_;
    std::optional<PayInfo> _lastPayInfo;
};
