#pragma once

#include "host/mvc/Command.h"

// The market's requests: each "SEND_STALL..." notification becomes its request through the market
// model; "SEND_STALL_CARD" sends nothing. A notification without the body its request needs is
// logged and sends nothing.
class StallCommond : public host::Command {
public:
    static constexpr const char* NAME = "StallCommond";

    void Execute(const host::Notification& notification) override;
};
