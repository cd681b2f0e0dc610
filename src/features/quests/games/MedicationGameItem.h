#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class Camera;
class Image;
}  // namespace host

// One ingredient of the medicine game: it follows the finger while it is free and springs back
// when let go; once the pot has taken it, it stays where the game leaves it.
class MedicationGameItem : public host::Component,
                           public host::IPointerDownHandler,
                           public host::IPointerUpHandler,
                           public host::IDragHandler {
public:
    static constexpr std::int32_t kFree = 0;
    static constexpr std::int32_t kTaken = 1;
    static constexpr float kPressedScale = 1.2f;

    std::int32_t state = kFree;
    bool isPointerDown = false;
    // Its local position when it first started, where it returns.
    glm::vec3 initPos{0, 0, 0};
    // Its own image (the wrapper) and that of its child "Icon".
    host::Handle<host::Image> page;
    host::Handle<host::Image> img;
    host::Handle<host::Camera> uiCamera;
    // Set by the game.
    std::function<void()> onPointerDown;
    std::function<void()> onAnimFinish;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    void OnDrag(host::PointerEventData& data) override;

    std::int32_t getState() const { return state; }
    void setState(std::int32_t value) { state = value; }
    // Shows the item's icon on the child "Icon".
    void setIcon(std::int32_t itemId);
    // Back at its first place, unit scale, its wrapper shown.
    void Reset();
    bool Started() const { return started_; }

protected:
    void Start() override;

private:
    void MoveUnderFinger(const host::PointerEventData& data);

    bool started_ = false;
};
