#pragma once

#include <cstdint>

#include "core/net/ProtocolIn.h"
#include "host/mvc/Command.h"

// The item notifications that become requests; so far "SEND_USER_ITEM" (a UserItemVo), the use
// request 7004 of plain usable items.
class ItemCommand : public host::Command {
public:
    static constexpr const char* NAME = "ItemCommand";
    static constexpr std::int32_t kUseItem = ProtocolIn::CMD_ITEM_USE;

    void Execute(const host::Notification& notification) override;
};
