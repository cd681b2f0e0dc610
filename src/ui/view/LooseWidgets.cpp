#include "ui/view/LooseWidgets.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"

namespace {

// The places tried lie on a grid of this step (canvas units).
constexpr float kStep = 16;
// A graphic at least this share of the screen hides a control that lies wholly under it.
constexpr float kCoverShare = 0.2f;

std::vector<host::Handle<host::GameObject>>& Enlisted() {
    static std::vector<host::Handle<host::GameObject>> widgets;
    return widgets;
}

struct Box {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    float Area() const { return Empty() ? 0 : (max.x - min.x) * (max.y - min.y); }
    Box Moved(glm::vec2 by) const { return {min + by, max + by}; }
    // Edges that only touch do not overlap: two widgets side by side share no point a press lands on.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool Within(const Box& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x && max.y <= outer.max.y;
    }
    // Edges included, as a press on an edge lands on what is drawn there.
    bool Holds(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Meet(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

Box BoxOf(const host::Rect& rect) { return {rect.min, rect.max()}; }

// The screen in canvas units, where the UI driver's presses land.
Box ScreenBox() {
    const glm::vec2 size{static_cast<float>(host::Screen::width()), static_cast<float>(host::Screen::height())};
    const glm::vec2 low = host::EventSystem::ScreenToCanvas({0, 0});
    if (size.x <= 0 || size.y <= 0) return {low, -low};
    return {low, host::EventSystem::ScreenToCanvas(size)};
}

// What the masks above the object leave open.
Box OpenAbove(const host::GameObject& object) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Box open{{-kFar, -kFar}, {kFar, kFar}};
    for (const host::GameObject* at = object.Parent(); at; at = at->Parent()) {
        const auto* rect = at->GetComponent<host::RectTransform>();
        if (!rect) continue;
        for (const auto& component : at->Components()) {
            const auto* widget = dynamic_cast<const host::WidgetComponent*>(component.get());
            if (widget && widget->IsEnabled() && widget->WidgetRole() == host::WidgetComponent::Role::Mask) {
                open = open.Meet(BoxOf(rect->WorldRect()));
                break;
            }
        }
    }
    return open;
}

bool HandlesPresses(const host::Component& component) {
    return dynamic_cast<const host::IPointerClickHandler*>(&component) ||
           dynamic_cast<const host::IPointerDownHandler*>(&component) ||
           dynamic_cast<const host::IPointerUpHandler*>(&component) ||
           dynamic_cast<const host::IBeginDragHandler*>(&component) ||
           dynamic_cast<const host::IDragHandler*>(&component) ||
           dynamic_cast<const host::IScrollHandler*>(&component);
}

// One graphic a press can land on, as the walk found it, and what it belongs to.
struct Spot {
    host::GameObject* object = nullptr;
    Box box;                                // its rectangle
    Box clip;                               // what the masks above it leave open
    Box reach;                              // the part of it a press reaches: its box within the clip
    host::GameObject* loose = nullptr;      // the loose widget it moves with, if any
    host::GameObject* control = nullptr;    // the nearest object at or above it that handles presses
    bool button = false;                    // that object is a widget one operates (a button, a field)
    bool hidden = false;                    // a large graphic drawn later lies over all of it
};

class Placer {
public:
    Placer(const std::unordered_set<const host::GameObject*>& loose, const glm::vec2* tap)
        : loose_(loose), tap_(tap), screen_(ScreenBox()) {
        for (const host::EventSystem::HitRegion& region : host::EventSystem::HitRegions()) {
            Spot spot;
            spot.object = &region.graphic->GetGameObject();
            spot.box = {region.min, region.max};
            spot.clip = {region.clipMin, region.clipMax};
            spot.reach = spot.box.Meet(spot.clip);
            spot.loose = LooseAbove(spot.object);
            // One a mask hides wholly is in the way of nothing, unless it is to be placed.
            if (spot.reach.Empty() && !spot.loose) continue;
            spot.control = ControlAbove(spot.object);
            spot.button = spot.control && spot.control->GetComponent<host::Selectable>();
            spots_.push_back(spot);
        }
        MarkHidden();
    }

    bool Usable() const { return !screen_.Empty(); }

    // `target` is what the press about to be made is for, when it is on an object.
    void Place(host::GameObject& widget, const host::GameObject* target) {
        std::vector<std::size_t> own;
        for (std::size_t i = 0; i < spots_.size(); ++i)
            if (spots_[i].loose == &widget) own.push_back(i);
        if (own.empty()) return;
        const Box open = screen_.Meet(OpenAbove(widget));
        if (open.Empty()) return;
        Gather(widget, own.front(), open);
        if (Search(widget, own, {}, open)) return;
        // No free place holds the whole of it (a long list of cells): when the press is for a part
        // of it, it moves as a list is scrolled, so that the part pressed stands well and the rest
        // lies where it falls, off the screen or over as few controls as it can.
        if (!target || (target != &widget && !target->IsChildOf(widget))) return;
        std::vector<std::size_t> pressed, rest;
        for (std::size_t i : own) {
            const host::GameObject* at = spots_[i].object;
            (at == target || at->IsChildOf(*target) ? pressed : rest).push_back(i);
        }
        if (!pressed.empty()) Search(widget, pressed, rest, open);
    }

private:
    // Moves the widget by as little as it takes for each of `whole` to stand well, over as few
    // controls as may be, and for as few of `loose` as may be to lie over a control on the
    // screen. False when no place is found and the present one is no good either.
    bool Search(host::GameObject& widget, const std::vector<std::size_t>& whole,
                const std::vector<std::size_t>& loose, const Box& open) {
        // Over a control's centre, where the UI driver presses it, weighs as much as this many
        // overlaps.
        constexpr int kOverCentre = 100;
        const auto cost = [&](glm::vec2 by) {
            int overlaps = 0;
            for (std::size_t i : whole) {
                const Box at = spots_[i].box.Moved(by);
                if (!at.Within(open)) return -1;
                for (const Box& cover : covers_)
                    if (at.Overlaps(cover)) return -1;
                if (tap_ && at.Holds(*tap_)) return -1;
                for (const Box& control : controls_) {
                    if (!at.Overlaps(control)) continue;
                    // Where the UI driver presses a control stays clear whatever else must give.
                    if (at.Holds(control.Centre())) return -1;
                    ++overlaps;
                }
            }
            for (std::size_t i : loose) {
                const Box at = spots_[i].box.Moved(by);
                if (!at.Overlaps(open)) continue;
                for (const Box& control : controls_)
                    if (at.Overlaps(control)) overlaps += at.Holds(control.Centre()) ? kOverCentre : 1;
            }
            return overlaps;
        };
        Box bounds = spots_[whole.front()].box;
        for (std::size_t i : whole)
            bounds = {glm::min(bounds.min, spots_[i].box.min), glm::max(bounds.max, spots_[i].box.max)};
        const int here = cost({0, 0});
        if (here == 0) return true;
        const glm::vec2 room = open.Size() - bounds.Size();
        if (room.x < 0 || room.y < 0) return here >= 0;
        // The corner of the bounds kept inside the open area: the places are tried from the
        // nearest one out, so that a widget moves as little as it must.
        const glm::vec2 from = glm::clamp(bounds.min, open.min, open.max - bounds.Size());
        std::vector<glm::vec2> corners;
        const int columns = static_cast<int>(room.x / kStep) + 1;
        const int rows = static_cast<int>(room.y / kStep) + 1;
        corners.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) + 1);
        corners.push_back(from);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                corners.push_back(open.min + glm::vec2(column * kStep, row * kStep));
        }
        std::stable_sort(corners.begin() + 1, corners.end(), [&](glm::vec2 a, glm::vec2 b) {
            const glm::vec2 da = a - from;
            const glm::vec2 db = b - from;
            return glm::dot(da, da) < glm::dot(db, db);
        });
        int best = -1;
        glm::vec2 bestBy{0, 0};
        for (glm::vec2 corner : corners) {
            const glm::vec2 by = corner - bounds.min;
            const int c = cost(by);
            if (c < 0 || (best >= 0 && c >= best)) continue;
            best = c;
            bestBy = by;
            if (best == 0) break;
        }
        if (best < 0) return here >= 0;
        if (here < 0 || best < here) Move(widget, bestBy);
        return true;
    }

    host::GameObject* LooseAbove(host::GameObject* object) {
        for (host::GameObject* at = object; at; at = at->Parent()) {
            if (loose_.count(at)) return at;
        }
        return nullptr;
    }

    host::GameObject* ControlAbove(host::GameObject* object) {
        if (auto it = controlOf_.find(object); it != controlOf_.end()) return it->second;
        host::GameObject* found = nullptr;
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && HandlesPresses(*component)) {
                found = object;
                break;
            }
        }
        if (!found && object->Parent()) found = ControlAbove(object->Parent());
        controlOf_.emplace(object, found);
        return found;
    }

    // A control under a large graphic drawn after it is out of a finger's reach already (the HUD
    // under a window over the whole screen): a widget may stand over it.
    void MarkHidden() {
        const float large = screen_.Area() * kCoverShare;
        std::vector<std::size_t> big;
        for (std::size_t i = 0; i < spots_.size(); ++i)
            if (spots_[i].reach.Area() >= large) big.push_back(i);
        for (std::size_t i = 0; i < spots_.size(); ++i) {
            Spot& spot = spots_[i];
            if (!spot.control) continue;
            for (auto j = std::upper_bound(big.begin(), big.end(), i); j != big.end(); ++j) {
                const Spot& over = spots_[*j];
                if (over.control != spot.control && spot.reach.Within(over.reach)) {
                    spot.hidden = true;
                    break;
                }
            }
        }
    }

    // What the widget must not lie under (everything drawn after it that a press lands on) and what
    // it must not lie over (the controls and other loose widgets drawn before it), within `open`.
    void Gather(host::GameObject& widget, std::size_t first, const Box& open) {
        covers_.clear();
        controls_.clear();
        for (std::size_t j = 0; j < spots_.size(); ++j) {
            const Spot& spot = spots_[j];
            if (spot.object == &widget || spot.object->IsChildOf(widget)) continue;
            if (spot.reach.Empty() || !spot.reach.Overlaps(open)) continue;
            if (j > first) {
                covers_.push_back(spot.reach);
            } else if (spot.loose) {
                controls_.push_back(spot.reach);
            } else if (spot.control && !spot.hidden && (spot.button || !widget.IsChildOf(*spot.control))) {
                controls_.push_back(spot.reach);
            }
        }
    }

    void Move(host::GameObject& widget, glm::vec2 by) {
        auto* rect = widget.GetComponent<host::RectTransform>();
        if (!rect) return;
        // The move is a world one; the anchored position is in the parent's units.
        glm::vec2 local = by;
        if (const host::GameObject* parent = widget.Parent()) {
            const glm::vec4 step = parent->GetTransform().WorldToLocalMatrix() * glm::vec4(by, 0, 0);
            local = {step.x, step.y};
        }
        rect->SetAnchoredPosition(rect->AnchoredPosition() + local);
        for (Spot& spot : spots_) {
            if (spot.object != &widget && !spot.object->IsChildOf(widget)) continue;
            // The masks above the widget stay where they are.
            spot.box = spot.box.Moved(by);
            spot.reach = spot.box.Meet(spot.clip);
        }
    }

    const std::unordered_set<const host::GameObject*>& loose_;
    const glm::vec2* tap_;
    Box screen_;
    std::vector<Spot> spots_;
    std::unordered_map<host::GameObject*, host::GameObject*> controlOf_;
    std::vector<Box> covers_;
    std::vector<Box> controls_;
};

}  // namespace

