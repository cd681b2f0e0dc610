#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

class Character;
class IEntityChar;
class SettingProxy;
namespace host {
class Camera;
}

// The combat layer's shared helpers: the hero's entity, entities by world id, the list of battle
// characters, the settings, the camera shake and the switch for action effect sounds.
class ActBatSysUtils {
public:
    // The hero's entity, fetched again once the kept one is gone or destroyed.
    static IEntityChar* Leader();
    // The entity of a world id; 0 is the hero's, looked up again when forced or when none is kept.
    static IEntityChar* GetEntityById(std::int32_t id, bool force);
    // The characters of the battle list, in the order they joined: the combat test harness's heroes
    // join when they wake, before their entities exist. A destroyed one is no longer listed.
    static std::vector<Character*> charactorList();
    // A character already listed is not listed twice.
    static void AddToCharactorList(Character& character);
    static SettingProxy* Setting();
    static bool CanShowCamEffect();
    static void ShakeCam(float duration, float strength, int vibrato, float randomness, bool fade);
    static void ResetJoystickState();
    static host::Camera* GetCurCamera();
    static glm::vec3 GetExternalInputDir();
    static void stopActEffectSound() { actEffectSoundState = false; }
    static void resumeActEffectSound() { actEffectSoundState = true; }
    static bool getActEffectSoundState() { return actEffectSoundState; }

    // Forgets the kept leader, the battle list and the settings (a new scene, a logout, tests).
    static void Clear();

    static inline bool actEffectSoundState = true;
    // The local-simulation switch: client bullets test their own hits. Nothing turns it on.
    static inline bool debugMode = false;
};
