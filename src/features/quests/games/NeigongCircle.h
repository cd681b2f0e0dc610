#pragma once

#include <functional>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class Image;
class RectTransform;
}  // namespace host

// The press-and-hold dial of the inner-power practice: while a finger is on it the dial turns;
// once it has turned far enough it locks, takes no more presses and reports completion once.
class NeigongCircle : public host::Component,
                      public host::IPointerDownHandler,
                      public host::IPointerUpHandler {
public:
    // The angle read back from the dial's rotation carries float noise: an angle this close below
    // the target counts as reached, so that a dial turned to the target in even steps locks there.
    static constexpr float kAngleSlack = 1e-3f;

    // Target angle, in degrees.
    int rotationZ = 120;
    // Degrees added each frame while pressed; the template sets it.
    float rotationSpeed = 0;
    bool isPressing = false;
    host::Handle<host::RectTransform> mRect;
    host::Handle<host::Image> mImg;
    // Called once, when the target angle is reached; set by the mini-game.
    std::function<void()> OnComplete;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;

    // The dial's local angle about z, in [0, 360).
    float Angle() const;
    // Back to no rotation (the mini-game does so before it starts).
    void ResetRotation();

protected:
    void Awake() override;
    void Update() override;
};
