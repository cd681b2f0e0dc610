#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Component.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One entry of the dreamland menu: a challenge's head picture, name and level, greyed with a lock
// below its level; tapping it opens its detail.
class DreamlandItem : public host::Component {
public:
    static constexpr const char* kAtlas = "SpriteSheet/activity_dream_land";

    std::int32_t m_id = 0;
    std::string m_headSprite;
    std::function<void(std::int32_t position)> onClick;

    host::Text* Name = nullptr;
    host::Text* Level = nullptr;
    host::Image* Head = nullptr;
    host::GameObject* Lock = nullptr;
    host::Button* button = nullptr;

    // Finds the entry's parts (building the missing ones) and binds its tap.
    void Init();
    // The head picture again, grey with the lock below the level.
    void ShowLocked(bool locked);
    void OnClick();
};
