#pragma once

#include "host/mvc/Command.h"

// Turns the five gem notifications into their requests through the gem model. A body of another
// kind than the notification takes is logged and nothing is sent.
class GemCommand : public host::Command {
public:
    static constexpr const char* NAME = "GemCommand";

    void Execute(const host::Notification& notification) override;
};
