#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

// What the chat model and its links ask of the subsystems beside it: the chat protocol
// that sends a line, and the team model that a team link applies to. An empty entry means the
// neighbour is absent: no line goes out, and a team link does nothing.
struct ChatSeams : SeamOwner<ChatSeams> {
    // Sends a line (already cut to 100 characters) on a channel.
    Seam<void(const std::string& text, std::int32_t channel, bool needAddHistory, std::int64_t receiver,
              bool maskWords)>
        send{this, "send", Provider::ChatProtocol};

    // The team model: the hero's raid group, its captaincy of it, and the applications to join
    // another team or group (the hero's team itself is a shared fact).
    Seam<bool()> hasMyGroup{this, "hasMyGroup", Provider::Team};
    Seam<std::int64_t()> myGroupId{this, "myGroupId", Provider::Team};
    Seam<bool()> isGroupCaptain{this, "isGroupCaptain", Provider::Team};
    Seam<void(std::int64_t id)> requestApply{this, "requestApply", Provider::Team};
    Seam<void(std::int64_t id)> requestGroupApply{this, "requestGroupApply", Provider::Team};
};
