/*
 * Keeps a list of the living 2D box colliders and turns their overlaps into enter and exit calls.
 * Constructing a collider adds it to the list and hooks Step into the current engine's late frame.
 * Step then compares what each trigger touches now with what it touched at the step before, kept
 * in touching_, and tells the handlers about the difference. The overlap test projects the world
 * corners of both boxes on the normals of their edges.
 */
#include "host/physics/BoxCollider2D.h"

#include <algorithm>
#include <limits>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host {

namespace {

std::vector<BoxCollider2D*>& Registry() {
    static std::vector<BoxCollider2D*> all;
    return all;
}

// The late-frame callback of the engine the colliders live in, by its serial: a later engine may
// take an earlier one's address.
unsigned long long hookedEngine = 0;
int hookId = 0;

// Hooks once per engine. With no current engine nothing is recorded, so the next collider
// constructed tries again.
void EnsureHook() {
    Engine* engine = Engine::Current();
    if (!engine || engine->Serial() == hookedEngine) return;
    hookedEngine = engine->Serial();
    hookId = engine->AddLateFrameCallback([] { BoxCollider2D::Step(); });
}

// Separating axes of two convex quadrilaterals.
bool Separated(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b, const glm::vec2& axis) {
    float aMin = std::numeric_limits<float>::max(), aMax = -aMin, bMin = aMin, bMax = -aMin;
    for (const glm::vec2& p : a) {
        const float d = p.x * axis.x + p.y * axis.y;
        aMin = std::min(aMin, d);
        aMax = std::max(aMax, d);
    }
    for (const glm::vec2& p : b) {
        const float d = p.x * axis.x + p.y * axis.y;
        bMin = std::min(bMin, d);
        bMax = std::max(bMax, d);
    }
    // Strict comparisons, so boxes that just touch are not separated: spans 0 to 1 and 1 to 2
    // count as overlapping. The axis needs no unit length, as it stretches both spans alike.
    return aMax < bMin || bMax < aMin;
}

}  // namespace

BoxCollider2D::BoxCollider2D() {
    Registry().push_back(this);
    EnsureHook();
}

BoxCollider2D::~BoxCollider2D() { std::erase(Registry(), this); }

const std::vector<BoxCollider2D*>& BoxCollider2D::All() { return Registry(); }

std::array<glm::vec2, 4> BoxCollider2D::WorldCorners() const {
    const Transform& transform = GetTransform();
    const glm::vec2 half = size * 0.5f;
    // In order round the outline, since Overlaps takes each neighbouring pair as an edge.
    const glm::vec2 local[4] = {offset + glm::vec2(-half.x, -half.y), offset + glm::vec2(half.x, -half.y),
                                offset + glm::vec2(half.x, half.y), offset + glm::vec2(-half.x, half.y)};
    std::array<glm::vec2, 4> world;
    for (int i = 0; i < 4; ++i) world[i] = glm::vec2(transform.TransformPoint(glm::vec3(local[i], 0)));
    return world;
}

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
    const std::array<glm::vec2, 4> a = WorldCorners();
    const std::array<glm::vec2, 4> b = other.WorldCorners();
    for (const auto* shape : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            const glm::vec2 axis(-edge.y, edge.x);
            // A box without width or height has edges of no length; such an axis projects
            // everything to 0 and could separate nothing.
            if (axis == glm::vec2(0, 0)) continue;
            if (Separated(a, b, axis)) return false;
        }
    }
    return true;
}

bool BoxCollider2D::Live() const { return IsEnabled() && GetGameObject().ActiveInHierarchy(); }

void BoxCollider2D::Step() {
    // Handlers may make and destroy colliders: work on handles taken now.
    std::vector<Handle<BoxCollider2D>> triggers;
    for (BoxCollider2D* collider : Registry())
        if (collider->isTrigger) triggers.emplace_back(collider);
    for (const Handle<BoxCollider2D>& held : triggers) {
        BoxCollider2D* trigger = held.Get();
        if (!trigger) continue;
        std::vector<Handle<BoxCollider2D>> now;
        // A trigger that is not live keeps an empty list, so all it touched before gets an exit.
        if (trigger->Live()) {
            for (BoxCollider2D* other : Registry())
                if (other != trigger && other->Live() && trigger->Overlaps(*other)) now.emplace_back(other);
        }
        const std::vector<Handle<BoxCollider2D>> before = trigger->touching_;
        // Stored before any handler runs, because a handler may destroy the trigger; from here on
        // the loops use the local lists.
        trigger->touching_ = now;
        const auto contains = [](const std::vector<Handle<BoxCollider2D>>& list, const BoxCollider2D* c) {
            return std::any_of(list.begin(), list.end(),
                               [c](const Handle<BoxCollider2D>& h) { return h.Get() == c; });
        };
        const auto tell = [&held](BoxCollider2D& other, bool enter) {
            if (!held) return;
            for (ITriggerHandler2D* handler : held->GetGameObject().GetComponents<ITriggerHandler2D>()) {
                if (enter)
                    handler->OnTriggerEnter2D(other);
                else
                    handler->OnTriggerExit2D(other);
                // The handler just called may have destroyed the trigger, and the remaining ones
                // belong to its object.
                if (!held) return;
            }
        };
        // Exits go out before enters: with A and B before and B and C now, A exits, then C enters,
        // and B hears nothing.
        for (const Handle<BoxCollider2D>& was : before)
            if (BoxCollider2D* other = was.Get(); other && !contains(now, other)) tell(*other, false);
        for (const Handle<BoxCollider2D>& is : now)
            if (BoxCollider2D* other = is.Get(); other && !contains(before, other)) tell(*other, true);
    }
}

}  // namespace host
