/*
 * Gives access to the numbered award slots of one preview row. On adds and binds the view, and
 * OnBound builds hidden slots if the row has none. The getters then look a slot up by number each
 * time, giving null for a slot or part that is not there.
 */
#include "features/dungeons/panels/PreviewRewardItemView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

namespace {

// Slot numbers start at 1: 2 gives "Rewards/Content/Reward2".
std::string SlotPath(int n) { return "Rewards/Content/Reward" + std::to_string(n); }

}  // namespace

PreviewRewardItemView& PreviewRewardItemView::On(host::GameObject& row) {
    auto& view = row.GetOrAddComponent<PreviewRewardItemView>();
    view.Bind();
    return view;
}

void PreviewRewardItemView::OnBound() {
    host::GameObject& row = GetGameObject();
    // A row made without its template gets hidden slots, as the template holds them.
    if (row.FindChild("Rewards/Content")) return;
    for (int n = 1; n <= kSlots; ++n) {
        host::GameObject& slot = screen_parts::Object(row, SlotPath(n));
        screen_parts::Part<host::Image>(slot, "");
        screen_parts::Part<host::Button>(slot, "");
        screen_parts::Part<host::Image>(slot, "Item");
        // Slots start hidden, so whoever fills the row has to turn on those it uses.
        slot.SetActive(false);
    }
}

// Only the lower bound is checked here. A template may hold more than kSlots slots, so the lookup
// decides the upper end.
host::GameObject* PreviewRewardItemView::Slot(int n) const {
    return n >= 1 ? GetGameObject().FindChild(SlotPath(n)) : nullptr;
}

host::Image* PreviewRewardItemView::GetRewardQualityImage(int n) const {
    host::GameObject* slot = Slot(n);
    return slot ? slot->GetComponent<host::Image>() : nullptr;
}

// The icon sits on the slot's "Item" child; the slot's own image is the quality frame.
host::Image* PreviewRewardItemView::GetRewardItemImage(int n) const {
    host::GameObject* slot = Slot(n);
    host::GameObject* item = slot ? slot->FindChild("Item") : nullptr;
    return item ? item->GetComponent<host::Image>() : nullptr;
}

host::Button* PreviewRewardItemView::GetRewardItemBtn(int n) const {
    host::GameObject* slot = Slot(n);
    return slot ? slot->GetComponent<host::Button>() : nullptr;
}
