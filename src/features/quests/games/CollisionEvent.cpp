/*
 * Joins a dot to the first segment that touches it and frees it when that segment leaves. The
 * segment's object name, kept on the dot, records who holds it.
 */
#include "features/quests/games/CollisionEvent.h"

#include "features/quests/games/CircleEvent.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"

namespace {

CircleEvent* UiDot(host::BoxCollider2D& other) {
    if (other.GetGameObject().Layer() != host::Layers::NameToLayer("UI")) return nullptr;
    return other.GetGameObject().GetComponent<CircleEvent>();
}

}  // namespace

void CollisionEvent::OnTriggerEnter2D(host::BoxCollider2D& other) {
    CircleEvent* dot = UiDot(other);
    if (!dot || dot->m_isCrossed || !dot->m_lineName.empty()) return;
    dot->m_isCrossed = true;
    dot->m_lineName = GetGameObject().Name();
    if (dot->GetGameObject().ChildCount() > 0) dot->GetGameObject().GetChild(0).SetActive(true);
    // Called last, so the listener sees the dot already marked and named.
    if (m_actIsColl) m_actIsColl(*dot);
}

void CollisionEvent::OnTriggerExit2D(host::BoxCollider2D& other) {
    CircleEvent* dot = UiDot(other);
    // Another segment leaving the dot must not free it.
    if (!dot || !dot->m_isCrossed || dot->m_lineName != GetGameObject().Name()) return;
    dot->Clear();
}
