#pragma once

#include "host/mvc/Command.h"

// The washing panel's four notifications, each with the item's cell index, become requests 7018
// (wash), 7019 (keep the wash), 7021 (recast) and 7022 (keep the recast).
class WashEquipViewCommand : public host::Command {
public:
    static constexpr const char* NAME = "WashEquipViewCommand";

    void Execute(const host::Notification& notification) override;
};
