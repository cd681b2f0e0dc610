/*
 * Handles two requests that share one layout, a single length-prefixed string, and answers each in
 * its own way. OnPayload records what Parse accepts and settles a gift code's result inside one
 * locked block, so two exchanges of the same code cannot both succeed. Printing and sending follow
 * once the lock is gone, from local copies.
 */
#include "realm/settings/SettingRequestsDesk.h"
#include "realm/net/NameRule.h"

#include <iostream>

#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

void SettingRequestsDesk::AttachTo(GameServer& server) {
    server.On({kItemRename, kCoupon},
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

// Codes already in spent_ stay there. While the result is 1 they are answered 2; under any other
// result they get that result like a fresh code.
void SettingRequestsDesk::SetCouponResult(std::int32_t result) { SetLocked(couponResult_, result); }

std::vector<SettingRequestsDesk::Request> SettingRequestsDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<SettingRequestsDesk::Request> SettingRequestsDesk::Parse(const Bytes& payload) {
    const std::optional<std::int32_t> command = CommandIdAmong(payload, {kItemRename, kCoupon});
    if (!command || payload.size() < 4) return std::nullopt;
    const std::size_t length =
        static_cast<std::size_t>(payload[2]) | (static_cast<std::size_t>(payload[3]) << 8);
    // A negative int16 count (top bit set) or one longer than the body is cut short.
    if (length > 0x7FFF || payload.size() - 4 < length) return std::nullopt;
    // Bytes beyond the string are ignored, not refused: a length of 2 in a 9-byte payload takes
    // bytes 4 and 5 and leaves the rest.
    return Request{*command, std::string(payload.begin() + 4,
                                         payload.begin() + 4 + static_cast<std::ptrdiff_t>(length))};
}

Bytes SettingRequestsDesk::RenameAnswer(const std::string& name) {
    return Payload(ProtocolOut::CMD_ROLE_ITEM_RENAME, Concat({Bytes{1}, Text(name)}));
}

Bytes SettingRequestsDesk::CouponAnswer(std::int32_t result) {
    return Payload(ProtocolOut::CMD_GIFTBAG_NUM, SignedVarint(result));
}

void SettingRequestsDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::optional<Request> request = Parse(payload);
    if (!request) return;  // a broken request gets no answer
    std::int32_t result = 0;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        // The insert comes last in the condition below, so a code is marked spent only when it is
        // really answered with kExchanged. With the result set to 5, a code can be asked for
        // repeatedly and stays unspent.
        result = couponResult_;
        // A code is spent by its first exchange: asked again it is "already used" (2).
        if (request->command == kCoupon && result == kExchanged && !spent_.insert(request->text).second)
            result = kAlreadyUsed;
        print = print_;
    }
    const bool rename = request->command == kItemRename;
    if (print) {
        std::cout << "realm: " << (rename ? "item rename to \"" : "gift code \"") << request->text << "\"";
        if (!rename) std::cout << " answered " << result;
        std::cout << std::endl;
    }
    // The request was recorded before this check, so Requests() holds refused names too.
    if (rename && IsIllegalName(request->text)) {
        // Any result but 1 and 2 is the client's "illegal characters".
        server.Send(Payload(ProtocolOut::CMD_ROLE_ITEM_RENAME, Bytes{3}));
        return;
    }
    server.Send(rename ? RenameAnswer(request->text) : CouponAnswer(result));
}

}  // namespace realm
