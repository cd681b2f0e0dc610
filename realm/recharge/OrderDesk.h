#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The purchase side of the game server: answers each order request (29014) with an order of its
// own making, or with "-1" when told to fail the next ones, and keeps the channel payment reports
// (29016 to 29018) it received.
class OrderDesk : public Desk {
public:
    // One order request as the client sent it.
    struct Request {
        std::int32_t id = 0;
        std::string code;
        std::int32_t count = 0;
        std::string address;
        bool operator==(const Request&) const = default;
    };

    void AttachTo(GameServer& server);
    // The next `count` orders fail: the reply carries "-1".
    void FailNextOrders(int count);
    // The order id of the n-th order made (from 1): "order-N".
    static std::string OrderId(int n);
    // The extra text every reply carries.
    static constexpr const char* kExt = "realm";

    // The request of a 29014 payload; false for one too short to read.
    static bool ReadRequest(const Bytes& payload, Request& out);
    // The reply payload: string order id, varint id, string ext.
    static Bytes Reply(const std::string& orderId, std::int32_t id, const std::string& ext);

    std::vector<Request> Requests() const;
    // The payment reports, whole payloads, in arrival order.
    std::vector<Bytes> PaymentReports() const;

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    int failNext_ = 0;
    int made_ = 0;
    std::vector<Request> requests_;
    std::vector<Bytes> reports_;
};

}  // namespace realm
