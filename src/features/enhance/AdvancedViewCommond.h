#pragma once

#include "host/mvc/Command.h"

// The advancement notifications (activate, wash, keep the wash) with a stage become requests
// 16001 to 16003; the stage comes back in 16004.
class AdvancedViewCommond : public host::Command {
public:
    static constexpr const char* NAME = "AdvancedViewCommond";

    void Execute(const host::Notification& notification) override;
};
