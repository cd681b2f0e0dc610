#pragma once

#include <cstdint>
#include <string>

// A node of the target tree: a catalog or one of its targets. A catalog answers GetID with the
// smallest int32, which no target row carries; callers tell the two apart by it before asking for
// what only a target has.
class ITeamTargetNode {
public:
    virtual ~ITeamTargetNode() = default;
    virtual std::int32_t GetID() const = 0;
    virtual std::string GetCatalogName() const = 0;
    virtual std::string GetTagName() const = 0;
    virtual std::string GetTargetActiveName() const = 0;
    virtual std::int32_t GetGroupID() const = 0;
    virtual std::int32_t GetShowMinLevel() const = 0;
    virtual std::int32_t GetShowMaxLevel() const = 0;
    virtual bool GetIsSelect() const = 0;
    virtual void SetIsSelect(bool select) = 0;
    virtual bool GetEnable() const = 0;
};
