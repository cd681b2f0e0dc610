#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

struct TeamPo;

// A chosen target with a level range: the all-teams filter, or the target of the player's team or
// raid group. The origin only records how the record was made.
class TeamTargetSelectVO {
public:
    enum class From : std::int32_t { Plat = 0, Self = 1 };

    TeamTargetSelectVO(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv)
        : TargetID(targetID), MinLv(minLv), MaxLv(maxLv), m_From(From::Self) {}
    explicit TeamTargetSelectVO(std::int32_t targetID) : TargetID(targetID), m_From(From::Plat) {}

    std::int32_t TargetID = 0;
    std::int32_t MinLv = 0;
    std::int32_t MaxLv = 0;
    From m_From = From::Self;

    void Update(std::int32_t targetID) { TargetID = targetID; }
    // True when at least one of the three changed.
    bool Update(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv);

    // The row of TargetID; none when the table has no such row.
    const TeamPo* PO() const;
    // The activity name followed by the tag, no separator; empty without a row.
    std::string GetTargetName() const;
    // "Team_djqj" with {0} and {1} the two level texts.
    std::string GetLevelString() const;
};

// {0}, {1}, ... of a format replaced by the values in order.
std::string FillTeamText(std::string format, std::initializer_list<std::string> values);
