#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class EffectCache;
namespace host {
class GameObject;
class Transform;
}  // namespace host

// The couple line of the couple task: one pooled effect stretched from one spouse towards the
// other. The effect slot is class-wide, so at most one couple line effect exists; a line whose end
// is gone gives its effect back by itself.
class MarryLine : public host::Component {
public:
    static constexpr const char* kType = "MarryLine";
    static constexpr const char* kEffectPath = "Effect/other/MarryEffect";

    // Both ends, and the frame time of the set-up: it bounds how fast the line grows.
    void Init(host::Transform& from, host::Transform& to);
    // The effect scaled to nothing and back in its pool; both ends forgotten.
    void recycle();

    void Update() override;
    void OnDestroy() override;

    // The ends' objects: a transform lives as long as its object.
    host::Handle<host::GameObject> m_from;
    host::Handle<host::GameObject> m_to;
    float deltaTime = 0;
    static inline EffectCache* effect = nullptr;

    static void ResetForTests();
};
