#include "features/activity/ActivityGroupItemView.h"

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

namespace {

constexpr const char* kIconAtlas = "SpriteSheet/icon";

// A part the layout does not hold is made with a place of its own on the button, so that a press
// on the close corner reaches the close button and one on the face the button; the icon and the
// name take no presses.
template <class W>
W& Part(host::GameObject& item, const char* path, const char* kind, glm::vec2 size, glm::vec2 at,
        bool pressed) {
    const bool laidOut = item.FindChild(path) != nullptr;
    W& widget = RowWidget<W>(item, path, kind);
    if (laidOut) return widget;
    host::GameObject& part = widget.GetGameObject();
    auto& rect = part.GetOrAddComponent<host::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    if (auto* graphic = part.GetComponent<host::Graphic>()) graphic->raycastTarget = pressed;
    return widget;
}

}  // namespace

void ActivityGroupItemView::Build() {
    host::GameObject& item = GetGameObject();
    item.GetOrAddComponent<host::RectTransform>().SetSizeDelta({60, 60});
    btn = &Part<host::Button>(item, "Button", "Button", {60, 60}, {0, 0}, true);
    icon = &Part<host::Image>(item, "Icon", "Image", {50, 50}, {0, 0}, false);
    txtName = &Part<host::Text>(item, "TxtName", "Text", {80, 20}, {0, -35}, false);
    btnClose = &Part<host::Button>(item, "BtnClose", "Button", {20, 20}, {25, 25}, true);
    host::Handle<ActivityGroupItemView> self(this);
    BindClick(btn, self, [](ActivityGroupItemView& item) {
        if (!item.data || !item.data->action) return;
        // A copy: the go-to may close this reminder and with it the button.
        const ActivityNotifyMessageVo pressed = *item.data;
        pressed.action(pressed.id);
    });
}

void ActivityGroupItemView::SetData(const ActivityNotifyMessageVo& vo) {
    if (!btn) Build();
    data = vo;
    if (!vo.isActivity()) return;
    const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(vo.id);
    if (row) {
        if (auto sprite = SpriteLoader::LoadSprite(kIconAtlas, row->icon)) icon->sprite = *sprite;
        txtName->text = row->name;
    }
    host::Handle<ActivityGroupItemView> self(this);
    BindClick(btnClose, self, [](ActivityGroupItemView& item) {
        if (!item.data || !item.data->closeAction) return;
        const std::function<void()> close = item.data->closeAction;
        close();
    });
}
