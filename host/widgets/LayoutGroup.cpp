#include "host/widgets/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/LayoutInputs.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutPass.h"
#include "host/widgets/RectTransform.h"

namespace host {

namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

std::uint64_t Bits(glm::vec2 value) { return std::bit_cast<std::uint64_t>(value); }

// Settings are compared as bits, as the shapes are: a change of bits is a change of placement.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A setting written through its setter: a change has the layout pass look at the groups again.
template <class T>
void SetSetting(const Component& group, T& field, const T& value) {
    if (SameBits(field, value)) return;
    field = value;
    if (group.HasGameObject()) {
        group.GetTransform().NoteLayoutInput();
    } else {
        NoteLayoutInputChanged();
    }
}

// Places a child's rectangle of `size` with its top-left corner at `topLeft`, measured from the
// parent's top-left corner (y down).
void PlaceTopLeft(RectTransform& child, const Rect& parentRect, glm::vec2 size, glm::vec2 topLeft) {
    const glm::vec2 corner(parentRect.min.x + topLeft.x, parentRect.max().y - topLeft.y);
    const glm::vec2 pivotAt(corner.x + size.x * child.Pivot().x, corner.y - size.y * (1 - child.Pivot().y));
    const glm::vec3 local = child.GetTransform().LocalPosition();
    child.GetTransform().SetLocalPosition(glm::vec3(pivotAt, local.z));
}

}  // namespace

// Each pass measures the group's own rectangle once and the children within it: a size asked of a
// child on its own walks every ancestor up to the canvas again.

LayoutGroup::ShapeBits LayoutGroup::ShapeBits::Of(const RectTransform& rect) {
    return ShapeBits{Bits(rect.AnchorMin()), Bits(rect.AnchorMax()), Bits(rect.Pivot()),
                     Bits(rect.SizeDelta())};
}

LayoutGroup::PlaceBits LayoutGroup::PlaceBits::Of(const glm::vec3& position) {
    PlaceBits bits;
    std::memcpy(&bits.xy, &position, sizeof bits.xy);
    std::memcpy(&bits.z, reinterpret_cast<const char*>(&position) + sizeof bits.xy, sizeof bits.z);
    return bits;
}

void LayoutGroup::Apply() {
    const RectTransform* self = GetGameObject().GetComponent<RectTransform>();
    if (!self) {
        laid_ = false;
        return;
    }
    const Rect rect = self->LocalRect();
    Place(rect, LaidOutChildren(GetGameObject()));
    Note(*self);
}

void LayoutGroup::Refresh() {
    if (!LaidOutAsBefore()) {
        Apply();
        return;
    }
    inputGeneration_ = LayoutInputGeneration();
}

void LayoutGroup::OnEnable() { LayoutPass::Join(*this, joinedEngine_); }

void LayoutGroup::SetPadding(const Insets& padding) { SetSetting(*this, padding_, padding); }

void LayoutGroup::SetSpacing(float spacing) { SetSetting(*this, spacing_, spacing); }

void VerticalLayoutGroup::SetChildAlignment(Alignment alignment) {
    SetSetting(*this, childAlignment_, alignment);
}

void GridLayoutGroup::SetCellSize(glm::vec2 size) { SetSetting(*this, cellSize_, size); }

void GridLayoutGroup::SetCellSpacing(glm::vec2 spacing) { SetSetting(*this, cellSpacing_, spacing); }

void GridLayoutGroup::SetConstraintCount(int count) { SetSetting(*this, constraintCount_, count); }

