/*
 * Counts the lifetime down by game time and destroys the object when it runs out.
 */
#include "util/sound/SoundPlayer.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

void SoundPlayer::Update() {
    if (lifetime_ < 0) return;
    lifetime_ -= host::Engine::Require().Time().deltaTime;
    if (lifetime_ <= 0) {
        // Negative again, so a further Update does not request the destruction twice.
        lifetime_ = -1;
        host::Engine::Destroy(GetGameObject());
    }
}
