#pragma once

#include "host/mvc/Command.h"

// Turns the five stove request notifications into the stove model's requests; the body is not
// read.
class StoveCommand : public host::Command {
public:
    static constexpr const char* NAME = "StoveCommand";

    void Execute(const host::Notification& notification) override;
};
