#pragma once

#include <cstdint>

#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"

namespace host {
class GameObject;
}

// The parts of the chat window's lines: the small head with the sender's school icon and level,
// and the horn pulse of a voice line.
class ChatLineBuilder {
public:
    static constexpr const char* kLittleHeadLeft = "UI/MainUI/LittleHeadBGTemplate";
    static constexpr const char* kLittleHeadRight = "UI/MainUI/LittleHeadBGRightTemplate";

    // The school icon of the small head; the gender does not change it.
    static host::Sprite getLittleHeadIcon(int32_t clan, int32_t gender);
    // A new small head from its template (left or right form). Throws std::runtime_error when the
    // template is missing from the built-in resources.
    static host::GameObject& createLittleHeadIcon(int32_t level, int32_t clan, int32_t gender, bool left);
    // Pulses the line's horn ("Root/HornRoot/Horn") five times: a 0.15 s pause, up to 1.2 in
    // 0.15 s, back to 1 in 0.15 s. None when the line has no horn.
    static host::TweenHandle onVoiceClick(host::GameObject& line);
};
