/*
 * Places the cells of a paged list, follows the pointer's drag across it, redraws the page dots
 * and refreshes the remaining-time label. setPageNum hands the page count and width to drag; each
 * Update then steps drag, copies its x onto the panel and reports an arrival through pageEvent.
 * setPageNum has to run before setPageIndex, because the dots are built from pageNum.
 */
#include "features/fashion/dress/DressView.h"

#include <cmath>

#include "core/clock/GameApp.h"
#include "host/input/Input.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"

namespace {

host::RectTransform* RectOf(const host::Component* widget) {
    return widget ? widget->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
}

}  // namespace

void DressView::DestroyChildren(host::GameObject& parent) {
    // The forward index relies on destroyed children staying in the list until the frame ends;
    // with immediate removal it would skip every second child.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) host::Engine::Destroy(parent.GetChild(i));
}

float DressView::PageWidth() const {
    const host::RectTransform* panel = RectOf(PanelMove);
    const host::GameObject* parent = panel ? panel->GetGameObject().Parent() : nullptr;
    const host::RectTransform* rect = parent ? parent->GetComponent<host::RectTransform>() : nullptr;
    return rect ? rect->Size().x : 0;
}

glm::vec2 DressView::CellStep() const {
    const host::GridLayoutGroup* grid =
        dressesGrid ? dressesGrid->GetGameObject().GetComponent<host::GridLayoutGroup>() : nullptr;
    if (!grid) return {100, 100};
    return grid->CellSize() + grid->CellSpacing();
}

// Cells are counted from 0. With a step of 100 by 100, i = 13 is page 1, inPage 4, so column 1,
// row 1: x = 50 + 100 + 300 = 450 and y = -50 - 100 = -150.
glm::vec2 DressView::PosOf(std::int32_t i, glm::vec2 step) {
    const std::int32_t inPage = i % kPerPage;
    const std::int32_t page = i / kPerPage;
    return {0.5f * step.x + static_cast<float>(inPage % kColumns) * step.x +
                static_cast<float>(page * kColumns) * step.x,
            -0.5f * step.y - static_cast<float>(inPage / kColumns) * step.y};
}

glm::vec2 DressView::getPos(std::int32_t i) const { return PosOf(i, CellStep()); }

void DressView::setPageNum(std::int32_t n) {
    // Rounds up: 9 cells give 1 page, 10 give 2, and zero or less still gives 1.
    pageNum = n < 1 ? 1 : (n - 1) / kPerPage + 1;
    drag.SetPages(pageNum, PageWidth());
    drag.SetSpeed(speed);
    leftLimit = drag.LeftLimit();
    rightLimit = drag.RightLimit();
    // pageEvent is not called for this jump to the first page, so the caller redraws the dots
    // itself.
    if (host::RectTransform* panel = RectOf(PanelMove)) panel->SetAnchoredPosition({0, 0});
    currentPage = 1;
}

void DressView::setPageIndex(std::int32_t page) {
    if (!idGrid || !idItem) return;
    host::GameObject& grid = idGrid->GetGameObject();
    DestroyChildren(grid);
    // The row shifts 15 units left per page, so 3 pages put it at -45.
    if (host::RectTransform* rect = RectOf(idGrid))
        rect->SetAnchoredPosition({-15.0f * static_cast<float>(pageNum), rect->AnchoredPosition().y});
    for (std::int32_t i = 1; i <= pageNum; ++i) {
        host::GameObject& dot = host::GameObject::Instantiate(idItem->GetGameObject(), &grid);
        dot.SetActive(true);
        dot.GetTransform().SetLocalScale({1, 1, 1});
        if (host::GameObject* index = dot.FindChild("index")) index->SetActive(i == page);
    }
}

// Smaller remainders are dropped: 90000 seconds read as 1 day and 1 hour, 3700 as 1 hour and 1
// minute.
std::string DressView::LeftTimeText(std::int64_t seconds) {
    if (seconds <= 0) return {};
    constexpr std::int64_t kDay = 86400, kHour = 3600, kMinute = 60;
    if (seconds >= kDay)
        return "剩余" + std::to_string(seconds / kDay) + "天" + std::to_string(seconds % kDay / kHour) +
               "小时";
    return "剩余" + std::to_string(seconds / kHour) + "小时" + std::to_string(seconds % kHour / kMinute) +
           "分";
}

void DressView::Update() {
    UpdatePaging();
    UpdateLeftTime();
}

void DressView::UpdatePaging() {
    const glm::vec2 pointer = host::Input::mousePosition();
    // A press that misses the viewport leaves drag unheld, so the later branches ignore that
    // pointer until a new press.
    if (host::Input::GetMouseButtonDown(0)) {
        for (const host::Graphic* hit : host::EventSystem::RaycastAll(pointer))
            if (hit && hit->GetGameObject().Name() == "Viewport") {
                drag.Press(pointer.x);
                break;
            }
    } else if (drag.Held() && host::Input::GetMouseButton(0)) {
        drag.Drag(pointer.x);
    } else if (drag.Held()) {
        drag.Release(pointer.x);
    }
    // Stepping also runs with no button held, which lets a released list go on sliding.
    const std::optional<int> arrived = drag.Step();
    if (host::RectTransform* panel = RectOf(PanelMove); panel && panel->AnchoredPosition().x != drag.X())
        panel->SetAnchoredPosition({drag.X(), panel->AnchoredPosition().y});
    if (!arrived) return;
    currentPage = *arrived;
    if (pageEvent) pageEvent(*arrived);
}

void DressView::UpdateLeftTime() {
    if (!timeLeft) return;
    const DressVO* vo = chooseVo.get();
    if (!vo || !vo->po || (vo->dressLockState != 1 && vo->dressLockState != 2)) {
        timeLeft->text.clear();
        return;
    }
    // deadLine is in seconds while the server time is divided down from milliseconds.
    timeLeft->text = LeftTimeText(std::int64_t{vo->deadLine} - GameApp::getServerTime() / 1000);
}
