#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/team/targets/TeamTargetVO.h"

// One activity with its variants (rows of one targetActiveId), one row of the selection screen.
class TeamTargetVOUnion {
public:
    bool m_IsSelect = false;
    std::vector<std::shared_ptr<TeamTargetVO>> m_ListUnion;
    std::int32_t SelectIndex = 0;

    void Add(std::shared_ptr<TeamTargetVO> target) { m_ListUnion.push_back(std::move(target)); }
    // Of the first variant; an empty union throws std::logic_error "TeamTargetVOUnion Lenth 0!".
    std::int32_t GetGroupID() const;
    std::string GetTargetActiveName() const;
    // The chosen variant; the same error on an empty union, none for an index outside the list.
    std::shared_ptr<TeamTargetVO> GetSelectTargetVO() const;
    // The index of the first variant with that row id, or -1.
    std::int32_t GetTargetIndexByTargetID(std::int32_t id) const;
    // The variants' tag names in order.
    std::vector<std::string> GetSmallTargetName() const;

private:
    const TeamTargetVO& First() const;
};
