/*
 * Raises the dissolve amount by speed times frame time on each update and writes it to the body's
 * first material until it passes 1.
 */
#include "world/effects/DissolveEffect.h"

#include "host/scene/Renderer.h"
#include "world/characters/Character.h"

void DissolveEffect::Update() {
    if (!character || !character->meshRendere) return;
    amount += speed * Character::FrameTime();
    if (amount > 1) return;
    if (!character->meshRendere->materials.empty())
        character->meshRendere->materials.front().floats[kAmountProperty] = amount;
}
