/*
 * Returns a dot to its unjoined state; one without children is accepted.
 */
#include "features/quests/games/CircleEvent.h"

#include "host/scene/GameObject.h"

void CircleEvent::Clear() {
    m_isCrossed = false;
    m_lineName.clear();
    if (GetGameObject().ChildCount() > 0) GetGameObject().GetChild(0).SetActive(false);
}
