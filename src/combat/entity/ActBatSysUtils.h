#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

class IEntityChar;
class SettingProxy;
namespace host {
class Camera;
}

// The combat layer's shared helpers: the hero's entity, entities by world id, the settings, the
// camera shake and the switch for action effect sounds.
class ActBatSysUtils {
public:
    // The hero's entity, fetched again once the kept one is gone or destroyed.
    static IEntityChar* Leader();
    // The entity of a world id; 0 is the hero's, looked up again when forced or when none is kept.
    static IEntityChar* GetEntityById(std::int32_t id, bool force);
    static SettingProxy* Setting();
    static bool CanShowCamEffect();
    static void ShakeCam(float duration, float strength, int vibrato, float randomness, bool fade);
    static void ResetJoystickState();
    static host::Camera* GetCurCamera();
    static glm::vec3 GetExternalInputDir();
    static void stopActEffectSound() { actEffectSoundState = false; }
    static void resumeActEffectSound() { actEffectSoundState = true; }
    static bool getActEffectSoundState() { return actEffectSoundState; }

    // Forgets the kept leader and settings (a new scene, a logout, tests).
    static void Clear();

    static inline bool actEffectSoundState = true;
    // The local-simulation switch: client bullets test their own hits. Nothing turns it on.
    static inline bool debugMode = false;
};
