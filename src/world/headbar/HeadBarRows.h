#pragma once

#include <cstdint>
#include <vector>

#include "host/scene/Object.h"

namespace host {
class GameObject;
class LayoutGroup;
class RectTransform;
class Transform;
}  // namespace host

// The rows of one head bar, laid out by the bar instead of by their layout groups every frame:
// a thousand bars on screen would otherwise place every badge again each frame although almost
// none of them changed.
//
// What a row's layout reads is taken down after each layout: which rows and children are active,
// the rectangles of the rows and children, where the shown children sit, the shown rows' padding
// and spacing, the bar's rectangle (not where the bar sits: a bar that follows its character is
// moved, not laid out) and the screen's size. Refresh compares it with the present and lays the
// rows out again only on a difference, so a change made by any code, through the bar or not,
// shows in the next frame. While the layout stamp of the bar (Transform::LayoutStamp, drawn by a
// change of anything watched at or below it) and the screen stay the same, even the comparison is
// skipped: an unchanged bar costs a comparison, whatever changes in other bars.
class HeadBarRows {
public:
    // Takes the rows over: their layout groups stop laying out on their own. The next Refresh lays
    // them out. The root is the object these rows belong to, which outlives them (the bar holding
    // them sits on it).
    void Adopt(const std::vector<host::Handle<host::GameObject>>& rows, host::RectTransform* root);
    // Each row is shown when at least one of its children is active and hidden when none is, then
    // the rows are laid out; all of it only when something they show differs from the last layout.
    void Refresh();
    // Whether the rows, with `root` their root, stand as the last Refresh left them for as long as
    // the root's layout stamp and the screen's size read as given here (the rows all lie under the
    // root); false when a Refresh must look.
    bool Settled(const host::Transform& root, std::uint64_t& stamp, int& width, int& height) const;

private:
    struct Node {
        host::Handle<host::GameObject> object;
        host::Handle<host::RectTransform> rect;
        bool hadRect = false;
    };
    struct Row {
        host::Handle<host::GameObject> object;
        host::Handle<host::LayoutGroup> layout;
        host::Handle<host::RectTransform> rect;
        std::vector<Node> children;
    };

    // Finds the children of every row again when a row gained, lost or reordered any.
    bool Rebind();
    // Hands every value a layout of the rows reads to `visit`, always in the same order.
    template <class Visit>
    void Walk(Visit& visit) const;

    // Every object a layout of the rows reads counts its changes as layout input changes; the
    // root only for its rectangle and its children.
    void Watch();
    // The latest layout stamp of what the rows' layout reads: the root's, which covers the rows
    // lying under it, and the others'.
    std::uint64_t Stamp() const;
    // Nothing a layout of the rows reads can have changed since the last Refresh.
    bool Unchanged() const;
    void NoteRefreshed();

    // The root's transform, read by the frame's first question without a handle's check; what
    // that question reads lies together, before what a layout reads.
    const host::Transform* rootTransform_ = nullptr;
    // The watched inputs as the last Refresh found them.
    std::uint64_t stamp_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool refreshed_ = false;
    // Whether every row lay under the root then, so that the root's stamp covered them.
    bool covered_ = false;
    std::vector<Row> rows_;
    host::Handle<host::RectTransform> root_;
    // What the last layout read and left.
    std::vector<float> laidOut_;
};
