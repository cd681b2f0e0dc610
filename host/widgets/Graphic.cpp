#include "host/widgets/Graphic.h"

#include "host/widgets/RenderTexture.h"
#include "host/widgets/TextMetrics.h"

namespace host {

std::string Image::Describe() const {
    if (sprite.IsNone()) return {};
    return "sprite=" + sprite.atlas + ":" + sprite.name;
}

std::string RawImage::Describe() const {
    if (renderTarget) return "target=" + renderTarget->Describe();
    if (!texture.empty()) return "texture=" + texture;
    return {};
}

float Text::PreferredWidth() const { return TextMetrics::PreferredWidth(text, fontSize, richText); }

float Text::PreferredHeight() const { return TextMetrics::PreferredHeight(text, fontSize); }

std::string Text::Describe() const { return "\"" + text + "\""; }

}  // namespace host
