/*
 * Builds the mesh a graphic would draw, duplicates graphics onto another object and describes them
 * as short text for dumps. GetMesh holds the cached vertices and calls the virtual OnPopulateMesh,
 * which lays a single quad for a plain graphic and one per character for Text, before the object's
 * mesh modifiers rework the result. Writing a public field such as color or text does not touch
 * that cache, so the new value reaches the mesh only after SetVerticesDirty.
 */
#include "host/widgets/Graphic.h"

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/RichText.h"
#include "host/widgets/TextMetrics.h"

namespace host {

const VertexHelper& Graphic::GetMesh() {
    if (!verticesDirty_) return mesh_;
    // Cleared before the build, so a SetVerticesDirty made by OnPopulateMesh or a modifier
    // survives and causes another build on the next read.
    verticesDirty_ = false;
    ++meshRebuilds_;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Modifiers run in component order, each on the output of the one before, so reordering
    // components can change the mesh.
    for (const auto& component : GetGameObject().Components()) {
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
            modifier && component->IsEnabled())
            modifier->ModifyMesh(mesh_);
    }
    return mesh_;
}

namespace {

glm::u8vec4 ToBytes(const glm::vec4& color) {
    // Adding 0.5 makes the truncating casts round: 0.5 becomes 127.5, then 128. The clamp keeps
    // the largest value at 255.5, which still truncates to 255; a float outside the byte range
    // would make the cast undefined.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
            static_cast<uint8_t>(c.a)};
}

Rect OwnRect(const Component& graphic) {
    const auto* rect = graphic.GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

}  // namespace

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = OwnRect(*this);
    const glm::u8vec4 c = ToBytes(color);
    // Corners run bottom left, top left, top right, bottom right, with v growing upwards like y.
    const UIVertex quad[4] = {{{r.min.x, r.min.y, 0}, {0, 0}, c},
                              {{r.min.x, r.max().y, 0}, {0, 1}, c},
                              {{r.max().x, r.max().y, 0}, {1, 1}, c},
                              {{r.max().x, r.min.y, 0}, {1, 0}, c}};
    mesh.AddUIVertexQuad(quad);
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = OwnRect(*this);
    const glm::u8vec4 c = ToBytes(color);
    const float top = r.max().y;
    const float bottom = top - fontSize;
    float x = r.min.x;
    std::string_view all(text);
    const bool tags = RendersMarkup();
    for (std::string_view::size_type at = 0; at < all.size();) {
        // A tag adds no quad and does not move x, so the markup "<b>Hi</b>" yields two quads. A
        // '<' with no '>' after it falls through and is drawn as a character.
        if (tags && all[at] == '<') {
            const auto close = all.find('>', at);
            if (close != std::string_view::npos) {
                at = close + 1;
                continue;
            }
        }
        const char32_t code = TextMetrics::NextCodePoint(all, at);
        if (code == U'\n') {
            x = r.min.x;
            continue;
        }
        const float advance = TextMetrics::GlyphAdvance(code, fontSize);
        const UIVertex quad[4] = {{{x, top, 0}, {0, 1}, c},
                                  {{x + advance, top, 0}, {1, 1}, c},
                                  {{x + advance, bottom, 0}, {1, 0}, c},
                                  {{x, bottom, 0}, {0, 0}, c}};
        mesh.AddUIVertexQuad(quad);
        x += advance;
    }
}

// The cached mesh is left out: a new copy starts dirty and builds its own from its own rectangle.
void Graphic::CopySettingsTo(Graphic& copy) const {
    copy.color = color;
    copy.raycastTarget = raycastTarget;
    copy.material = material;
}

Component* Image::CopyTo(GameObject& object) const {
    Image& copy = object.AddComponent<Image>();
    CopySettingsTo(copy);
    copy.sprite = sprite;
    copy.overrideSprite = overrideSprite;
    copy.type = type;
    copy.fillAmount = fillAmount;
    return &copy;
}

Component* RawImage::CopyTo(GameObject& object) const {
    RawImage& copy = object.AddComponent<RawImage>();
    CopySettingsTo(copy);
    copy.texture = texture;
    // Only the pointer is copied, so both images show the same target and neither owns it.
    copy.renderTarget = renderTarget;
    return &copy;
}

Component* Text::CopyTo(GameObject& object) const {
    Text& copy = object.AddComponent<Text>();
    CopySettingsTo(copy);
    copy.text = text;
    // Copied along with the text, since RendersMarkup compares the two; otherwise the copy would
    // show its tags as characters.
    copy.markup_ = markup_;
    copy.hasMarkup_ = hasMarkup_;
    copy.fontSize = fontSize;
    copy.lineSpacing = lineSpacing;
    copy.richText = richText;
    copy.alignment = alignment;
    return &copy;
}

// The sprite shown: the override (a pressed button's, say) while there is one.
std::string Image::Describe() const {
    const Sprite& shown = overrideSprite.IsNone() ? sprite : overrideSprite;
    std::string text = shown.IsNone() ? std::string() : "sprite=" + shown.atlas + ":" + shown.name;
    if (type == Type::Filled) {
        if (!text.empty()) text += ' ';
        // Rounds to the nearest percent: 0.376 gives 38.1 and prints 38%.
        text += "fill=" + std::to_string(static_cast<int>(fillAmount * 100 + 0.5f)) + "%";
    }
    if (!material.name.empty()) {
        if (!text.empty()) text += ' ';
        text += "material=" + material.name;
    }
    return text;
}

std::string RawImage::Describe() const {
    if (renderTarget) return "target=" + renderTarget->Describe();
    if (!texture.empty()) return "texture=" + texture;
    return {};
}

float Text::PreferredWidth() const { return TextMetrics::PreferredWidth(text, fontSize, RendersMarkup()); }

void Text::SetMarkup(const Markup& markup) {
    text = markup.str();
    // The snapshot is what ties the tags to this text: a later assignment of a different string to
    // text stops them rendering, with no flag to reset.
    markup_ = text;
    hasMarkup_ = true;
}

std::string Text::ShownText() const {
    return RendersMarkup() ? RichText(text, fontSize, 0).PlainText() : text;
}

void Image::SetNativeSize() {
    const Sprite& shown = overrideSprite.IsNone() ? sprite : overrideSprite;
    if (shown.pixelSize.x <= 0 || shown.pixelSize.y <= 0) return;
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) rect->SetSizeDelta(shown.pixelSize);
}

float Text::PreferredHeight() const { return TextMetrics::PreferredHeight(text, fontSize) * lineSpacing; }

std::string Text::Describe() const { return "\"" + text + "\""; }

}  // namespace host
