#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/seam/Seam.h"

// What the item model asks of the subsystems it may not include, which fill the entries when they
// register. An entry nobody filled answers as the neighbour's absence: no genre (so no heirloom row), no
// companion to take, no find-back award, no wedding parade, no tavern model, no activity to go to, no
// analytics.
struct ItemSeams : SeamOwner<ItemSeams> {
    // The current genre id of the player's skills; absent: none, so heirlooms keep the server's
    // attributes.
    Seam<std::optional<std::int32_t>()> curGenreId{this, "curGenreId", Provider::SkillModel};
    // Whether the player may still take a companion, so a gained companion item is used at once.
    Seam<bool()> IsUseTovanItem{this, "IsUseTovanItem", Provider::Companions};
    // Whether the welfare find-back holds an award for the item.
    Seam<bool(std::int32_t itemId)> IsHaveItemAward{this, "IsHaveItemAward", Provider::Welfare};
    // The red-envelope model's send channel, set before its send window opens (0 world).
    // The wedding parade: whether the player is its groom or bride (no tip), the ids of the normal
    // and the advanced candy rows, and the candy request (1 normal, 2 advanced).
    Seam<bool()> isMarryMajorCharacterDemenstrationCheck{this, "isMarryMajorCharacterDemenstrationCheck",
                                                         Provider::Marriage};
    Seam<std::optional<std::int32_t>()> normalCandyId{this, "normalCandyId", Provider::Marriage};
    Seam<std::optional<std::int32_t>()> advancedCandyId{this, "advancedCandyId", Provider::Marriage};
    Seam<void(std::int32_t kind)> requestUseCandy{this, "requestUseCandy", Provider::Marriage};
    // The tavern's drinking: the walk to the drinking point, and the drinking-area presence (7033)
    // for the model's list of drinkers and the player's own drinking time. Absent: 7033 only moves
    // the characters in the world.
    Seam<void()> gotoBotArea{this, "gotoBotArea", Provider::Map};
    Seam<void(std::int32_t state, std::int32_t turnsUsed, std::int32_t pointsUsed, std::int64_t roleId,
              std::int64_t leftRoleId)>
        botAreaPresence{this, "botAreaPresence", Provider::Map};
    // The analytics service's report of items spent: the item's name and the count.
    Seam<void(const std::string& item, std::int32_t count)> costItem{this, "costItem", Provider::Login};
    // The guild plant field of the current scene: the world position of its first plant point
    // without a plant (the zero vector when every point holds one); absent or none: no field here.
    Seam<std::optional<glm::vec3>()> guildPlantEmptyPos{this, "guildPlantEmptyPos", Provider::Guild};
};
