#pragma once

#include <functional>

#include "host/physics/BoxCollider2D.h"
#include "host/scene/Component.h"

class CircleEvent;

// On a segment of the unlock grid: a dot its trigger touches is joined, once per stroke, and
// given back when the segment leaves it. Only dots on the layer "UI" count.
class CollisionEvent : public host::Component, public host::ITriggerHandler2D {
public:
    std::function<void(CircleEvent&)> m_actIsColl;

    void OnTriggerEnter2D(host::BoxCollider2D& other) override;
    void OnTriggerExit2D(host::BoxCollider2D& other) override;
};
