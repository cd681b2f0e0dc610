#pragma once

#include <cstdint>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Character;

// Fades a character's body towards transparency and back, on the object of its body renderer.
// Once the model is opaque again the avatar shader goes back on and the fade removes itself; a
// fade out holds the body at its lowest alpha until a fade back.
class ModelAlphaEffect : public host::Component {
public:
    static constexpr const char* NAME = "ModelAlphaEffect";
    // The transparent shader's alpha input and the shader the fade back restores.
    static constexpr const char* kAlphaProperty = "_AlphaCon";
    static constexpr const char* kAvatarShader = "Custom/Avatar";

    host::Handle<Character> character;
    float alphaSpeed = 1;
    float alpha = 1;
    // -1 towards transparent, +1 towards opaque.
    std::int32_t alphaInOrOut = -1;
    float alphaMin = 0.2f;
    float alphaMax = 1;

    void alphaIn();
    void alphaOut();
    // One step of the fade by the frame's time; also run every frame.
    void updateAlpha();
    // False once the fade has removed itself.
    bool running() const { return !removed_; }

protected:
    void Update() override { updateAlpha(); }

private:
    void remove();
    bool removed_ = false;
};
