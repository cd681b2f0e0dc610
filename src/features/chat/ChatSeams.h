#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/ItemVO.h"

#include "core/seam/Seam.h"

class ByteArray;

// What the chat model and its links ask of the subsystems beside it. An empty entry means the
// neighbour is absent: a team link does nothing, no tip opens, no clip is fetched.
struct ChatSeams : SeamOwner<ChatSeams> {
    // The team model: the hero's raid group, its captaincy of it, and the applications to join
    // another team or group (the hero's team itself is a shared fact).
    Seam<bool()> hasMyGroup{this, "hasMyGroup", Provider::Team};
    Seam<std::int64_t()> myGroupId{this, "myGroupId", Provider::Team};
    Seam<bool()> isGroupCaptain{this, "isGroupCaptain", Provider::Team};
    Seam<void(std::int64_t id)> requestApply{this, "requestApply", Provider::Team};
    Seam<void(std::int64_t id)> requestGroupApply{this, "requestGroupApply", Provider::Team};

    // Reads the item record a broadcast carries (the item model's message reader).
    Seam<std::optional<ItemVO>(ByteArray& msg)> readItem{this, "readItem", Provider::Items};
    // The item tip of an item row (an item link's tap).
    Seam<void(std::int32_t itemId)> showItemTip{this, "showItemTip", Provider::ItemTips};
    // Applies to join a guild (a guild shout's tap).
    Seam<void(std::int32_t guildId)> guildApply{this, "guildApply", Provider::Guild};
    // Whether the role's current-channel lines float on screen in the drinking area.
    Seam<bool(std::int64_t roleId)> showBotBulletScreen{this, "showBotBulletScreen", Provider::Map};
};
