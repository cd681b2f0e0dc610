#pragma once

#include "host/mvc/Command.h"

// Sends the leaderboard request of "FILTER_RANK". A body that is no request is logged and
// nothing is sent.
class RankCommand : public host::Command {
public:
    static constexpr const char* NAME = "RankCommand";

    void Execute(const host::Notification& notification) override;
};
