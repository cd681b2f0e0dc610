/*
 * Shows the wedding invitation as a card with two pages and acts on its buttons. A show
 * notification opens the screen, binds the clicks when no view is held yet and fills the card from
 * the invitation in MarryInvitationProxy. Con turns to the blessing page, Cancel turns back, and
 * Sure checks the words and the gift before handing both to the proxy. Parcel changes redraw only
 * the mask of the gift cell. Callbacks reach the mediator through self_, which the destructor
 * clears.
 */
#include "features/marriage/invitation/MarryInvitationMediator.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Clan 3 asks for marry_clan_3. If the loader yields no sprite, the result still carries the atlas
// and the sprite name instead of being empty.
host::Sprite ClanSprite(std::int32_t clan) {
    const std::string name = "marry_clan_" + std::to_string(clan);
    if (auto sprite = SpriteLoader::LoadSprite(MarryInvitationMediator::kClanAtlas, name)) return *sprite;
    return host::Sprite{MarryInvitationMediator::kClanAtlas, name};
}

}  // namespace

MarryInvitationMediator::MarryInvitationMediator()
    : TableMediator(NAME), self_(std::make_shared<MarryInvitationMediator*>(this)) {
    UIViewLoader::RegisterView<MarryInvitationView>(MarryInvitationView::kAssetName,
                                                    {MarryInvitationView::kAssetName});
}

// Callbacks may outlive the mediator; a holder that still has the shared cell then finds null in
// it instead of a dangling pointer.
MarryInvitationMediator::~MarryInvitationMediator() { *self_ = nullptr; }

host::InterestTable<MarryInvitationMediator> MarryInvitationMediator::Interests() {
    using M = MarryInvitationMediator;
    return {
        {N::MARRY_INVITATION_VIEW_SHOW, &M::ShowMarryInvitationView},
        {N::UPDATE_PARCEL_ITEM, &M::OnParcelChanged},
        {N::MARRY_INVITATION_VIEW_CLOSE, &M::Close},
    };
}

void MarryInvitationMediator::ShowMarryInvitationView() {
    OpenScreenFor<MarryInvitationView>(self_, MarryInvitationView::kPath,
                                       {CanvasLayerOption::System, false, false, false},
                                       [](MarryInvitationMediator& m, MarryInvitationView& view) {
                                           // Clicks are bound once per view: a second invitation
                                           // while the card is open only refills it. Close clears
                                           // view_, so the next opening binds again. view_ has to
                                           // be set before Fill, which reads it.
                                           if (!m.view_) {
                                               m.view_ = &view;
                                               m.Bind(view);
                                           }
                                           m.Fill();
                                       });
}

void MarryInvitationMediator::Bind(MarryInvitationView& view) {
    std::weak_ptr<MarryInvitationMediator*> self = self_;
    BindClick(view.m_btnClose, self, &MarryInvitationMediator::Close);
    BindClick(view.m_btnGoTo, self, &MarryInvitationMediator::GoTo);
    BindClick(view.m_btnCon, self, &MarryInvitationMediator::Con);
    BindClick(view.m_btnCancel, self, &MarryInvitationMediator::Cancel);
    BindClick(view.m_btnSure, self, &MarryInvitationMediator::Sure);
    if (view.m_itemQuality) {
        PointerClickListener::Get(view.m_itemQuality->GetGameObject()).onClick = [self](host::GameObject*) {
            // Two tests, because the cell may be gone, or may still exist with its pointer already
            // cleared.
            if (const auto m = self.lock(); m && *m) (**m).OnClickShowItemDetail();
        };
    }
}

void MarryInvitationMediator::Fill() {
    MarryInvitationView* view = M_MarryInvitationView();
    const MarryInvitationProxy* proxy = MarryInvitationProxy::Current();
    if (!view || !proxy || !proxy->m_miv) return;
    SetPhotos();
    SetItem();
    if (view->m_content) {
        // The couple's names are the players' own: they stay text inside the card's markup.
        std::string content = "您的好友/帮会成员";
        StringUtil::AppendRichTextEscaped(content, proxy->m_miv->HusbandName);
        content += "将与";
        StringUtil::AppendRichTextEscaped(content, proxy->m_miv->WifeName);
        content += "结为夫妻，婚礼即将举行，快去见证他们的幸福吧！";
        view->m_content->SetMarkup(host::Markup::Own(content));
    }
    // Each fill returns to the first page, even when the card stood on the blessing page.
    SetShown(view->m_viewFirst, true);
    SetShown(view->m_viewSecond, false);
}

