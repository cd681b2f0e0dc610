#pragma once

#include <cstdint>
#include <string>

#include "features/team/targets/ITeamTargetNode.h"

struct TeamPo;
class TeamTargetCatalogVO;

// One team target over its row. The row belongs to the static-data cache; the parent, set only for
// the children of a catalog, is that catalog, which owns the child.
class TeamTargetVO : public ITeamTargetNode {
public:
    TeamTargetVO() = default;
    explicit TeamTargetVO(const TeamPo* row) : PO(row) {}

    const TeamPo* PO = nullptr;

    TeamTargetCatalogVO* GetParent() const { return m_Parent; }
    void SetParent(TeamTargetCatalogVO* parent) { m_Parent = parent; }

    std::int32_t GetID() const override;
    std::string GetCatalogName() const override;
    std::string GetTagName() const override;
    std::string GetTargetActiveName() const override;
    std::int32_t GetGroupID() const override;
    std::int32_t GetShowMinLevel() const override;
    std::int32_t GetShowMaxLevel() const override;
    bool GetIsSelect() const override { return m_IsSelect; }
    void SetIsSelect(bool select) override { m_IsSelect = select; }
    // The player's level lies in the row's show range, both ends included.
    bool GetEnable() const override;

    // The local role's level; 0 while no role model is registered.
    static std::int32_t PlayerLevel();

private:
    TeamTargetCatalogVO* m_Parent = nullptr;
    bool m_IsSelect = false;
};
