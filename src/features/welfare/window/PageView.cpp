/*
 * Turns a horizontal ScrollRect into pages by driving its normalised position. Start measures the
 * content and fills posList, which pageTo, ScrollToPage and OnEndDrag read. A drag's end and
 * ScrollToPage only set the target and the flags; Update then does the moving frame by frame, with
 * startTime as the clock of both kinds of movement.
 */
#include "features/welfare/window/PageView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace {

bool Inside(const std::vector<float>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

float PageView::Position() const { return rect ? rect->NormalizedPosition().x : 0.0f; }

void PageView::SetPosition(float x) {
    if (rect) rect->SetHorizontalNormalizedPosition(x);
}

void PageView::Start() {
    rect = GetGameObject().GetComponent<host::ScrollRect>();
    if (!content && rect) content = rect->content;
    posList.clear();
    auto* own = GetGameObject().GetComponent<host::RectTransform>();
    if (own && content) {
        const glm::vec2 size = own->Size();
        const std::size_t pages = content->GetGameObject().ChildCount();
        content->SetSizeDelta({static_cast<float>(pages) * size.x, size.y});
        // The normalised position runs over the content's width less one view: 4 pages of width
        // 100 give a span of 300 and the positions 0, 1/3, 2/3 and 1. A single page has no span
        // and gets 0 instead of a division by zero.
        const float span = content->Size().x - size.x;
        for (std::size_t i = 0; i < pages; ++i)
            posList.push_back(span > 0 ? static_cast<float>(i) * size.x / span : 0.0f);
    }
    if (onStartFinished) onStartFinished();
}

void PageView::Update() {
    const auto delta = static_cast<float>(host::Engine::Require().Time().deltaTime);
    if (!isDrag && !stopMove) {
        startTime += delta;
        // Each frame covers the share t of the way still left, and t grows with time. With
        // smooting at 4 it reaches 1 after 0.25 seconds, which puts the position on the target and
        // ends the snap.
        const float t = std::min(startTime * smooting, 1.0f);
        SetPosition(Position() + (targethorizontal - Position()) * t);
        if (t >= 1) stopMove = true;
    } else if (isScrollToPage) {
        startTime += delta;
        // At 0.2 per second t reaches 1 after 5 seconds, so the slide is far slower than the snap.
        const float t = std::min(startTime * 0.2f, 1.0f);
        SetPosition(Position() + (targethorizontal - Position()) * t);
        if (t >= 1) {
            isScrollToPage = false;
            startTime = 0;
        }
    }
}

void PageView::pageTo(int index) {
    if (!Inside(posList, index)) return;
    SetPosition(posList[static_cast<std::size_t>(index)]);
    SetPageIndex(index);
}

void PageView::ScrollToPage(int index) {
    if (!Inside(posList, index)) return;
    isScrollToPage = true;
    startTime = 0;
    targethorizontal = posList[static_cast<std::size_t>(index)];
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    // Setting the current page again does not call OnPageChanged; page 0 is current from the
    // beginning.
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::GetIndex(int index) {
    if (!toggleList || index < 0 || static_cast<std::size_t>(index) >= toggleList->ChildCount()) return;
    if (auto* toggle = toggleList->GetChild(static_cast<std::size_t>(index)).GetComponent<host::Toggle>())
        toggle->SetIsOn(true);
}

void PageView::OnBeginDrag(host::PointerEventData&) {
    isDrag = true;
    startDragHorizontal = Position();
}

void PageView::OnEndDrag(host::PointerEventData&) {
    float p = Position();
    // Carries the release point on by the dragged distance times sensitivity: a drag from 0.2 to
    // 0.4 at sensitivity 0.5 counts as 0.5. A result below 0 needs no clamp, as page 0 is still
    // the nearest.
    p = std::min(p + (p - startDragHorizontal) * sensitivity, 1.0f);
    // The nearest page; on equal distance the left one.
    int page = 0;
    for (std::size_t i = 1; i < posList.size(); ++i)
        if (std::fabs(posList[i] - p) < std::fabs(posList[static_cast<std::size_t>(page)] - p))
            page = static_cast<int>(i);
    SetPageIndex(page);
    if (!posList.empty()) targethorizontal = posList[static_cast<std::size_t>(page)];
    // Hands the movement to the first branch of Update, which needs both flags false and counts
    // from startTime 0.
    stopMove = false;
    isDrag = false;
    startTime = 0;
}
