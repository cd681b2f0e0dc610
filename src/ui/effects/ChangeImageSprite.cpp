/*
 * Gathers frame time and swaps the sprite each time the threshold is reached.
 */
#include "ui/effects/ChangeImageSprite.h"

#include "base/random/RandomUtil.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

void ChangeImageSprite::Update() {
    fTime += static_cast<float>(host::Engine::Require().Time().deltaTime);
    if (fTime < 0.3f) return;
    fTime = 0;
    auto* image = GetGameObject().GetComponent<host::Image>();
    if (!image || usa.empty()) return;
    // The bound is the last valid index; the empty test above keeps it from being -1.
    image->sprite = usa[static_cast<size_t>(RandomUtil::getRandomInt(0, static_cast<int32_t>(usa.size()) - 1))];
}
