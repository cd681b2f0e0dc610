#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct KnightIslandPo;
struct SchoolSkillPo;
class ItemCellView;
namespace host {
class Image;
class Text;
}  // namespace host

// What the island entrance and the challenge result panel both show of a chamber: its name and
// picture, its rare reward item, the chamber text of the player's school and the school skill
// taught there. The widgets belong to the screen that shows them; a missing one is skipped.
class TovanDaoChamberDetail {
public:
    static constexpr const char* kPictureFolder = "Assets/QOV/Sprite";
    static constexpr float kPictureWidth = 331;
    static constexpr float kPictureHeight = 508;

    host::Image* showImage = nullptr;
    host::Text* titleName = nullptr;
    host::Text* itemName = nullptr;
    ItemCellView* itemCell = nullptr;
    host::Text* itemDes = nullptr;
    host::Text* skillName = nullptr;
    host::Text* skillDes = nullptr;
    host::Image* skillIcon = nullptr;

    void Fill(const KnightIslandPo& row, std::int32_t clan) const;

    // The school's entry of a per-school column ("|"-separated, school 1 first); none when the
    // column holds no entry for the school, which is a fault of the table and is logged.
    static std::optional<std::string> ClanEntry(const KnightIslandPo& row, const std::string& column,
                                                const char* columnName, std::int32_t clan);
    // The quest that unlocks the chamber for the school: one entry serves every school.
    static std::optional<std::int32_t> UnlockTaskId(const KnightIslandPo& row, std::int32_t clan);
    // The row's description with the values of the level in its numbered places; a level past a
    // piece's values takes its last value (a fault of the table, logged).
    static std::string SkillDescription(const SchoolSkillPo& row, std::int32_t level);
    // The level of the player's school skill of that id; 0 when the player has none.
    static std::int32_t GenreSkillLevel(std::int32_t schoolSkillId);
};
