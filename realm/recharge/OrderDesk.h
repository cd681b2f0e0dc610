#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class CardDesk;

// The purchase side of the game server: answers each order request (29014) with an order of its
// own making, or with "-1" when told to fail the next ones, and keeps the channel payment reports
// (29016 to 29018) it received. Told to deliver, it pays every order it made itself a while after
// the reply: the delivery (29015), the bought keys (29019) and the state of what was bought.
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

    // A product of the recharge table as the desk delivers it.
    struct Product {
        std::int32_t id = 0;
        std::int32_t key = 0;
        std::int32_t price = 0;  // whole yuan
    };
    static constexpr std::int32_t kMonthCard = 1001;
    static constexpr std::int32_t kWeekCard = 1003;
    // The days a card bought now still runs after today.
    static constexpr std::int32_t kCardDaysLeft = 29;
    // The new-server event that counts the paid total: the accumulative recharge (kind 1) on its
    // row of the event table, running for a week.
    static constexpr std::int32_t kCountingEventRow = 1;
    static constexpr std::int32_t kCountingEventKind = 1;
    static constexpr std::int32_t kCountingEventSeconds = 7 * 24 * 3600;

    void AttachTo(GameServer& server);
    // The next `count` orders fail: the reply carries "-1".
    void FailNextOrders(int count);
    // Each order made is delivered `seconds` after its reply, from these products.
    void DeliverAfter(double seconds, std::vector<Product> products);
    // The card desk that keeps the cards and first-recharge rewards: a delivery then tells its
    // card state and rewards' states instead of the desk's own, and leaves them changed.
    void DeliverTo(CardDesk& cards);
    // Another desk's messages for a delivered product key, sent after the delivery's own.
    void AlsoDeliver(std::function<std::vector<Bytes>(std::int32_t key)> tell);
    // The products of a recharge table's text (its rows' id, KeyID and price).
    static std::vector<Product> ProductsOf(const std::string& tableText);
    // The recharge table the client's fixtures hold.
    static std::string FixtureTablePath();

    // What a delivery sends, in order, for the product after the keys bought so far (the product's
    // own included) and the total paid; `nowSeconds` is the server's time.
    static std::vector<Bytes> Delivery(const Product& product, const std::vector<std::int32_t>& bought,
                                       std::int32_t paidTotal, bool monthCard, bool weekCard,
                                       std::int64_t nowSeconds);
    // The card state (29013): bought, days left, takes left for each card, two dropped fields.
    static Bytes CardState(bool monthCard, bool weekCard);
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
    // Under the lock: the delivery of an order made for the row, when the desk delivers.
    void ScheduleDelivery(GameServer::PeerId peer, std::int32_t id, std::int64_t nowSeconds);

    int failNext_ = 0;
    int made_ = 0;
    std::optional<double> deliverAfter_;
    std::vector<Product> products_;
    std::vector<std::int32_t> bought_;
    std::int32_t paidTotal_ = 0;
    bool monthCard_ = false;
    bool weekCard_ = false;
    std::vector<Request> requests_;
    std::vector<Bytes> reports_;
    CardDesk* cards_ = nullptr;
    std::vector<std::function<std::vector<Bytes>(std::int32_t key)>> alsoTell_;
};

}  // namespace realm
