/*
 * Keeps one live pool per kind in a process-wide table, each with a queue of returned objects.
 * Init registers a pool, the static Get and Put look it up and pass the call on, and
 * InstallAsCellPool routes the cell seams to them. A returned object is hidden by hanging under
 * the pool's own object, which Init deactivates, so its own active flag stays untouched.
 */
#include "assets/ObjectPoolCacheable.h"

#include <stdexcept>

#include "base/singleton/TestReset.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {

// The handle of a destroyed pool turns empty, and Registered treats that as missing, so a new pool
// can take over the kind.
std::map<CacheVars, host::Handle<ObjectPoolCacheable>>& s_DictPool() {
    static std::map<CacheVars, host::Handle<ObjectPoolCacheable>> pools;
    return pools;
}

// Indexed by the kind's value, so the order matters; a value outside the 16 names, such as 16, is
// written as its number.
constexpr const char* kNames[] = {"None",
                                  "MultiNewTaskMainLineItem",
                                  "MultiNewTaskFortuneItem",
                                  "MultiNewTaskShiMenItem",
                                  "MultiNewTaskRewardItem",
                                  "MultiNewTaskBranchItem",
                                  "MultiNewTaskWuZhengRingItem",
                                  "MultiNewTaskZhuRongZhenHuoItem",
                                  "MultiNewTaskGuildDailyItem",
                                  "MultiNewTaskGuildTypeItem",
                                  "MultiNewTaskMarryItem",
                                  "MultiNewTaskRushItem",
                                  "MultiNewTaskSimulationItem",
                                  "NumSelectItem",
                                  "SkillInfoDesItem",
                                  "Ticket"};

[[maybe_unused]] const bool kObjectPoolCacheableResetFiled = TestReset::File(&ObjectPoolCacheable::Reset);

}  // namespace

std::string CacheVar::Name(CacheVars kind) {
    if (kind >= 0 && kind < static_cast<CacheVars>(std::size(kNames))) return kNames[kind];
    return std::to_string(kind);
}

void ObjectPoolCacheable::Init() {
    if (m_Var == CacheVar::None) throw std::invalid_argument("set cacheVar first.");
    // The first live pool of a kind wins; a later one returns here, neither registered nor
    // deactivated.
    if (Registered(m_Var)) return;
    s_DictPool()[m_Var] = this;
    GetGameObject().SetActive(false);
    m_QueObjs.clear();
}

ObjectPoolCacheable* ObjectPoolCacheable::Registered(CacheVars cv) {
    auto it = s_DictPool().find(cv);
    return it != s_DictPool().end() && it->second ? &*it->second : nullptr;
}

ObjectPoolCacheable& ObjectPoolCacheable::Require(CacheVars cv) {
    ObjectPoolCacheable* pool = Registered(cv);
    if (!pool) throw std::out_of_range(CacheVar::Name(cv) + " is null.");
    return *pool;
}

host::GameObject& ObjectPoolCacheable::Get(CacheVars cv, host::GameObject& parent) {
    return Require(cv).Get(parent);
}

void ObjectPoolCacheable::Put(CacheVars cv, host::GameObject* o) {
    if (!o) throw std::invalid_argument("ObjectPoolCacheable.Put: the object is null.");
    Require(cv).Put(*o);
}

host::GameObject& ObjectPoolCacheable::Get(host::GameObject& parent) {
    host::GameObject* object = nullptr;
    bool reused = false;
    // Takes the oldest first and drops entries whose object was destroyed while queued.
    while (!m_QueObjs.empty() && !object) {
        host::Handle<host::GameObject> oldest = m_QueObjs.front();
        m_QueObjs.pop_front();
        if (oldest) {
            object = &*oldest;
            reused = true;
        }
    }
    if (!object) {
        if (!m_Target)
            throw std::logic_error("ObjectPoolCacheable: no template for " + CacheVar::Name(m_Var));
        object = &m_Target->Instantiate(&parent);
    }
    object->SetParent(&parent, false);
    host::Transform& transform = object->GetTransform();
    // A reused object still has the pose and layer of its last use.
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1));
    object->SetLayer(parent.Layer());
    // Asked after the move, because activity in the hierarchy depends on the new parent. Fresh
    // copies, and objects under an inactive parent, get no ResetFromCache.
    if (reused && object->ActiveInHierarchy()) {
        for (ICacheReset* component : object->GetComponents<ICacheReset>()) component->ResetFromCache();
    }
    return *object;
}

void ObjectPoolCacheable::Put(host::GameObject& obj) {
    // At the limit the oldest makes room: with m_Count 2 and A, B queued, putting C destroys A and
    // leaves B, C. With m_Count 0 one object is still kept.
    if (static_cast<std::int32_t>(m_QueObjs.size()) >= m_Count && !m_QueObjs.empty()) {
        host::Handle<host::GameObject> oldest = m_QueObjs.front();
        m_QueObjs.pop_front();
        if (oldest) host::Engine::Destroy(*oldest);
    }
    obj.SetParent(&GetGameObject(), false);
    obj.SetLayer(GetGameObject().Layer());
    m_QueObjs.emplace_back(&obj);
}

void ObjectPoolCacheable::Reset() {
    // The table is emptied before the pools are cleared, so none is registered while Clear runs.
    auto pools = std::move(s_DictPool());
    s_DictPool().clear();
    for (auto& [kind, pool] : pools) {
        if (pool) pool->Clear();
    }
}

void ObjectPoolCacheable::InstallAsCellPool() {
    MultiSizeCellPoolSeams& cells = MultiSizeCellPoolSeams::Instance();
    // The pool is looked up at each call, so it may be registered after this.
    cells.Get = [](CacheVars kind, host::GameObject& parent) -> host::GameObject& {
        return Get(kind, parent);
    };
    cells.Put = [](CacheVars kind, host::GameObject& object) { Put(kind, &object); };
}
