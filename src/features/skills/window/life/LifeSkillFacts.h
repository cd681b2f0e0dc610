#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LifeSkillItemVO;
struct NewLvConfigPo;
struct LifeSkillsPo;

// What the life-skill panels read of the other models and tables, each read afresh: a missing
// model, row or parameter reads as nothing or 0.
namespace LifeSkillFacts {

inline constexpr const char* kIconAtlas = "SpriteSheet/icon_skill";
inline constexpr const char* kIconPrefix = "life_skill_icon_";
inline constexpr std::int32_t kStrengthenKind = 7;

const NewLvConfigPo* LevelRow(std::int32_t level);
std::int32_t RoleLevel();
std::int64_t Point(std::int32_t resourceId);
std::int32_t BagCount(std::int32_t itemId);
// The player's record of the kind; none before the server told it.
const LifeSkillItemVO* Skill(std::int32_t kind);
// The kind's level, 0 without a record.
std::int32_t SkillLevel(std::int32_t kind);
std::optional<std::string> Param(std::int32_t id);
// The parameter as one whole number; 0 when it is missing or is no number.
std::int32_t IntParam(std::int32_t id);
// A whole number of the text, none when it is not one.
std::optional<std::int64_t> ParseInt(const std::string& text);
// The amount of a resource in a "id|amount,id|amount" price list; 0 when it is not listed.
std::int64_t PriceOf(const std::string& prices, std::int32_t resourceId);
// An item and a count joined by "|"; none for an empty or malformed text.
struct ItemCost {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};
std::optional<ItemCost> ParseItemCost(const std::string& text);
// The pattern with "{0}", "{1}" ... replaced by the arguments.
std::string Format(std::string pattern, const std::vector<std::string>& args);

}  // namespace LifeSkillFacts
