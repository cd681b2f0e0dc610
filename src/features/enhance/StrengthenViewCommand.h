#pragma once

#include "host/mvc/Command.h"

// "STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE" with a slot becomes request 7017; the new level arrives in
// the slot message.
class StrengthenViewCommand : public host::Command {
public:
    static constexpr const char* NAME = "StrengthenViewCommand";

    void Execute(const host::Notification& notification) override;
};
