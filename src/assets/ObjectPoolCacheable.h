#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/list/MultiSizeCellPoolSeams.h"

namespace host {
class GameObject;
class Template;
}  // namespace host

// The cell kinds a pool serves.
namespace CacheVar {
inline constexpr CacheVars None = 0;
inline constexpr CacheVars MultiNewTaskMainLineItem = 1;
inline constexpr CacheVars MultiNewTaskFortuneItem = 2;
inline constexpr CacheVars MultiNewTaskShiMenItem = 3;
inline constexpr CacheVars MultiNewTaskRewardItem = 4;
inline constexpr CacheVars MultiNewTaskBranchItem = 5;
inline constexpr CacheVars MultiNewTaskWuZhengRingItem = 6;
inline constexpr CacheVars MultiNewTaskZhuRongZhenHuoItem = 7;
inline constexpr CacheVars MultiNewTaskGuildDailyItem = 8;
inline constexpr CacheVars MultiNewTaskGuildTypeItem = 9;
inline constexpr CacheVars MultiNewTaskMarryItem = 10;
inline constexpr CacheVars MultiNewTaskRushItem = 11;
inline constexpr CacheVars MultiNewTaskSimulationItem = 12;
inline constexpr CacheVars NumSelectItem = 13;
inline constexpr CacheVars SkillInfoDesItem = 14;
inline constexpr CacheVars Ticket = 15;
// The kind's name; its number for a kind outside the list.
std::string Name(CacheVars kind);
}  // namespace CacheVar

// What a reused pooled object's components run when it comes out of the pool active.
class ICacheReset {
public:
    virtual ~ICacheReset() = default;
    virtual void ResetFromCache() = 0;
};

// A pool of cells of one kind, placed in a screen, that the lists of cells of varying heights
// draw from. Pools are found by kind through one process-wide map; the first pool of a kind
// serves it. Errors (an unset kind, a kind without a pool, a null object) are raised to the
// caller. Main thread only.
class ObjectPoolCacheable : public host::Component {
public:
    std::int32_t m_Count = 50;
    CacheVars m_Var = CacheVar::None;
    std::shared_ptr<const host::Template> m_Target;

    // Registers the pool under its kind (set m_Var first) and hides its own object; a kind that
    // has a pool already keeps that one.
    void Init();

    static host::GameObject& Get(CacheVars cv, host::GameObject& parent);
    static void Put(CacheVars cv, host::GameObject* o);
    host::GameObject& Get(host::GameObject& parent);
    void Put(host::GameObject& obj);
    void Clear() { m_QueObjs.clear(); }
    std::size_t PooledCount() const { return m_QueObjs.size(); }
    static void Reset();
    // Makes these pools the ones multi-size lists take their cells from.
    static void InstallAsCellPool();

    static ObjectPoolCacheable* Registered(CacheVars cv);

private:
    static ObjectPoolCacheable& Require(CacheVars cv);

    std::deque<host::Handle<host::GameObject>> m_QueObjs;
};
