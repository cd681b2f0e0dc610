#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "host/tween/Ease.h"

namespace host {
class Transform;
}

// The cutscene lock, the quick-time pause and the scene and camera operations the action rows
// call. The lock holds back input, pop-ups, camera control and other roles while a cutscene runs.
class StoryMgr {
public:
    static inline bool isPlayingCG = false;
    static inline bool isPauseCG = false;
    // The weapon the hero's story double carries instead of the hero's own; 0 for the hero's.
    static inline std::int32_t weaponResId = 0;

    // Arms the story's triggers on the main camera's controller (made when missing) and, with a
    // group, plays it. Nothing for story id 0.
    static void showStory(std::int32_t storyId, std::int32_t actionGroup);
    static void playStoryAction(std::int32_t actionGroup);

    static void cgLock(bool isLock, bool fogState);
    static void setFogState(bool fogState);
    // Time scale 0.1 while paused, 1 otherwise.
    static void setIsPauseCG(bool isPauseCG);
    static void objPlay(const std::string& objName);
    static void objShow(const std::string& objName, bool visibel);

    static void cameraSwitch(const glm::vec3& pos, const glm::vec3& angle);
    static void cameraPosition(const glm::vec3& pos, const glm::vec3& angle, float time, host::Ease ease);
    static void cameraRotate(const glm::vec3& pos, float time, host::Ease ease);
    static void cameraMoveLookPos(const glm::vec3& pos, const glm::vec3& lookPos, host::Transform* lookObj,
                                  float time, host::Ease ease);
    static void cameraPath(const std::vector<glm::vec3>& paths, const glm::vec3& slot, const glm::vec3& angle,
                           host::Transform* lookObj, float time, host::Ease ease);
    static void cameraView(std::int32_t farClipPlane);
    static void doScreenShake(float time);
    // Clears the screen from black or white (inFade) or covers it with the colour, over time.
    static void doFadeInOut(bool inFade, float time, bool white);
    // A full-screen blur on the main camera, gone after time of game time when a cutscene
    // controller is there to count it.
    static void screenBlurEffect(float blurFactor, float time);

    static void ResetForTests();
};
