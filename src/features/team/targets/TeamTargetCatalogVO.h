#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/team/targets/BaseTreeNodeData.h"
#include "features/team/targets/ITeamTargetNode.h"
#include "features/team/targets/TeamTargetVO.h"

// One catalog of the target tree: the targets of one targetGroup, named after the group's first
// row. Its children, when set, are a list of std::shared_ptr<TeamTargetVO>.
class TeamTargetCatalogVO : public BaseTreeNodeData, public ITeamTargetNode {
public:
    using Child = std::shared_ptr<TeamTargetVO>;
    static constexpr std::int32_t kCatalogID = std::numeric_limits<std::int32_t>::min();

    TeamTargetCatalogVO(std::int32_t groupID, std::string name)
        : m_GroupID(groupID), m_TargetName(std::move(name)) {}

    bool m_IsSelect = false;
    std::int32_t m_GroupID = 0;
    std::string m_TargetName;
    bool m_IsExpand = false;

    std::int32_t GetID() const override { return kCatalogID; }
    std::string GetCatalogName() const override { return m_TargetName; }
    std::int32_t GetGroupID() const override { return m_GroupID; }
    bool GetIsSelect() const override { return m_IsSelect; }
    void SetIsSelect(bool select) override { m_IsSelect = select; }
    bool GetEnable() const override { return true; }
    // A catalog has no tag, activity or level range: asking throws std::logic_error.
    std::string GetTagName() const override;
    std::string GetTargetActiveName() const override;
    std::int32_t GetShowMinLevel() const override;
    std::int32_t GetShowMaxLevel() const override;

    // The child target whose row id is id; none without children or such a child.
    Child GetChild(std::int32_t id) const;
};