void LooseWidgets::Enlist(host::GameObject& widget) {
    if (widget.GetComponent<LooseWidget>()) return;
    widget.AddComponent<LooseWidget>();
    Enlisted().emplace_back(&widget);
    host::UiDriver::SetBeforePress(&LooseWidgets::Settle);
}

host::Component* LooseWidget::CopyTo(host::GameObject& object) const {
    auto& made = object.AddComponent<LooseWidget>();
    Enlisted().emplace_back(&object);
    return &made;
}

void LooseWidgets::Settle(const host::GameObject* target, const glm::vec2* tap) {
    auto& widgets = Enlisted();
    std::erase_if(widgets, [](const host::Handle<host::GameObject>& widget) {
        return !widget || !widget->GetComponent<LooseWidget>();
    });
    if (widgets.empty() || !host::Engine::Current()) return;
    // One that a layout places is not moved on its own: it goes where the object it lies in goes.
    std::unordered_set<const host::GameObject*> loose;
    for (const auto& widget : widgets) {
        const host::GameObject* parent = widget->Parent();
        const auto* layout = parent ? parent->GetComponent<host::LayoutGroup>() : nullptr;
        if (!layout || !layout->IsActiveAndEnabled()) loose.insert(widget.Get());
    }
    Placer placer(loose, tap);
    if (!placer.Usable()) return;
    // In the order they were made: a part's widgets after the part, so that one that moves its
    // part first finds it where it ends.
    for (const auto& widget : widgets) {
        if (widget->ActiveInHierarchy() && loose.count(widget.Get())) placer.Place(*widget, target);
    }
}
