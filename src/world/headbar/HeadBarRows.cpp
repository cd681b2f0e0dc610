/*
 * Keeps the rows of one head bar laid out while doing as little as possible on a frame without
 * changes. Refresh asks in rising order of cost: Unchanged looks at stamps and the screen, then
 * Rebind checks the children and a walk compares the values with laidOut_, and only a difference
 * leads to a new layout. Comparing and recording share Walk, so both meet the values in one order.
 * NoteRefreshed then takes the stamp on which the next Unchanged and Settled rest.
 */
#include "world/headbar/HeadBarRows.h"

#include <algorithm>

#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"

namespace {

// Takes the values down one after the other.
struct Writer {
    std::vector<float>& into;
    void operator()(float value) { into.push_back(value); }
};

// Tells whether the values are those taken down, in the same order.
struct Comparer {
    const std::vector<float>& taken;
    std::size_t at = 0;
    bool same = true;
    void operator()(float value) {
        // The bounds test comes before the read, so a walk longer than the list turns out
        // different without reading past its end. A shorter one is caught by Same: one value
        // against two taken leaves `at` at 1, not 2.
        same = same && at < taken.size() && taken[at] == value;
        ++at;
    }
    bool Same() const { return same && at == taken.size(); }
};

// A missing rectangle gives a single -1 in place of the eleven values of a full one (four pairs
// and a position).
template <class Visit>
void VisitRect(Visit& visit, const host::RectTransform* rect, bool where = true) {
    if (!rect) {
        visit(-1);
        return;
    }
    for (const glm::vec2 value : {rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta()}) {
        visit(value.x);
        visit(value.y);
    }
    if (!where) return;
    const glm::vec3& at = rect->GetTransform().LocalPosition();
    visit(at.x);
    visit(at.y);
    visit(at.z);
}

}  // namespace

void HeadBarRows::Adopt(const std::vector<host::Handle<host::GameObject>>& rows, host::RectTransform* root) {
    rows_.clear();
    root_ = root;
    rootTransform_ = root ? &root->GetTransform() : nullptr;
    for (const host::Handle<host::GameObject>& row : rows) {
        if (!row) continue;
        Row adopted{
            row, row->GetComponent<host::LayoutGroup>(), row->GetComponent<host::RectTransform>(), {}};
        if (adopted.layout) adopted.layout->SetEnabled(false);
        rows_.push_back(std::move(adopted));
    }
    laidOut_.clear();
    // With this false, Unchanged cannot skip the next Refresh, and the emptied list cannot match a
    // walk, which has at least the screen's two values. The new rows are therefore sure to be laid
    // out.
    refreshed_ = false;
    Rebind();
}

void HeadBarRows::Watch() {
    if (root_) root_->GetTransform().WatchForLayout(false);
    for (Row& row : rows_) {
        if (row.object) row.object->GetTransform().WatchForLayout();
        for (Node& node : row.children)
            if (node.object) node.object->GetTransform().WatchForLayout();
    }
}

std::uint64_t HeadBarRows::Stamp() const {
    std::uint64_t stamp = rootTransform_ ? rootTransform_->LayoutStamp() : 0;
    // Rows outside the root do not reach its stamp, so without cover the latest of all counts: a
    // root at 40 with rows at 38 and 45 gives 45.
    if (covered_) return stamp;
    for (const Row& row : rows_)
        if (row.object) stamp = std::max(stamp, row.object->GetTransform().LayoutStamp());
    return stamp;
}

bool HeadBarRows::Unchanged() const {
    return refreshed_ && stamp_ == Stamp() && screenWidth_ == host::Screen::width() &&
           screenHeight_ == host::Screen::height();
}

bool HeadBarRows::Settled(const host::Transform& root, std::uint64_t& stamp, int& width, int& height) const {
    // The caller goes on to look at the root's stamp alone, so rows that it does not cover must be
    // refused. On false the three outputs are left untouched.
    if (!refreshed_ || !covered_ || rootTransform_ != &root) return false;
    stamp = stamp_;
    width = screenWidth_;
    height = screenHeight_;
    return true;
}

