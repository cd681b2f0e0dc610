/*
 * Keeps the tab's activity rows, its five boxes and the points bar. Prepare builds the boxes once,
 * and UpdateItem then creates or refreshes rows, found again by activity id in items_. The action
 * callbacks have to be set on the view first: rows copy them when made, while boxes take theirs on
 * each refresh.
 */
#include "features/activity/ActiveDegreeView.h"

#include <string>

#include "features/activity/ActiveDegreeBoxVO.h"
#include "features/activity/ActiveDegreeBoxView.h"
#include "features/activity/ActiveDegreeItemView.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/LivePointBoxPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

namespace {

constexpr std::size_t kBoxes = 5;

}  // namespace

void ActiveDegreeView::Prepare() {
    DeclareWidgets();
    // The boxes must be added only once: a second pass would make boxes_ longer than kBoxes, and
    // RefreshBoxes would then ignore every update.
    if (prepared_) return;
    prepared_ = true;
    Child->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < kBoxes; ++i) {
        host::Image& box = DeclareWidget<host::Image>("Box" + std::to_string(i + 1));
        ActiveDegreeBoxView& view = box.GetGameObject().GetOrAddComponent<ActiveDegreeBoxView>();
        view.Build();
        boxes_.push_back(&view);
        // A tap anywhere on the box is a tap on its reward cell.
        host::Handle<ActiveDegreeBoxView> tapped(&view);
        BindClick(&DeclareWidget<host::Button>("Box" + std::to_string(i + 1)), tapped,
                  &ActiveDegreeBoxView::OnClick);
    }
}

void ActiveDegreeView::UpdateItem(ActivityVO& vo) {
    if (auto found = items_.find(vo.id); found != items_.end()) {
        found->second->SetData(vo);
        return;
    }
    host::GameObject& pool = ChildPool->GetGameObject();
    host::GameObject* row = nullptr;
    // A parked row is reused before the template is copied; GetOrAddComponent then keeps the item
    // component it may already have.
    if (pool.ChildCount() > 0) {
        row = &pool.GetChild(0);
        row->SetParent(&Content->GetGameObject(), false);
    } else {
        row = &host::GameObject::Instantiate(Child->GetGameObject(), &Content->GetGameObject());
        row->SetName(std::to_string(vo.id));
    }
    row->SetActive(true);
    ActiveDegreeItemView& item = row->GetOrAddComponent<ActiveDegreeItemView>();
    item.Build();
    item.actionGoTo = actionGoTo;
    item.actionTakeReward = actionTakeReward;
    // Set before SetData, which calls it to choose the visible button.
    item.actInOpenTime = actInOpenTime;
    item.SetData(vo);
    item.Bind();
    items_[vo.id] = &item;
}

void ActiveDegreeView::SortItems(const std::vector<ActivityVO*>& order) {
    for (const ActivityVO* vo : order)
        if (auto found = items_.find(vo->id); found != items_.end())
            found->second->GetGameObject().SetAsLastSibling();
}

void ActiveDegreeView::RefreshBoxes(const std::vector<ActiveDegreeBoxVO>& boxes) {
    // Boxes and records are matched by position, so any other count is ignored.
    if (boxes_.size() != kBoxes || boxes.size() != kBoxes) return;
    for (std::size_t i = 0; i < kBoxes; ++i) {
        boxes_[i]->openBox = actionOpenBox;
        boxes_[i]->SetData(boxes[i]);
    }
}

void ActiveDegreeView::RefreshPoints(std::int32_t points, const std::vector<ActiveDegreeBoxVO>& boxes) {
    TxtActiveDegree->text = std::to_string(points);
    Bar->fillAmount = BarRate(points, boxes);
}

float ActiveDegreeView::BarRate(std::int32_t points, const std::vector<ActiveDegreeBoxVO>& boxes) {
    if (boxes.size() != kBoxes) return 0;
    // Slot 0 stays 0 as the start of the first fifth. With thresholds 20, 50, 80, 100 and 150, 65
    // points fall between 50 and 80, so k is 2 and the fill is 0.4 + 0.2 * 15 / 30 = 0.5.
    std::array<std::int32_t, kBoxes + 1> thresholds{};
    for (std::size_t i = 0; i < kBoxes; ++i) thresholds[i + 1] = boxes[i].po ? boxes[i].po->needLivePoint : 0;
    if (points >= thresholds[kBoxes]) return 1;
    for (std::size_t k = 0; k < kBoxes; ++k) {
        const std::int32_t low = thresholds[k];
        const std::int32_t high = thresholds[k + 1];
        // Exactly 20 points belong to the second fifth. The test also proves high is above low, so
        // the division is never by zero, and equal thresholds are passed over.
        if (low <= points && points < high)
            return 0.2f * static_cast<float>(k) +
                   0.2f * static_cast<float>(points - low) / static_cast<float>(high - low);
    }
    return 0;
}
