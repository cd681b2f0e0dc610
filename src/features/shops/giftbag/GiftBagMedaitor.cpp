/*
 * Carries the gift-bag page from opening to redraw. Opening clears the model's card list and
 * requests the offers; the answer comes back as a notification, and OnUiDate reads that list to
 * choose its path: empty means lay out the whole page, filled means redraw just the cards of the
 * last purchase. Row objects are pooled in perfabList, while model.list holds the cards in poList
 * order. Entries pairs each table row with its fields of the offer text by position, so the three
 * sequences share one index.
 */
#include "features/shops/giftbag/GiftBagMedaitor.h"

#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/shops/giftbag/GiftBagView.h"
#include "features/shops/giftbag/GiftView.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "features/shops/giftbag/ShoppingView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// An empty or non-numeric entry gives nullopt, which compares unequal to every row id, so Entries
// passes over it.
std::optional<std::int32_t> IdOf(const std::vector<std::string>& entry) {
    if (entry.empty()) return std::nullopt;
    return StringUtil::TryParseInt(entry[0]);
}

}  // namespace

GiftBagMedaitor::GiftBagMedaitor() : TableMediator(NAME) {
    UIViewLoader::RegisterView<ShoppingView>(ShoppingView::kAssetName, {ShoppingView::kAssetName});
    UIViewLoader::RegisterView<GiftBagView>(GiftBagView::kAssetName, {GiftBagView::kAssetName});
    host::Template::RegisterComponent(GiftView::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<GiftView>();
    });
}

host::InterestTable<GiftBagMedaitor> GiftBagMedaitor::Interests() {
    using M = GiftBagMedaitor;
    return {
        {N::SHOPPINGVIEW_OPEN, &M::OnOpen},
        {N::SHOPPING_UI_DATE, &M::OnUiDate},
        {N::SHOPPING_BUY, &M::OnBuy},
        {N::SHOPPING_BUY_RESULT, &M::OnBuyResult},
    };
}

void GiftBagMedaitor::OnOpen(const host::Notification& notification) {
    host::GameObject* const* root = notification.BodyAs<host::GameObject*>();
    // The page is looked up only while the handle holds no live one, so reopening the same page
    // keeps it.
    if (!myPanel && root && *root) myPanel = (*root)->GetComponent<ShoppingView>();
    ShoppingProxy* model = ShoppingProxy::Current();
    if (!model) return;
    // The emptied list is what makes OnUiDate build the page when the answer arrives, instead of
    // refreshing one bag.
    model->list.clear();
    model->RequestUIDate();
}

// Returns exactly one element per poList row, in the same order. A row without a matching entry
// gets an empty vector, keeping the indexes aligned; GiftView reads its absent fields as 0.
std::vector<std::vector<std::string>> GiftBagMedaitor::Entries(const ShoppingProxy& model) {
    std::vector<std::vector<std::string>> entries;
    const std::vector<std::string> offered =
        model.GiftBagStr ? StringUtil::Split(*model.GiftBagStr, ',') : std::vector<std::string>{};
    for (const LimitShopPo& row : model.poList) {
        std::vector<std::string> found;
        for (const std::string& text : offered) {
            std::vector<std::string> entry = StringUtil::Split(text, '|');
            if (IdOf(entry) == row.id) {
                found = std::move(entry);
                break;
            }
        }
        entries.push_back(std::move(found));
    }
    return entries;
}

void GiftBagMedaitor::OnUiDate() {
    ShoppingProxy* model = ShoppingProxy::Current();
    if (!model) return;
    // Cards already stand, so this offer updates the bag last requested and tells the popup its
    // id; the layout stays as it is.
    if (!model->list.empty()) {
        RefreshBought(*model);
        NotifyFacade(N::SHOPPINGTIPS_UPDATE, std::vector<std::int32_t>{model->curBuyId});
        return;
    }
    if (!model->GiftBagStr) return;
    Build(*model);
}

void GiftBagMedaitor::Build(ShoppingProxy& model) {
    ShoppingView* page = myPanel.Get();
    if (!page) return;
    page->DeclareWidgets();
    model.list.clear();
    // Rows whose objects are gone leave the pool first, since the loop below dereferences what
    // remains. Walking backwards keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = perfabList.size(); i-- > 0;)
        if (!perfabList[i]) perfabList.erase(perfabList.begin() + static_cast<std::ptrdiff_t>(i));
    const std::vector<std::vector<std::string>> entries = Entries(model);
    // Rounds up: 5 offers give (5 + 3) / 4 = 2 rows, and no offers give 0.
    const std::size_t rows = (model.poList.size() + kCardsPerRow - 1) / kCardsPerRow;
    host::GameObject& grid = page->Grid->GetGameObject();
    for (std::size_t r = 0; r < rows; ++r) {
        GiftBagView* row = nullptr;
        if (r < perfabList.size()) {
            perfabList[r]->SetActive(true);
            row = perfabList[r]->GetComponent<GiftBagView>();
        } else {
            row = UIViewLoader::LoadUIView<GiftBagView>(GiftBagView::kPath, &grid);
            if (!row) continue;
            perfabList.emplace_back(&row->GetGameObject());
            row->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
            row->GetGameObject().SetActive(true);
        }
        if (!row) continue;
        row->BindParts();
        const std::size_t first = r * kCardsPerRow;
        // The last row may be partly filled: with 5 offers, row 1 starts at offer 4 and k is
        // min(4, 1) = 1, so its other three slots are hidden.
        const std::size_t k = std::min(kCardsPerRow, model.poList.size() - first);
        for (std::size_t j = 0; j < row->listGift.size(); ++j) {
            GiftView* card = row->listGift[j];
            card->GetGameObject().SetActive(j < k);
            if (j >= k) continue;
            card->Fill(model.poList[first + j], entries[first + j]);
            model.list.emplace_back(&card->GetGameObject());
        }
    }
    // Rows left over from a longer earlier build are hidden and stay in the pool for reuse.
    for (std::size_t r = rows; r < perfabList.size(); ++r) perfabList[r]->SetActive(false);
    host::UserLines::Say("gift bags: " + std::to_string(model.poList.size()) + " offers in " +
                         std::to_string(rows) + " rows");
}

void GiftBagMedaitor::RefreshBought(ShoppingProxy& model) {
    const std::vector<std::vector<std::string>> entries = Entries(model);
    // Row i and card i belong together; stopping at the shorter list keeps both lookups in range.
    for (std::size_t i = 0; i < model.poList.size() && i < model.list.size(); ++i) {
        if (model.poList[i].id != model.curBuyId) continue;
        // A card of a page the hub has since closed is gone: there is nothing left to draw.
        host::GameObject* object = model.list[i].Get();
        GiftView* card = object ? object->GetComponent<GiftView>() : nullptr;
        if (card) card->Fill(model.poList[i], entries[i]);
    }
}

void GiftBagMedaitor::OnBuy(std::int32_t id) {
    if (ShoppingProxy* model = ShoppingProxy::Current()) model->RequestShopBuy(id);
}

void GiftBagMedaitor::OnBuyResult(std::int32_t result) {
    ShoppingProxy* model = ShoppingProxy::Current();
    // Any result other than 0 leaves the cards untouched. The redraw reads the offer text
    // currently stored in the model.
    if (result == 0 && model) RefreshBought(*model);
}