void HeadBarRows::NoteRefreshed() {
    refreshed_ = true;
    // A row that leaves the root, or comes under it, changes the root's children on the way, so
    // the root's stamp tells when this must be looked at again.
    const host::GameObject* root = root_ ? &root_->GetGameObject() : nullptr;
    covered_ = root && std::all_of(rows_.begin(), rows_.end(), [root](const Row& row) {
                   return !row.object || row.object->IsChildOf(*root);
               });
    // Comes after covered_ is set, because Stamp reads it, and after any layout, so that changes
    // the layout itself made do not count as new ones in the next frame.
    stamp_ = Stamp();
    screenWidth_ = host::Screen::width();
    screenHeight_ = host::Screen::height();
}

bool HeadBarRows::Rebind() {
    bool changed = false;
    for (Row& row : rows_) {
        host::GameObject* object = row.object.Get();
        const std::size_t count = object ? object->ChildCount() : 0;
        bool same = row.children.size() == count;
        for (std::size_t i = 0; same && i < count; ++i) {
            const Node& node = row.children[i];
            // A rectangle destroyed since reads as none while hadRect is still true, so its child
            // counts as changed.
            same = node.object.Get() == &object->GetChild(i) && static_cast<bool>(node.rect) == node.hadRect;
        }
        if (same) continue;
        changed = true;
        row.children.clear();
        for (std::size_t i = 0; i < count; ++i) {
            host::GameObject& child = object->GetChild(i);
            host::RectTransform* rect = child.GetComponent<host::RectTransform>();
            row.children.push_back(Node{&child, rect, rect != nullptr});
        }
    }
    return changed;
}

template <class Visit>
void HeadBarRows::Walk(Visit& visit) const {
    visit(static_cast<float>(host::Screen::width()));
    visit(static_cast<float>(host::Screen::height()));
    VisitRect(visit, root_.Get(), false);
    for (const Row& row : rows_) {
        const host::GameObject* object = row.object.Get();
        if (!object) {
            // Differs from the 1 or 0 of a living row, so a row's disappearance shows in the
            // comparison.
            visit(-1);
            continue;
        }
        // What is hidden shows nothing and takes no room: only whether it is shown counts, and
        // showing it differs from the last layout by that alone.
        const bool rowShown = object->ActiveSelf();
        visit(rowShown ? 1.0f : 0.0f);
        if (rowShown) {
            VisitRect(visit, row.rect.Get());
            if (const host::LayoutGroup* layout = row.layout.Get()) {
                visit(layout->Padding().left);
                visit(layout->Padding().right);
                visit(layout->Padding().top);
                visit(layout->Padding().bottom);
                visit(layout->Spacing());
            }
        }
        // The children of a hidden row are walked too, since one of them turning active has to
        // bring the row back.
        for (const Node& node : row.children) {
            const host::GameObject* child = node.object.Get();
            const bool shown = child && child->ActiveSelf();
            visit(shown ? 1.0f : 0.0f);
            if (shown) VisitRect(visit, node.rect.Get());
        }
    }
}

void HeadBarRows::Refresh() {
    if (Unchanged()) return;
    const bool rebound = Rebind();
    // Adopt has already bound the children, so the first Refresh may find nothing rebound and
    // still has to start the watching.
    if (rebound || !refreshed_) Watch();
    Comparer compare{laidOut_};
    Walk(compare);
    // A rebind forces a layout even when the values agree, as they may when a child was replaced
    // by one just like it.
    if (!rebound && compare.Same()) {
        NoteRefreshed();
        return;
    }
    // A row's own flag follows its children before any layout is applied; a row without children
    // is hidden.
    for (Row& row : rows_) {
        host::GameObject* object = row.object.Get();
        if (!object) continue;
        bool any = false;
        for (std::size_t i = 0; i < object->ChildCount() && !any; ++i) any = object->GetChild(i).ActiveSelf();
        if (object->ActiveSelf() != any) object->SetActive(any);
    }
    for (Row& row : rows_) {
        if (host::LayoutGroup* layout = row.layout.Get()) layout->Apply();
    }
    // Taken down after the layout, with the positions it left. Values from before it could differ
    // from the next walk and bring on a needless second layout.
    laidOut_.clear();
    Writer write{laidOut_};
    Walk(write);
    NoteRefreshed();
}
