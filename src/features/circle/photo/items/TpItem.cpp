/*
 * Draws one cell of the decoration bar from whichever kind of item it is bound to, and passes
 * clicks to the list's select handler. Rendering uses only the common item interface, so the three
 * kinds need no separate drawing.
 */
#include "features/circle/photo/items/TpItem.h"

#include "features/circle/photo/items/STDecorateData.h"
#include "features/circle/photo/items/TemplateDecorateData.h"
#include "features/circle/photo/items/TpItemDecorateData.h"
#include "host/widgets/RichText.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

std::shared_ptr<IIpItemData> TpItem::Item() const {
    if (auto row = DataIf<TpItemDecorateData>()) return row;
    if (auto example = DataIf<STDecorateData>()) return example;
    if (auto slot = DataIf<TemplateDecorateData>()) return slot;
    return nullptr;
}

void TpItem::OnBound() {
    BindClick(&GetGameObject(), host::Handle<TpItem>(this), [](TpItem& item) {
        if (item.OnSelectHandler) item.OnSelectHandler(&item);
    });
}

void TpItem::OnRenderer() {
    // Start binds too; binding here as well means the widgets do not depend on Start having run
    // first.
    Bind();
    const std::shared_ptr<IIpItemData> item = Item();
    if (!item) return;
    const std::string pic = item->GetItemPicName();
    // An empty name selects the placeholder icon. A lookup that finds nothing gives a blank
    // sprite, so a reused cell does not keep its former picture.
    m_Img->sprite = (pic.empty() ? KitLite::GetPicByAtlas(kNullAtlas, kNullIcon)
                                 : KitLite::GetPicByAtlas(kSnapAtlas, pic))
                        .value_or(host::Sprite{});
    // Must follow the sprite, whose size it takes.
    m_Img->SetNativeSize();
    // A template's name was typed by a player and travels inside stored bytes: no markup.
    m_TxtDesc->SetMarkup(host::Markup::Escape(item->GetItemName()));
    m_BtnClose->GetGameObject().SetActive(item->GetCloseEnable());
    m_Bg->GetGameObject().SetActive(item->GetIsSelect());
}
