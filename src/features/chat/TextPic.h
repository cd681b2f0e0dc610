#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The rich-text part of a chat line: the text with its pictures and links, on an object that also
// holds the line's Text and TextHref. A tap on a link goes to the TextHref; a tap anywhere else
// raises onTextClick.
//
// Each emotion picture tag gets a picture from the component's pool (children made on demand and
// kept), placed over the tag's glyph and sized X by Y: an emotion key shows its frames, a name
// "@atlas@sprite" the still sprite of "SpriteSheet/" + atlas; any other name (a path, say) shows
// nothing. Pictures left over are hidden.
class TextPic : public host::Component, public host::IPointerClickHandler {
public:
    host::WidgetEvent<> onTextClick;

    host::Text* TextComponent() const;
    // The text without its link tags as the last placing of the pictures found it, when that was
    // of this text; nullptr otherwise.
    const std::string* LinklessTextOf(const std::string& text) const {
        return placedFrom_ == text ? &linkless_ : nullptr;
    }
    // The displayed output text (empty without a Text).
    std::string text() const;
    void SetText(const std::string& markup);

    // The link name under a point in canvas units, or none.
    std::optional<std::string> LinkAt(glm::vec2 canvasPoint) const;

    void OnPointerClick(host::PointerEventData& data) override;

    // What one picture of the pool shows.
    struct Picture {
        std::string name;
        // The frames of an animated emotion; empty for a still sprite.
        std::vector<host::Sprite> frames;
        host::Handle<host::GameObject> object;
    };
    // The pictures of the current text, in text order (the pool's hidden rest left out).
    const std::vector<Picture>& Pictures() const { return shown_; }
    // Places the pictures of the current text (SetText does it).
    void DrawPictures();

private:
    // The line's Text, looked up again once destroyed: the pictures and the line ask for it often.
    mutable host::Handle<host::Text> label_;
    std::string placedFrom_;
    std::string linkless_;
    std::vector<host::Handle<host::GameObject>> pool_;
    std::vector<Picture> shown_;
};