void LayoutGroup::Note(const RectTransform& self) {
    GameObject& object = GetGameObject();
    laid_ = true;
    canvasGeneration_ = Canvas::Generation();
    hierarchyGeneration_ = HierarchyGeneration();
    // The walk a size takes: up through the parents' rectangles, ending on a root canvas's size,
    // a parentless canvas's, or the default size. A rectangle whose anchors meet takes none of its
    // parent's size, so the walk ends there too while those anchors hold.
    chain_.clear();
    topCanvas_ = nullptr;
    for (const RectTransform* link = &self; link;) {
        chain_.push_back(Link{link, ShapeBits::Of(*link)});
        link->GetTransform().WatchForLayout();
        const GameObject& at = link->GetGameObject();
        const Canvas* canvas = at.GetComponent<Canvas>();
        if (canvas && canvas->IsRootCanvas()) {
            topCanvas_ = canvas;
            break;
        }
        if (link->AnchorMin() == link->AnchorMax() && !canvas) break;
        const RectTransform* parent = at.Parent() ? at.Parent()->GetComponent<RectTransform>() : nullptr;
        if (!at.Parent()) topCanvas_ = canvas;
        link = parent;
    }
    topSize_ = topCanvas_ ? topCanvas_->ReferenceSize() : glm::vec2(0, 0);
    settings_ = CurrentSettings();
    children_.resize(object.ChildCount());
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = object.GetChild(i);
        child.GetTransform().WatchForLayout();
        Laid& laid = children_[i];
        laid = Laid{};
        laid.object = &child;
        laid.active = child.ActiveSelf();
        if (!laid.active) continue;
        laid.rect = child.GetComponent<RectTransform>();
        if (!laid.rect) continue;
        laid.shape = ShapeBits::Of(*laid.rect);
        if (const Canvas* canvas = child.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
            laid.rootCanvas = canvas;
            laid.referenceSize = canvas->ReferenceSize();
        }
        laid.position = PlaceBits::Of(child.GetTransform().LocalPosition());
    }
    inputGeneration_ = LayoutInputGeneration();
}

// With the scene's structure as it was, every object has the children it had and the noted
// pointers stand for the same lookups, so the layout reads the same values exactly when the noted
// anchors, sizes, pivots and places still hold; a change of structure anywhere lays out again.
// Rectangles and places are compared as bits: the same bits give the same placement, and a value
// that only reads equal (a zero of the other sign) lays out once more, which moves nothing.
bool LayoutGroup::LaidOutAsBefore() const {
    if (!laid_ || canvasGeneration_ != Canvas::Generation() || hierarchyGeneration_ != HierarchyGeneration())
        return false;
    // Settings and canvas sizes change only through setters that move the input generation.
    if (inputGeneration_ == LayoutInputGeneration()) return true;
    if (!SameBits(CurrentSettings(), settings_)) return false;
    if (topCanvas_ && topCanvas_->ReferenceSize() != topSize_) return false;
    for (const Link& link : chain_) {
        if (!(ShapeBits::Of(*link.rect) == link.shape)) return false;
    }
    for (const Laid& laid : children_) {
        if (laid.object->ActiveSelf() != laid.active) return false;
        if (!laid.rect) continue;
        if (!(ShapeBits::Of(*laid.rect) == laid.shape) ||
            !(PlaceBits::Of(laid.object->GetTransform().LocalPosition()) == laid.position))
            return false;
        if (laid.rootCanvas && laid.rootCanvas->ReferenceSize() != laid.referenceSize) return false;
    }
    return true;
}

void HorizontalLayoutGroup::Place(const Rect& rect, const std::vector<RectTransform*>& children) {
    const float inner = rect.size.y - Padding().top - Padding().bottom;
    float x = Padding().left;
    for (RectTransform* child : children) {
        const glm::vec2 size = child->SizeIn(rect.size);
        PlaceTopLeft(*child, rect, size, {x, Padding().top + (inner - size.y) / 2});
        x += size.x + Spacing();
    }
}

LayoutGroup::Settings VerticalLayoutGroup::CurrentSettings() const {
    Settings settings = LayoutGroup::CurrentSettings();
    settings.alignment = static_cast<int>(childAlignment_);
    return settings;
}

