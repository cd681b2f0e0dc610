#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"

namespace host {
class Text;
}

// The rich-text part of a chat line: the text with its pictures and links, on an object that also
// holds the line's Text and TextHref. A tap on a link goes to the TextHref; a tap anywhere else
// raises onTextClick.
class TextPic : public host::Component, public host::IPointerClickHandler {
public:
    host::WidgetEvent<> onTextClick;

    host::Text* TextComponent() const;
    // The displayed output text (empty without a Text).
    std::string text() const;
    void SetText(const std::string& markup);

    // The link name under a point in canvas units, or none.
    std::optional<std::string> LinkAt(glm::vec2 canvasPoint) const;

    void OnPointerClick(host::PointerEventData& data) override;
};
