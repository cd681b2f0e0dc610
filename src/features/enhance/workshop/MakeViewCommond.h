#pragma once

#include "host/mvc/Command.h"

// "MAKEVIEW_CMD_EQUIP_REBUILD" with (recipe id, advanced 0 or 1) becomes request 7020 when the bag
// has a free cell; the bag's own tip tells the player otherwise.
class MakeViewCommond : public host::Command {
public:
    static constexpr const char* NAME = "MakeViewCommond";

    void Execute(const host::Notification& notification) override;
};
