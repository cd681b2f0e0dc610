#pragma once

#include <glm/vec2.hpp>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

// The guide's darkening over the whole screen: it catches every press but those inside the
// highlighted control's rectangle, which pass through to the control beneath.
class GuideHighlightMask : public host::Image {
public:
    // The highlighted control's rectangle; none lets nothing through.
    host::Handle<host::RectTransform> arrow;

    // False inside `arrow` (canvas units, edges included), true elsewhere.
    bool IsRaycastLocationValid(glm::vec2 point) const override;
    const char* Kind() const override { return "GuideHighlightMask"; }
};
