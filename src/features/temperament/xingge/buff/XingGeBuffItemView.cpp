/*
 * Fills one row from a buff record and hands clicks on its two buttons, with the id last drawn, to
 * the callbacks set on the row.
 */
#include "features/temperament/xingge/buff/XingGeBuffItemView.h"

#include "base/sprite/SpriteLoader.h"
#include "features/temperament/xingge/XingGeBuffVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void XingGeBuffItemView::OnBound() {
    host::Handle<XingGeBuffItemView> self(this);
    // The id is read at click time, so this one listener stays right when UpdateItem gives the row
    // another buff.
    UseBtn->onClick.AddListener([self] {
        if (self && self->onUse) self->onUse(self->buffid);
    });
    UnEquipBtn->onClick.AddListener([self] {
        if (self && self->onUnEquip) self->onUnEquip(self->buffid);
    });
}

void XingGeBuffItemView::UpdateItem(const XingGeBuffVO& buff) {
    Bind();
    buffid = buff.id;
    const std::string atlas = "SpriteSheet/" + buff.pictureMerge;
    BuffIcon->sprite = SpriteLoader::LoadSprite(atlas, buff.icon).value_or(host::Sprite{atlas, buff.icon});
    BuffName->text = buff.buffName;
    Condition->text = buff.condition;
    Description->text = buff.description;
    UseBtn->GetGameObject().SetActive(buff.isActivity);
    UnEquipBtn->GetGameObject().SetActive(buff.isEquip);
}
