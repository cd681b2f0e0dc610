#pragma once

#include "host/mvc/Command.h"

// The circle's command. No notification is bound to it: when run it reads the proxy, the
// notification's name and its body, and does no more.
class CircleCommand : public host::Command {
public:
    static constexpr const char* NAME = "CircleCommand";

    void Execute(const host::Notification& notification) override;
};
