#include "features/items/stove/CultureStoveView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "ui/pointer/PressTriggers.h"

namespace {

// The feed area keeps the click that ends a press on it, so that letting go of the feed does not
// tap the backdrop behind it, which closes the panel.
class FeedAreaClick : public host::Component, public host::IPointerClickHandler {
public:
    void OnPointerClick(host::PointerEventData&) override {}
};

}  // namespace

RepeatPressEventTrigger& CultureStoveView::Repeater() {
    DeclareWidgets();
    host::GameObject& area = UpStove->GetGameObject();
    area.GetOrAddComponent<FeedAreaClick>();
    return area.GetOrAddComponent<RepeatPressEventTrigger>();
}
