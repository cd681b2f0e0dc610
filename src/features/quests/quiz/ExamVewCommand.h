#pragma once

#include "host/mvc/Command.h"

// Turns the examination's opening notifications into requests: entering a stage asks for its
// state (and first for its reward so far when the record has none), joining the final starts it.
class ExamVewCommand : public host::Command {
public:
    static constexpr const char* NAME = "ExamVewCommand";

    void Execute(const host::Notification& notification) override;
};
