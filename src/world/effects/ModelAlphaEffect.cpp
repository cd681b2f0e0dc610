/*
 * Steps a character's body alpha up or down by frame time and writes it to the first material
 * while it is at least alphaMin and below alphaMax.
 */
#include "world/effects/ModelAlphaEffect.h"

#include <algorithm>

#include "host/scene/Engine.h"
#include "host/scene/Renderer.h"
#include "world/characters/Character.h"

void ModelAlphaEffect::alphaIn() {
    alpha = alphaMax;
    alphaInOrOut = -1;
    updateAlpha();
}

void ModelAlphaEffect::alphaOut() {
    // A fade out keeps falling below the lowest alpha it shows, so the way back starts from there.
    alpha = std::max(alpha, alphaMin);
    alphaInOrOut = 1;
    updateAlpha();
}

void ModelAlphaEffect::updateAlpha() {
    if (removed_) return;
    if (!character || !character->meshRendere) {
        remove();
        return;
    }
    // At the default speed, a frame of 0.02 s takes a fade out from 1 to 0.98.
    alpha = std::clamp(alpha + static_cast<float>(alphaInOrOut) * alphaSpeed * Character::FrameTime(), 0.0f,
                       1.0f);
    if (alphaMin <= alpha && alpha < alphaMax) {
        if (!character->meshRendere->materials.empty())
            character->meshRendere->materials.front().floats[kAlphaProperty] = alpha;
        return;
    }
    // Only the upward fade ends here; a fade out that has passed alphaMin writes nothing more and
    // stays attached.
    if (alphaInOrOut == 1) {
        character->setRoleShader(kAvatarShader);
        remove();
    }
}

void ModelAlphaEffect::remove() {
    removed_ = true;
    host::Engine::Destroy(*this);
}
