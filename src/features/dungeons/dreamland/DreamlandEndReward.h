#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One face-down card of the dreamland's end panel, and one box of the secret land's: its flower
// button takes it, and it turns face up as its picture narrows to the flip height while a wait of
// the same length runs. A card built without a template starts face down.
class DreamlandEndReward : public host::Component {
public:
    // The height the face-down picture shrinks to while the card turns.
    static constexpr float kFlipHeight = 271;

    std::int32_t m_index = 0;
    std::function<void(std::int32_t index)> m_takeReward;

    // The card at the path below the object, made with its parents where missing.
    static DreamlandEndReward& At(host::GameObject& under, std::string_view path);

    // Finds the card's parts (building the missing ones face down) and binds the flower button.
    void Init(std::int32_t index);
    // Turns the card face up in `time` seconds; the chosen card shows its chosen mark.
    void ExpandReward(float time, bool isSelect);
    // Shows or hides the button that takes the card.
    void ShowTakeButton(bool shown);
    // Presses the flower button, as the player would.
    void OnClickFlower();

    bool IsFaceUp() const;

    host::GameObject* close = nullptr;
    host::Button* flower = nullptr;
    host::Image* closeImage = nullptr;
    host::GameObject* open = nullptr;
    host::GameObject* select = nullptr;
    host::GameObject* unSelect = nullptr;
    host::Image* rewardFrame = nullptr;
    host::Image* reward = nullptr;
    host::Text* nameText = nullptr;
    host::GameObject* rich = nullptr;
    host::GameObject* poor = nullptr;
};
