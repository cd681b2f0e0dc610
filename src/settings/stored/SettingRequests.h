#pragma once

#include <string>

#include "core/net/WireRecord.h"

namespace Message {

// 1113 request: the role's new name, paid with the rename item.
struct ItemRenameRequest {
#define ITEM_RENAME_REQUEST_FIELDS(FIELD) FIELD(std::string, roleName, wire::Text)
    WIRE_FIELDS(ItemRenameRequest, ITEM_RENAME_REQUEST_FIELDS)
#undef ITEM_RENAME_REQUEST_FIELDS
};

// 29005 request: a gift code to exchange.
struct CouponRequest {
#define COUPON_REQUEST_FIELDS(FIELD) FIELD(std::string, code, wire::Text)
    WIRE_FIELDS(CouponRequest, COUPON_REQUEST_FIELDS)
#undef COUPON_REQUEST_FIELDS
};

}  // namespace Message
