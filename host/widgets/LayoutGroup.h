#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"

namespace host {

class Canvas;
class GameObject;
class RectTransform;
struct Rect;

// Places the active children of its object one after another. Layout runs when Apply is called
// (the screens call it after filling a list) and in the layout pass after every frame's Updates,
// for a group that finds something it depends on changed since it last ran: a child added, removed,
// reordered or (de)activated, a child's size, anchors or pivot, a child moved away from its place,
// the group's own rectangle or its settings. An unchanged group costs a comparison per child
// instead of a layout, and moves nothing; while no object any group watches moved, was
// (de)activated or changed its rectangle, and no group's settings changed, the pass looks at no
// group at all. Settings are written through setters so that the pass can tell.
class LayoutGroup : public Component {
public:
    struct Insets {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool operator==(const Insets&) const = default;
    };
    const Insets& Padding() const { return padding_; }
    void SetPadding(const Insets& padding);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    void Apply();
    // Lays out again when something the last layout read has changed; the layout pass calls it.
    void Refresh();

protected:
    // What a group's placement reads of the group itself besides its rectangle.
    struct Settings {
        Insets padding;
        float spacing = 0;
        int alignment = 0;
        glm::vec2 cellSize{0, 0};
        glm::vec2 cellSpacing{0, 0};
        int constraintCount = 0;
        bool operator==(const Settings&) const = default;
    };
    static_assert(sizeof(Settings) == 11 * sizeof(float), "settings compared as bits carry no padding");
    virtual Settings CurrentSettings() const { return Settings{padding_, spacing_}; }
    // Places the laid-out children within the group's local rectangle.
    virtual void Place(const Rect& rect, const std::vector<RectTransform*>& children) = 0;

    void OnEnable() override;

private:
    // A rectangle's anchors, pivot and size delta as bits. Equal bits are equal inputs, so the
    // placement they give is the same; a check compares them four words at a time.
    struct ShapeBits {
        std::uint64_t anchorMin = 0, anchorMax = 0, pivot = 0, sizeDelta = 0;
        static ShapeBits Of(const RectTransform& rect);
        bool operator==(const ShapeBits&) const = default;
    };
    // A local position as bits, in two words.
    struct PlaceBits {
        std::uint64_t xy = 0;
        std::uint32_t z = 0;
        static PlaceBits Of(const glm::vec3& position);
        bool operator==(const PlaceBits&) const = default;
    };
    // One child as the last layout left it.
    struct Laid {
        const GameObject* object = nullptr;
        bool active = false;
        const RectTransform* rect = nullptr;
        ShapeBits shape;
        const Canvas* rootCanvas = nullptr;  // its own, when it is a root canvas
        glm::vec2 referenceSize{0, 0};       // of that canvas
        PlaceBits position;
    };
    // One rectangle whose size the group's own size is made of: the group's, its parent's, and so
    // on up to the canvas.
    struct Link {
        const RectTransform* rect = nullptr;
        ShapeBits shape;
    };

    bool LaidOutAsBefore() const;
    void Note(const RectTransform& self);

    Insets padding_;
    float spacing_ = 0;
    unsigned long long joinedEngine_ = 0;  // the serial of the engine whose layout pass has it

    // The noted pointers are read only while no object was made under a parent, took another
    // parent, moved among its siblings or was removed, and no component was added, stopped counting
    // or was destroyed: every object they point to is alive and every lookup they stand for would
    // give the same answer then.
    bool laid_ = false;
    unsigned long long canvasGeneration_ = 0;
    unsigned long long hierarchyGeneration_ = 0;
    unsigned long long inputGeneration_ = 0;  // the layout inputs' when last found as laid out
    std::vector<Link> chain_;
    const Canvas* topCanvas_ = nullptr;  // whose size the chain ends on, if a canvas's
    glm::vec2 topSize_{0, 0};
    Settings settings_;
    std::vector<Laid> children_;
};

// Children from the left edge rightwards, centred vertically on the padding box.
class HorizontalLayoutGroup : public LayoutGroup {
protected:
    void Place(const Rect& rect, const std::vector<RectTransform*>& children) override;
};

// Children from the top edge downwards, centred horizontally on the padding box; another
// alignment moves the stack within the padding box (LowerLeft: the last child on the bottom edge,
// every child on the left edge).
class VerticalLayoutGroup : public LayoutGroup {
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
    Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment);

protected:
    Settings CurrentSettings() const override;
    void Place(const Rect& rect, const std::vector<RectTransform*>& children) override;

private:
    Alignment childAlignment_ = Alignment::UpperCenter;
};

// Cells of one size, row by row from the top left, `constraintCount` per row (0: as many as fit).
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 CellSpacing() const { return cellSpacing_; }
    void SetCellSpacing(glm::vec2 spacing);
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

protected:
    Settings CurrentSettings() const override;
    void Place(const Rect& rect, const std::vector<RectTransform*>& children) override;

private:
    glm::vec2 cellSize_{100, 100};
    glm::vec2 cellSpacing_{0, 0};
    int constraintCount_ = 0;
};

// The sizes a layout reads of one child; a negative value is unset.
class LayoutElement : public Component {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Sizes its object's rectangle to what its layout group's active children need, per axis (the
// children's own fitters first), or, on a text without a layout group, to the text's preferred
// size. It measures in LateUpdate, so a task waiting for the end of the frame reads sizes that
// hold what the frame put in.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

}  // namespace host
