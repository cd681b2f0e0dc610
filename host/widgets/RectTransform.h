#pragma once

#include <array>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/WidgetComponent.h"

namespace host {

class Canvas;

// A rectangle in canvas units: min corner and size.
struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

// The 2D placement of a widget inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own rectangle), a size delta and an anchored position.
//
// Canvas units run x right and y up. The anchored position is the object's local position (x, y)
// measured from the anchor reference point, so moving the transform moves the widget. Rotation is
// not taken into account by rectangles; scale is.
class RectTransform : public WidgetComponent {
public:
    Role WidgetRole() const override { return Role::Rect; }
    const glm::vec2& AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const glm::vec2& anchor) { Change(anchorMin_, anchor); }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const glm::vec2& anchor) { Change(anchorMax_, anchor); }
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot) { Change(pivot_, pivot); }
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& size) { Change(sizeDelta_, size); }

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    // Width and height in local units: the anchors' span of the parent plus the size delta.
    glm::vec2 Size() const;
    // The rectangle in the object's own local space (pivot at 0, 0).
    Rect LocalRect() const;
    // The rectangle in canvas units, through the transforms of every ancestor.
    Rect WorldRect() const;
    // The four corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // The parent's rectangle size, or the root canvas's size for a root.
    glm::vec2 ParentSize() const;
    // Size and LocalRect for a known parent size, for walks that carry it down the tree.
    glm::vec2 SizeIn(glm::vec2 parentSize) const;
    Rect LocalRectIn(glm::vec2 parentSize) const;

protected:
    Component* CopyTo(GameObject& object) const override;

private:
    // The fields are written only here, so that a layout watching this rectangle hears of it.
    void Change(glm::vec2& field, const glm::vec2& value);
    glm::vec2 AnchorReference() const;
    // The object's canvas, or none. Sizes are asked for at every level of every walk up the tree,
    // so the lookup is kept until a canvas is made or destroyed anywhere; while the canvas or its
    // object is being destroyed it is looked up afresh.
    Canvas* OwnCanvas() const;
    // The parent's rectangle, or none: asked at every level of every walk up the tree too, so the
    // lookup is kept while the scene's structure and components stay as they were.
    const RectTransform* ParentRect() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100, 100};
    mutable Handle<Canvas> ownCanvas_;
    mutable unsigned long long canvasGeneration_ = 0;
    mutable const RectTransform* parentRect_ = nullptr;
    mutable unsigned long long parentGeneration_ = 0;
};

}  // namespace host
