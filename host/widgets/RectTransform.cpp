#include "host/widgets/RectTransform.h"

#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/LayoutInputs.h"
#include "host/widgets/Canvas.h"

namespace host {

void RectTransform::Change(glm::vec2& field, const glm::vec2& value) {
    if (value != field && HasGameObject() && GetTransform().WatchedForLayout())
        GetTransform().NoteLayoutInput();
    field = value;
}

Component* RectTransform::CopyTo(GameObject& object) const {
    RectTransform& copy = object.GetOrAddComponent<RectTransform>();
    copy.SetAnchorMin(anchorMin_);
    copy.SetAnchorMax(anchorMax_);
    copy.SetPivot(pivot_);
    copy.SetSizeDelta(sizeDelta_);
    return &copy;
}

const RectTransform* RectTransform::ParentRect() const {
    if (parentGeneration_ != HierarchyGeneration()) {
        const GameObject* parent = GetGameObject().Parent();
        parentRect_ = parent ? parent->GetComponent<RectTransform>() : nullptr;
        parentGeneration_ = HierarchyGeneration();
    }
    return parentRect_;
}

glm::vec2 RectTransform::ParentSize() const {
    const GameObject* parent = GetGameObject().Parent();
    if (parent) {
        if (const RectTransform* rect = ParentRect()) return rect->Size();
    }
    if (const Canvas* canvas = OwnCanvas(); canvas && !parent) return canvas->ReferenceSize();
    return Canvas::kDefaultSize;
}

Canvas* RectTransform::OwnCanvas() const {
    if (canvasGeneration_ != Canvas::Generation()) {
        ownCanvas_ = GetGameObject().GetComponent<Canvas>();
        canvasGeneration_ = Canvas::Generation();
    }
    Canvas* canvas = ownCanvas_.Get();
    // A teardown stops counting the canvas before it is gone.
    if (canvas && (canvas->IsDestroyRequested() || GetGameObject().IsDestroyRequested()))
        return GetGameObject().GetComponent<Canvas>();
    return canvas;
}

glm::vec2 RectTransform::Size() const { return SizeIn(ParentSize()); }

glm::vec2 RectTransform::SizeIn(glm::vec2 parentSize) const {
    // A root canvas covers the screen.
    if (const Canvas* canvas = OwnCanvas(); canvas && canvas->IsRootCanvas()) {
        return canvas->ReferenceSize();
    }
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRectIn(glm::vec2 parentSize) const {
    const glm::vec2 size = SizeIn(parentSize);
    return Rect{-size * pivot_, size};
}

glm::vec2 RectTransform::AnchorReference() const {
    // The anchors' pivot-weighted point, measured from the parent's pivot.
    const RectTransform* parentRect = ParentRect();
    const glm::vec2 parentSize = ParentSize();
    const glm::vec2 parentPivot = parentRect ? parentRect->Pivot() : glm::vec2(0.5f, 0.5f);
    const glm::vec2 anchorPoint = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return (anchorPoint - parentPivot) * parentSize;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec3& local = GetTransform().LocalPosition();
    return glm::vec2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    const glm::vec3 local = GetTransform().LocalPosition();
    const glm::vec2 at = position + AnchorReference();
    GetTransform().SetLocalPosition(glm::vec3(at.x, at.y, local.z));
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    return Rect{-size * pivot_, size};
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const glm::vec3 a = GetTransform().TransformPoint(glm::vec3(local.min, 0));
    const glm::vec3 b = GetTransform().TransformPoint(glm::vec3(local.max(), 0));
    const glm::vec2 lo(std::min(a.x, b.x), std::min(a.y, b.y));
    const glm::vec2 hi(std::max(a.x, b.x), std::max(a.y, b.y));
    return Rect{lo, hi - lo};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect local = LocalRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(glm::vec3(local.min.x, local.min.y, 0)),
            transform.TransformPoint(glm::vec3(local.min.x, local.max().y, 0)),
            transform.TransformPoint(glm::vec3(local.max().x, local.max().y, 0)),
            transform.TransformPoint(glm::vec3(local.max().x, local.min.y, 0))};
}

}  // namespace host
