#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "host/widgets/Graphic.h"

namespace host {
class GameObject;
}

// Small helpers of the dungeon screens: their templates, their pictures, the clans' icons and names,
// and a notification sent after a delay.
class MainDungeonUtil {
public:
    static constexpr const char* kDungeonSheet = "SpriteSheet/mainDungeon";

    // The screen template at the path made under the parent; nullptr when it does not load.
    static host::GameObject* CreateUITemplate(const std::string& path, host::GameObject* parent);
    static std::optional<host::Sprite> GetDungeonPic(const std::string& name);
    // A currency or resource point (item type 3).
    static bool IsResourceItem(std::int32_t itemId);
    // The tables write a line break as the two characters backslash and n.
    static std::string WithLineBreaks(std::string text);
    // The clan's grey icon: its row's "sheet|sprite" with "_hui" after the sprite; none without a row.
    static std::optional<host::Sprite> GetCareerIcon(std::int32_t clan);
    static std::string GetCareerName(std::int32_t clan);
    // "emei" for clan 5, "qingcheng" for clans 1 to 4 and 6, none for any other.
    static std::optional<host::Sprite> GetCareerHeadIcon(std::int32_t clan);
    static void DelaySendNotification(const std::string& name, std::any body, float seconds);
};
