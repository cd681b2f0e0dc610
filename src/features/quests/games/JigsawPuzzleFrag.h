#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
}

// A fragment of the map: dragged it grows to full size, shows its outline place and trails an
// effect; within reach of its place it snaps in for good. Let go elsewhere it glides back to its
// resting place at half size.
class JigsawPuzzleFrag : public host::Component, public host::IDragHandler, public host::IEndDragHandler {
public:
    static constexpr float StartScale = 0.5f;
    static constexpr float TargetScale = 1.0f;
    static constexpr float ScaleTime = 0.5f;
    static constexpr float MoveTime = 0.5f;
    static constexpr float Distance = 100;

    bool m_done = false;
    host::Handle<host::GameObject> m_target;
    host::Handle<host::GameObject> m_particle;
    glm::vec2 m_startPos{0, 0};
    std::function<void()> m_actDone;
    host::Handle<host::GameObject> m_startParent;

    void OnDrag(host::PointerEventData& data) override;
    void OnEndDrag(host::PointerEventData& data) override;

    void ResetValue();
    // Snaps in when the place is within reach; true then.
    bool CheckDistance();
    void PlayParticleEffect(host::GameObject* holder);
    void StopEffect(host::GameObject* holder);

private:
    bool scaling_ = false;
};
