/*
 * Adds up frame time and deactivates its object once the sum passes one second; SetEnable restarts
 * the sum.
 */
#include "settings/novice/NoviceDelayMask.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

void NoviceDelayMask::SetEnable(bool value) {
    GetGameObject().SetActive(value);
    m_DelaySec = 0;
}

void NoviceDelayMask::Update() {
    m_DelaySec += static_cast<float>(host::Engine::Require().Time().deltaTime);
    if (m_DelaySec > kShownSeconds) GetGameObject().SetActive(false);
}
