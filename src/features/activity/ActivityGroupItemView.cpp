#include "features/activity/ActivityGroupItemView.h"

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "features/activity/GameSystemPo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/RowWidget.h"

namespace {

constexpr const char* kIconAtlas = "SpriteSheet/icon";

}  // namespace

void ActivityGroupItemView::Build() {
    host::GameObject& item = GetGameObject();
    btn = &RowWidget<host::Button>(item, "Button", "Button");
    icon = &RowWidget<host::Image>(item, "Icon", "Image");
    btnClose = &RowWidget<host::Button>(item, "BtnClose", "Button");
    txtName = &RowWidget<host::Text>(item, "TxtName", "Text");
    host::Handle<ActivityGroupItemView> self(this);
    PointerClickListener::Bind(btn, nullptr, [self] {
        if (!self || !self->data || !self->data->action) return;
        // A copy: the go-to may close this reminder and with it the button.
        const ActivityNotifyMessageVo pressed = *self->data;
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
    PointerClickListener::Bind(btnClose, nullptr, [self] {
        if (!self || !self->data || !self->data->closeAction) return;
        const std::function<void()> close = self->data->closeAction;
        close();
    });
}
