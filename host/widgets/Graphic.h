#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/widgets/WidgetComponent.h"

namespace host {

class RenderTexture;

// A sprite by atlas and name; no pixels. An empty name is no sprite.
struct Sprite {
    std::string atlas;
    std::string name;

    bool IsNone() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// Something drawn: a colour with alpha and whether pointer hits may land on it.
class Graphic : public WidgetComponent {
public:
    Role WidgetRole() const override { return Role::Graphic; }
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Short description of what is drawn, for dumps ("" when nothing beyond the kind).
    virtual std::string Describe() const { return {}; }
    virtual const char* Kind() const = 0;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Sprite sprite;
    Type type = Type::Simple;
    float fillAmount = 1;

    const char* Kind() const override { return "Image"; }
    std::string Describe() const override;
};

// Shows a texture by name, or a render target (the preview images of models).
class RawImage : public Graphic {
public:
    std::string texture;
    RenderTexture* renderTarget = nullptr;  // owned by the render-target pool

    const char* Kind() const override { return "RawImage"; }
    std::string Describe() const override;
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

    std::string text;
    float fontSize = 24;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;

    // By the fixed-advance model of TextMetrics.
    float PreferredWidth() const;
    float PreferredHeight() const;

    const char* Kind() const override { return "Text"; }
    std::string Describe() const override;
};

}  // namespace host