void MarryInvitationMediator::SetPhotos() {
    MarryInvitationView* view = M_MarryInvitationView();
    const MarryInvitationProxy* proxy = MarryInvitationProxy::Current();
    if (!view || !proxy || !proxy->m_miv) return;
    if (view->m_husbandPhoto) view->m_husbandPhoto->sprite = ClanSprite(proxy->m_miv->HusbandClan);
    if (view->m_wifePhoto) view->m_wifePhoto->sprite = ClanSprite(proxy->m_miv->WifeClan);
}

void MarryInvitationMediator::SetItem() {
    MarryInvitationView* view = M_MarryInvitationView();
    const MarryInvitationProxy* proxy = MarryInvitationProxy::Current();
    if (!view || !proxy) return;
    // A failed lookup leaves m_itemPo null and is repeated on the next call; a found row is kept
    // for later cards.
    if (!m_itemPo) m_itemPo = proxy->GetItemPo(proxy->GetGiftData());
    if (m_itemPo) {
        if (view->m_itemQuality)
            view->m_itemQuality->sprite = m_itemPo->GetQualityIconSprite().value_or(host::Sprite{});
        if (view->m_itemIcon) view->m_itemIcon->sprite = m_itemPo->GetItemIcon().value_or(host::Sprite{});
    }
    RefreshItemCell();
}

bool MarryInvitationMediator::HasGift() const {
    const MarryInvitationProxy* proxy = MarryInvitationProxy::Current();
    const ItemProxy* items = ItemProxy::Current();
    // Counts the parcel anew on every call. A missing model counts as no gift.
    return proxy && items && items->GetParcelItemNumByID(proxy->GetGiftData()) >= 1;
}

void MarryInvitationMediator::RefreshItemCell() {
    MarryInvitationView* view = M_MarryInvitationView();
    if (view) SetShown(view->m_itemMask, !HasGift());
}

void MarryInvitationMediator::OnParcelChanged() {
    MarryInvitationView* view = M_MarryInvitationView();
    // The first page needs no redraw, as Con runs SetItem, and with it RefreshItemCell, before it
    // shows the second.
    if (view && view->m_viewSecond && view->m_viewSecond->ActiveSelf()) RefreshItemCell();
}

void MarryInvitationMediator::Close() {
    if (!M_MarryInvitationView()) return;
    UIManager::HideUI(MarryInvitationView::kAssetName, true, false);
    view_ = nullptr;
}

void MarryInvitationMediator::GoTo() {
    Close();
    if (MarryInvitationProxy* proxy = MarryInvitationProxy::Current()) proxy->GoFindYuelao();
}

void MarryInvitationMediator::Con() {
    SetItem();
    MarryInvitationView* view = M_MarryInvitationView();
    if (!view) return;
    SetShown(view->m_viewFirst, false);
    SetShown(view->m_viewSecond, true);
}

void MarryInvitationMediator::Cancel() {
    MarryInvitationView* view = M_MarryInvitationView();
    if (!view) return;
    SetShown(view->m_viewFirst, true);
    SetShown(view->m_viewSecond, false);
}

void MarryInvitationMediator::Sure() {
    MarryInvitationView* view = M_MarryInvitationView();
    MarryInvitationProxy* proxy = MarryInvitationProxy::Current();
    if (!view || !proxy) return;
    // A missing input field counts as empty words, so the congratulation stops at the tip.
    const std::string words = view->m_inputField ? view->m_inputField->GetText() : std::string();
    if (words.empty()) {
        PopTips::ShowPopTips("向他们说上几句祝福的话吧！");
        return;
    }
    // Tested again at the click, because the mask shows only the count at its last refresh. With
    // none left, the player gets the tip and then the ways to get the item, and nothing is sent.
    if (!HasGift()) {
        PopTips::ShowPopTips("道具数量不足！");
        OnClickShowItemDetail();
        return;
    }
    proxy->SendCon(words, proxy->GetGiftData());
    // Turns back to the first page; the card stays open.
    Cancel();
}

void MarryInvitationMediator::OnClickShowItemDetail() {
    const MarryInvitationProxy* proxy = MarryInvitationProxy::Current();
    // Prefers the id of the kept row, then the configured gift id, then 0 if there is no model
    // either.
    Util_ZAD::SHOW_GET_WAY_VIEW(m_itemPo ? m_itemPo->id : (proxy ? proxy->GetGiftData() : 0), 1);
}
