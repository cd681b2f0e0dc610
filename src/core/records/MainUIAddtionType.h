#pragma once

#include <glm/glm.hpp>

#include "host/scene/Object.h"

namespace host {
class GameObject;
}

enum class MainUIState { NONE = 0, IN_SCREEN = 1, OUT_SCREEN = 2, MOVING_IN = 3, MOVING_OUT = 4 };
enum class MainUIRightBottomToggleState { NONE = 0, IN_SKILL = 1, IN_GROWTH = 2, IN_ANIMATION = 3 };

// Child paths of the parts of the main HUD screen, and the HUD's shared state. The HUD adds the
// paths of its other parts as it is built.
struct MainUIAddtionType {
    static constexpr const char* RIGHT_BOTTOM = "RightBottom";
    static constexpr const char* BTN_TASK = "OtherEntrysTemplate/Group/BtnTask";
    static constexpr const char* RED_POINT_FRIEND = "CenterBottom/BtnFriend/RedPoint";

    static inline host::Handle<host::GameObject> btnBackPackAnchor;
    static inline glm::vec3 btnBackPackPos{0, 0, 0};
    static inline bool isShow = true;
    static inline bool loadingFinish = false;
    static inline MainUIState mainUIState = MainUIState::NONE;
    static inline MainUIRightBottomToggleState mainUIRightBottomToggleState =
        MainUIRightBottomToggleState::NONE;
};
