#include "realm/recharge/OrderDesk.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// A little-endian reader over a payload after its command id; every read fails once past the end.
class Reader {
public:
    explicit Reader(const Bytes& payload) : bytes_(payload), at_(2) {}
    bool Int32(std::int32_t& value) {
        if (at_ + 4 > bytes_.size()) return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool Text(std::string& value) {
        if (at_ + 2 > bytes_.size()) return false;
        const std::size_t length = bytes_[at_] | (bytes_[at_ + 1] << 8);
        at_ += 2;
        if (length > 0x7FFF || at_ + length > bytes_.size()) return false;
        value.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return true;
    }

private:
    const Bytes& bytes_;
    std::size_t at_;
};

std::int32_t CommandId(const Bytes& payload) {
    return payload.size() < 2 ? -1 : static_cast<std::int32_t>(payload[0] | (payload[1] << 8));
}

}  // namespace

void OrderDesk::AttachTo(GameServer& server) {
    server.On({ProtocolIn::CMD_YSDKORDER_EXT, ProtocolIn::CMD_YSDKORDER_FAIL, ProtocolIn::CMD_YSDKORDER_PAY,
               ProtocolIn::CMD_ORDER_CREATE},
              [this](GameServer& from, const Bytes& payload) { OnPayload(from, payload); });
}

void OrderDesk::FailNextOrders(int count) {
    std::lock_guard lock(mutex_);
    failNext_ = count;
}

std::string OrderDesk::OrderId(int n) { return "order-" + std::to_string(n); }

bool OrderDesk::ReadRequest(const Bytes& payload, Request& out) {
    Reader reader(payload);
    Request request;
    if (!reader.Int32(request.id) || !reader.Text(request.code) || !reader.Int32(request.count) ||
        !reader.Text(request.address))
        return false;
    out = std::move(request);
    return true;
}

Bytes OrderDesk::Reply(const std::string& orderId, std::int32_t id, const std::string& ext) {
    return Payload(ProtocolOut::CMD_ORDER_CREATE,
                   Concat({Text(orderId), Varint(static_cast<std::uint32_t>(id)), Text(ext)}));
}

std::vector<OrderDesk::Request> OrderDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Bytes> OrderDesk::PaymentReports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

void OrderDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::int32_t id = CommandId(payload);
    if (id == ProtocolIn::CMD_YSDKORDER_EXT || id == ProtocolIn::CMD_YSDKORDER_FAIL ||
        id == ProtocolIn::CMD_YSDKORDER_PAY) {
        std::lock_guard lock(mutex_);
        reports_.push_back(payload);
        return;
    }
    Request request;
    if (!ReadRequest(payload, request)) return;  // a request it cannot read gets no order
    std::string orderId;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (failNext_ > 0) {
            --failNext_;
            orderId = "-1";
        } else {
            orderId = OrderId(++made_);
        }
    }
    server.Send(Reply(orderId, request.id, kExt));
}

}  // namespace realm
