#pragma once

#include <functional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace host

// A horizontal scroll view that snaps to whole pages: a drag ends on the page nearest to where it
// was heading, and a page can be jumped or slid to.
class PageView : public host::Component, public host::IBeginDragHandler, public host::IEndDragHandler {
public:
    host::ScrollRect* rect = nullptr;
    host::Handle<host::RectTransform> content;
    std::vector<float> posList;
    int currentPageIndex = 0;
    std::function<void(int)> OnPageChanged;
    float targethorizontal = 0;
    bool isDrag = false;
    bool stopMove = true;
    bool isScrollToPage = false;
    float smooting = 4;
    float sensitivity = 0;
    float startTime = 0;
    float startDragHorizontal = 0;
    // The holder of the page indicator toggles.
    host::Handle<host::GameObject> toggleList;
    std::function<void()> onStartFinished;

    int getPageIndex() const { return currentPageIndex; }
    // Shows the page at once; an index outside the pages does nothing.
    void pageTo(int index);
    // Slides slowly to the page; an index outside the pages does nothing.
    void ScrollToPage(int index);
    void SetPageIndex(int index);
    // Turns on the page indicator of that page.
    void GetIndex(int index);

    void OnBeginDrag(host::PointerEventData& data) override;
    void OnEndDrag(host::PointerEventData& data) override;

    // Measures the pages: sizes the content to hold them side by side and lists their positions.
    void Start() override;
    void Update() override;

private:
    float Position() const;
    void SetPosition(float x);
};