void VerticalLayoutGroup::Place(const Rect& rect, const std::vector<RectTransform*>& children) {
    const float inner = rect.size.x - Padding().left - Padding().right;
    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    for (const RectTransform* child : children) sizes.push_back(child->SizeIn(rect.size));
    const int index = static_cast<int>(childAlignment_);
    const float across = static_cast<float>(index % 3) / 2;  // 0 left, 0.5 centre, 1 right
    const float down = static_cast<float>(index / 3) / 2;    // 0 upper, 0.5 middle, 1 lower
    float stack = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) stack += sizes[i].y + (i > 0 ? Spacing() : 0);
    const float innerHeight = rect.size.y - Padding().top - Padding().bottom;
    float y = Padding().top + (innerHeight - stack) * down;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 size = sizes[i];
        PlaceTopLeft(*children[i], rect, size, {Padding().left + (inner - size.x) * across, y});
        y += size.y + Spacing();
    }
}

LayoutGroup::Settings GridLayoutGroup::CurrentSettings() const {
    Settings settings = LayoutGroup::CurrentSettings();
    settings.cellSize = cellSize_;
    settings.cellSpacing = cellSpacing_;
    settings.constraintCount = constraintCount_;
    return settings;
}

void GridLayoutGroup::Place(const Rect& rect, const std::vector<RectTransform*>& children) {
    int perRow = constraintCount_;
    if (perRow <= 0) {
        const float inner = rect.size.x - Padding().left - Padding().right;
        perRow = std::max(1, static_cast<int>((inner + cellSpacing_.x) / (cellSize_.x + cellSpacing_.x)));
    }
    int index = 0;
    for (RectTransform* child : children) {
        child->SetSizeDelta(cellSize_);
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        const int row = index / perRow;
        const int column = index % perRow;
        PlaceTopLeft(*child, rect, child->SizeIn(rect.size),
                     {Padding().left + static_cast<float>(column) * (cellSize_.x + cellSpacing_.x),
                      Padding().top + static_cast<float>(row) * (cellSize_.y + cellSpacing_.y)});
        ++index;
    }
}

void ContentSizeFitter::Apply() {
    GameObject& object = GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    const auto* group = object.GetComponent<LayoutGroup>();
    // A text without a layout group measures itself.
    if (const auto* text = object.GetComponent<Text>(); text && !group) {
        if (horizontalFit == FitMode::PreferredSize)
            rect->SetSizeDelta({text->PreferredWidth(), rect->SizeDelta().y});
        if (verticalFit == FitMode::PreferredSize)
            rect->SetSizeDelta({rect->SizeDelta().x, text->PreferredHeight()});
        return;
    }
    // Children are measured before the sum is taken, whatever order the fitters were made in, so
    // a parent never adds up the sizes its children had before their content changed.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (auto* fitter = child.GetComponent<ContentSizeFitter>(); fitter && fitter->IsEnabled())
            fitter->Apply();
    }
    const bool horizontal = dynamic_cast<const HorizontalLayoutGroup*>(group) != nullptr;
    const glm::vec2 own = rect->Size();
    glm::vec2 need{0, 0};
    int shown = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        const auto* childRect = child.GetComponent<RectTransform>();
        if (!childRect) continue;
        const glm::vec2 size = childRect->SizeIn(own);
        if (horizontal) {
            need.x += size.x;
            need.y = std::max(need.y, size.y);
        } else {
            need.x = std::max(need.x, size.x);
            need.y += size.y;
        }
        ++shown;
    }
    if (group) {
        const float gaps = shown > 1 ? group->Spacing() * static_cast<float>(shown - 1) : 0;
        (horizontal ? need.x : need.y) += gaps;
        need.x += group->Padding().left + group->Padding().right;
        need.y += group->Padding().top + group->Padding().bottom;
    }
    if (horizontalFit == FitMode::PreferredSize) rect->SetSizeDelta({need.x, rect->SizeDelta().y});
    if (verticalFit == FitMode::PreferredSize) rect->SetSizeDelta({rect->SizeDelta().x, need.y});
}

}  // namespace host
