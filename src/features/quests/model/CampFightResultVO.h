#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/widgets/Graphic.h"

// One kill report of a camp battle, as the quest model builds it and the camp fight result banner
// shows it: type 0 the other role killed the player; 1 and 2 two kinds of credit of the player
// against the other role. The banner shows the killer on the left.
struct CampFightResultVO {
    std::int32_t m_Type = 0;
    std::string m_Name;
    std::int32_t m_Clan = 0;
    std::int32_t m_Gender = 0;

    CampFightResultVO() = default;
    CampFightResultVO(std::int32_t type, std::string name, std::int32_t clan, std::int32_t gender)
        : m_Type(type), m_Name(std::move(name)), m_Clan(clan), m_Gender(gender) {}

    using Sprite = std::optional<host::Sprite>;
    static std::int32_t GetSelfCamp();
    static std::int32_t GetOtherCamp();
    static std::int32_t GetSelfCareer();
    std::int32_t GetOtherCareer() const { return m_Clan; }
    Sprite GetLeftCamp() const;
    Sprite GetRightCamp() const;
    Sprite GetLeftHead() const;
    Sprite GetRightHead() const;
    // The banner's title, rich text; the other role's name is escaped.
    std::string ToString() const;

private:
    bool PlayerKilled() const { return m_Type == 0; }
};
