#pragma once

#include "host/mvc/Command.h"

// Turns the sworn notifications into their requests: the NPC menu's friendliness search, the
// group panel's photo address and the older screens' lists of boxed values. A body of another
// shape is logged and nothing is sent.
class SwornCommand : public host::Command {
public:
    static constexpr const char* NAME = "SwornCommand";

    void Execute(const host::Notification& notification) override;
};
