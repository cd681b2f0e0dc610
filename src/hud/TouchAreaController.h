#pragma once

#include <glm/vec2.hpp>

#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/MoveStartSource.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/ExBehaviour.h"

namespace host {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace host

// The HUD's movement stick: a press, drags and a release on it become move start, move (the
// thumb's offset from the base) and move end. The base never moves; the thumb follows the finger
// within a circle around it.
class TouchAreaController : public ExBehaviour,
                            public host::IPointerDownHandler,
                            public host::IPointerUpHandler,
                            public host::IDragHandler,
                            public host::IMoveStartSource {
public:
    static constexpr int kNoviceTrigger = 102;
    static constexpr float kIdleAlpha = 0.3f;
    static constexpr float kFadeSeconds = 0.01f;

    float touchRadius = 178;
    float thumbRadius = 66;
    float innerRadius = 0;
    host::Handle<host::RectTransform> touch;
    host::Handle<host::Camera> uiCamera;
    bool isPointerDown = false;
    host::Handle<host::RectTransform> thumb;
    host::Handle<host::RectTransform> bg1;
    host::Handle<host::RectTransform> bg2;
    host::Handle<host::Image> imgTouch;
    host::Handle<host::Image> imgThumb;
    host::WidgetEvent<> onMoveStart;
    host::WidgetEvent<glm::vec2> onMove;
    host::WidgetEvent<> onMoveEnd;
    host::WidgetEvent<>& MoveStartEvent() override { return onMoveStart; }

    void init(host::Camera* uiCamera, host::RectTransform& touch, host::RectTransform& thumb,
              host::RectTransform& bg1, host::RectTransform& bg2);
    // Whether the screen point (pixels) lies in either background area as the UI camera sees it.
    bool isInBG(const glm::vec2& screenPosition) const;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    void OnDrag(host::PointerEventData& data) override;

    void setTouchPos(const host::PointerEventData& data);
    void moveTouch(const glm::vec2& screenPosition);
    void fixThumb();
    void setAlpha();
    void resetAlpha();

protected:
    void OnDisable() override;

private:
    void FadeTo(float alpha);
    void PlaceThumbAt(const glm::vec2& screenPosition);
    void Recentre();

    host::TweenHandle touchFade_;
    host::TweenHandle thumbFade_;
};
