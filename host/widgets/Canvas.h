#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/widgets/WidgetComponent.h"

namespace host {

// A surface that draws the widgets under it. Root canvases are drawn in sorting order (then in the
// order they were found); a nested canvas with overrideSorting draws in its own order, otherwise
// with its parent canvas.
class Canvas : public WidgetComponent {
public:
    Canvas();
    ~Canvas() override;
    Role WidgetRole() const override { return Role::Canvas; }
    // The live canvases in creation order.
    static std::vector<Canvas*> All();
    // Changes whenever a canvas is made or destroyed: a lookup of an object's canvas that noted it
    // may keep its answer while it stays the same.
    static unsigned long long Generation();

    static constexpr glm::vec2 kDefaultSize{1280, 720};

    int sortingOrder = 0;
    bool overrideSorting = false;
    // The size of a root canvas in canvas units (the screen at the reference resolution). A layout
    // sized by it lays out again when it changes.
    glm::vec2 ReferenceSize() const { return referenceSize_; }
    void SetReferenceSize(glm::vec2 size);

    bool IsRootCanvas() const;
    // The sorting order this canvas draws at.
    int EffectiveSortingOrder() const;
    // The canvas that decides the draw order of this one: itself when root or overriding.
    const Canvas& SortingCanvas() const;

private:
    glm::vec2 referenceSize_ = kDefaultSize;
};

// Scales a root canvas to the screen. State only: the client reads the reference resolution.
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution = Canvas::kDefaultSize;
    float matchWidthOrHeight = 0;
};

class Graphic;

// Lets pointer events reach the graphics of its canvas.
class GraphicRaycaster : public Component {
public:
    // The graphics under the point whose nearest canvas is this object's, topmost first; none
    // when the raycaster is inactive or its object has no canvas.
    std::vector<Graphic*> Raycast(glm::vec2 point) const;
};

// Fades and blocks a whole subtree: the alphas multiply, interactable and blocksRaycasts are
// anded down the hierarchy unless a group ignores its parents.
class CanvasGroup : public WidgetComponent {
public:
    Role WidgetRole() const override { return Role::Group; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

protected:
    Component* CopyTo(GameObject& object) const override;
};

// The combined effect of the canvas groups above (and on) an object.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
class GameObject;
GroupState GroupStateOf(const GameObject& object);

}  // namespace host
