#pragma once

#include <glm/glm.hpp>

#include "host/scene/Component.h"

namespace host {

// Places the active children of its object one after another. Layout runs when Apply is called
// (the screens call it after filling a list) and at every Update.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    float spacing = 0;

    virtual void Apply() = 0;

protected:
    void Update() override { Apply(); }
};

// Children from the left edge rightwards, centred vertically on the padding box.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    void Apply() override;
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
    Alignment childAlignment = Alignment::UpperCenter;

    void Apply() override;
};

// Cells of one size, row by row from the top left, `constraintCount` per row (0: as many as fit).
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 cellSpacing{0, 0};
    int constraintCount = 0;

    void Apply() override;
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
