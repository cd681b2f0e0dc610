/*
 * Keeps track of live canvases, finds the canvas that decides a widget's sorting, folds canvas
 * groups into one state and filters pointer hits by canvas. Construction and destruction update a
 * process-wide registry and a generation counter. Root answers are cached per canvas against the
 * hierarchy's generation, and the sorting queries rest on them.
 */
#include "host/widgets/Canvas.h"

#include <unordered_map>

#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/LayoutInputs.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"

namespace host {

Component* CanvasGroup::CopyTo(GameObject& object) const {
    CanvasGroup& copy = object.AddComponent<CanvasGroup>();
    copy.alpha = alpha;
    copy.interactable = interactable;
    copy.blocksRaycasts = blocksRaycasts;
    copy.ignoreParentGroups = ignoreParentGroups;
    return &copy;
}

namespace {
std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}
unsigned long long generation = 1;

// Whether a canvas is a root, as last found, and the hierarchy it was found in. Size computations
// ask for every rect of a canvas many times a frame; the answer only moves with the hierarchy.
struct RootAnswer {
    unsigned long long hierarchy = 0;
    bool root = false;
};
std::unordered_map<const Canvas*, RootAnswer>& RootAnswers() {
    static std::unordered_map<const Canvas*, RootAnswer> answers;
    return answers;
}
}  // namespace

Canvas::Canvas() {
    Registry().emplace_back(this);
    ++generation;
}

Canvas::~Canvas() {
    // The cache is keyed by address, so an entry left behind could be read by a later canvas
    // placed at the same address.
    RootAnswers().erase(this);
    std::erase_if(Registry(), [this](const Handle<Canvas>& c) { return !c || c.Get() == this; });
    ++generation;
}

unsigned long long Canvas::Generation() { return generation; }

void Canvas::SetReferenceSize(glm::vec2 size) {
    // An unchanged size returns early, so setting it repeatedly does not report a layout change.
    if (size == referenceSize_) return;
    referenceSize_ = size;
    NoteLayoutInputChanged();
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> live;
    for (const Handle<Canvas>& canvas : Registry()) {
        if (canvas) live.push_back(canvas.Get());
    }
    return live;
}

bool Canvas::IsRootCanvas() const {
    RootAnswer& answer = RootAnswers()[this];
    if (answer.hierarchy != HierarchyGeneration()) {
        // The search starts at the parent, so a canvas on this same object does not count as an
        // ancestor.
        const GameObject* parent = GetGameObject().Parent();
        answer.root = !parent || !parent->GetComponentInParent<Canvas>();
        answer.hierarchy = HierarchyGeneration();
    }
    return answer.root;
}

const Canvas& Canvas::SortingCanvas() const {
    if (IsRootCanvas() || overrideSorting) return *this;
    // A canvas that is not root has a parent with a canvas at or above it, so neither pointer is
    // null here. The recursion climbs to the first overriding or root canvas: for C inside an
    // overriding B inside root A, it returns B.
    return GetGameObject().Parent()->GetComponentInParent<Canvas>()->SortingCanvas();
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }

// Walks from the object up to the top; an alpha of 0.5 under a parent's 0.8 gives 0.4. A disabled
// group neither contributes nor ends the walk.
GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            // Noted in a flag instead of breaking at once, so the other groups on this node still
            // apply before the walk ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

std::vector<Graphic*> GraphicRaycaster::Raycast(glm::vec2 point) const {
    const Canvas* own = GetGameObject().GetComponent<Canvas>();
    if (!own || !IsActiveAndEnabled()) return {};
    std::vector<Graphic*> hits;
    for (Graphic* graphic : EventSystem::RaycastAll(point)) {
        if (graphic->GetGameObject().GetComponentInParent<Canvas>() == own) hits.push_back(graphic);
    }
    return hits;
}

}  // namespace host
