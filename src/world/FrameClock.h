#pragma once

#include "host/scene/Engine.h"

// The engine's clocks as the world's characters throttle by them; 0 without an engine.
namespace FrameClock {

// Scaled game time, seconds.
inline float Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// The frame's scaled length, and its average over the last few frames.
inline float Delta() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
}
inline float SmoothDelta() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().smoothDeltaTime) : 0.0f;
}

// Frame steps begun.
inline long long FrameCount() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().frameCount : 0;
}

}  // namespace FrameClock
