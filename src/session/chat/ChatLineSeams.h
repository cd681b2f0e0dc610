#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

// What the chat line builders ask of the subsystems above them.
struct ChatLineSeams : SeamOwner<ChatLineSeams> {
    // The player's role id: a click on another sender's head opens that player's menu. While it is
    // empty every sender counts as another.
    Seam<std::int64_t()> selfRoleId{this, "selfRoleId", Provider::Role};
    // Fetches and plays a voice clip by key; while it is empty a voice line stays silent.
    Seam<void(const std::string& key)> playVoice{this, "playVoice", Provider::ChatProtocol};
};
