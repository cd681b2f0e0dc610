#pragma once

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/WidgetEvent.h"

namespace host {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace host

// The HUD's movement stick: a press, drags and a release on it become move start, move (the
// thumb's offset from the base) and move end.
class TouchAreaController : public host::Component {
public:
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

    void init(host::Camera* uiCamera, host::RectTransform& touch, host::RectTransform& thumb,
              host::RectTransform& bg1, host::RectTransform& bg2);
    bool isInBG(const glm::vec2& screenPosition) const;
};
