#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Renderer.h"
#include "host/widgets/Markup.h"
#include "host/widgets/Mesh.h"
#include "host/widgets/WidgetComponent.h"

namespace host {

class RenderTexture;
class Texture2D;

// A sprite by atlas and name; no pixels unless it was made over a texture in memory (a downloaded
// photo). An empty name is no sprite.
struct Sprite {
    std::string atlas;
    std::string name;
    // The sprite's inner texture rectangle: uMin, vMin, uMax, vMax.
    glm::vec4 innerUV{0, 0, 1, 1};
    // The outer texture rectangle (uMin, vMin, uMax, vMax), the transparent borders trimmed from
    // its pixel rectangle (left, bottom, right, top) and that rectangle's size in pixels; a size of
    // zero is unknown.
    glm::vec4 outerUV{0, 0, 1, 1};
    glm::vec4 padding{0, 0, 0, 0};
    glm::vec2 pixelSize{0, 0};
    // The texture it was made over, and its pivot within its rectangle (0 to 1 each way).
    std::shared_ptr<const Texture2D> texture{};
    glm::vec2 pivot{0.5f, 0.5f};

    bool IsNone() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// Something drawn: a colour with alpha and whether pointer hits may land on it.
class Graphic : public WidgetComponent {
public:
    Role WidgetRole() const override { return Role::Graphic; }
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    // What it is drawn with; a material without a name is the default one.
    Material material;

    // The hit filter: whether a press at the point (canvas units) may land on this graphic once it
    // lies inside its rectangle. A graphic that refuses a point lets it through to whatever lies
    // beneath.
    virtual bool IsRaycastLocationValid(glm::vec2 point) const {
        (void)point;
        return true;
    }

    // Short description of what is drawn, for dumps ("" when nothing beyond the kind).
    virtual std::string Describe() const { return {}; }
    virtual const char* Kind() const = 0;

    // The mesh a renderer would draw. It is built through OnPopulateMesh (then the object's mesh
    // modifiers) only when the vertices were marked dirty, not on every read.
    const VertexHelper& GetMesh();
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool VerticesDirty() const { return verticesDirty_; }
    int MeshRebuilds() const { return meshRebuilds_; }

protected:
    // The default mesh: one quad over the rectangle, texture 0 to 1.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    // The settings every graphic's copy takes over.
    void CopySettingsTo(Graphic& copy) const;

private:
    VertexHelper mesh_;
    bool verticesDirty_ = true;
    int meshRebuilds_ = 0;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Sprite sprite;
    // Shown in place of the sprite when set.
    Sprite overrideSprite;
    Type type = Type::Simple;
    float fillAmount = 1;

    // Sizes the rectangle to the shown sprite's pixel size; nothing for a sprite of unknown size.
    void SetNativeSize();

    const char* Kind() const override { return "Image"; }
    std::string Describe() const override;

protected:
    Component* CopyTo(GameObject& object) const override;
};

// Shows a texture by name, or a render target (the preview images of models).
class RawImage : public Graphic {
public:
    std::string texture;
    RenderTexture* renderTarget = nullptr;  // owned by the render-target pool

    const char* Kind() const override { return "RawImage"; }
    std::string Describe() const override;

protected:
    Component* CopyTo(GameObject& object) const override;
};

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // What the label holds. A string assigned here is shown as it reads, brackets and all; its tags
    // render only when it came in through SetMarkup and has not changed since.
    std::string text;
    float fontSize = 24;
    // A factor on the height of each line.
    float lineSpacing = 1;
    // Off, even markup is shown as it reads.
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;

    void SetMarkup(const Markup& markup);
    // Whether the tags of `text` render: rich text on and `text` still the markup last set.
    bool RendersMarkup() const { return richText && hasMarkup_ && text == markup_; }
    // The characters a player reads: the text itself, or the markup without its tags.
    std::string ShownText() const;

    // By the fixed-advance model of TextMetrics.
    float PreferredWidth() const;
    float PreferredHeight() const;

    const char* Kind() const override { return "Text"; }

protected:
    // One quad per visible character, laid left to right by the fixed advances from the
    // rectangle's left edge.
    void OnPopulateMesh(VertexHelper& mesh) override;
    Component* CopyTo(GameObject& object) const override;

public:
    std::string Describe() const override;

private:
    std::string markup_;
    bool hasMarkup_ = false;
};

}  // namespace host
