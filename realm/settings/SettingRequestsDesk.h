#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The settings screens' two requests, each one string: the rename paid with the rename item
// (1113), answered with result 1 and the name, and the gift-code exchange (29005), answered with
// the result the realm was given (1, success, unless told otherwise); a code exchanged once is
// answered 2, already used, from then on. Every request is kept.
class SettingRequestsDesk : public Desk {
public:
    static constexpr std::int32_t kItemRename = ProtocolIn::CMD_ROLE_ITEM_RENAME;
    static constexpr std::int32_t kCoupon = ProtocolIn::CMD_GIFTBAG_NUM;
    static constexpr std::int32_t kExchanged = 1;
    static constexpr std::int32_t kAlreadyUsed = 2;

    struct Request {
        std::int32_t command = 0;
        std::string text{};
    };

    explicit SettingRequestsDesk(std::int32_t couponResult = 1) : couponResult_(couponResult) {}

    void AttachTo(GameServer& server);
    void SetCouponResult(std::int32_t result);
    std::vector<Request> Requests() const;

    // The string a 1113 or 29005 payload (command id included) carries; none when it is another
    // command or is cut short.
    static std::optional<Request> Parse(const Bytes& payload);
    // 1113: result 1 and the name.
    static Bytes RenameAnswer(const std::string& name);
    // 29005: the result as a varint.
    static Bytes CouponAnswer(std::int32_t result);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    std::int32_t couponResult_;
    std::vector<Request> requests_;
    std::set<std::string> spent_;
};

}  // namespace realm
