#pragma once

#include "host/mvc/Command.h"

// "CMD_ITEM_REFINE_IN" with (item cell, sacrifice cell, protection item cell or 0) becomes
// request 7032.
class RefineCommond : public host::Command {
public:
    static constexpr const char* NAME = "RefineCommond";

    void Execute(const host::Notification& notification) override;
};
