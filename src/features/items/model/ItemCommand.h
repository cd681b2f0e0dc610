#pragma once

#include "host/mvc/Command.h"

// Turns the fifteen item notifications into the item model's requests; a body of the wrong kind
// is logged and sends nothing.
class ItemCommand : public host::Command {
public:
    static constexpr const char* NAME = "ItemCommand";

    void Execute(const host::Notification& notification) override;
};
