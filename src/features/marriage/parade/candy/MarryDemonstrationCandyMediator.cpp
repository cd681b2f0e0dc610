/*
 * Opens, fills and closes the parade's candy window in answer to notifications. Open asks for the
 * screen, and OnLoaded then receives the view, fills it from the proxy's parade record and the
 * static item tables, and binds the buttons once per view. The buttons either send a candy request
 * through the proxy or go to Close, which the end of the parade also reaches. Callbacks hold self_
 * weakly and so do not keep the mediator alive.
 */
#include "features/marriage/parade/candy/MarryDemonstrationCandyMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "features/shops/CommerceShopPo.h"
#include "host/mvc/Facade.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
// Rows of the shop table that are read only for the currency icon; the cost numbers come from the
// parade record instead.
constexpr std::int32_t kDemonstrationNormalCandyRow = 50;
constexpr std::int32_t kDemonstrationAdvancedCandyRow = 51;

// Leaves the image as it is when the image, the item or the item's icon is absent, so callers may
// pass a failed table lookup straight in.
void ShowIcon(host::Image* image, const NewItemPo* item) {
    if (!image || !item) return;
    if (const std::optional<host::Sprite> icon = item->GetItemIcon()) image->sprite = *icon;
}

// The currency of a shop row's price, shown by that currency's item icon.
void ShowCurrency(host::Image* image, std::int32_t shopRow) {
    StaticDataManager& tables = StaticDataManager::Instance();
    // Two lookups in a row: the shop row gives resourceType, which is itself the id of an item row
    // whose icon stands for the currency.
    const CommerceShopPo* shop = tables.GetStaticData<CommerceShopPo>(shopRow);
    if (shop) ShowIcon(image, tables.GetStaticData<NewItemPo>(shop->resourceType));
}

}  // namespace

MarryDemonstrationCandyMediator::MarryDemonstrationCandyMediator()
    : TableMediator(NAME), self_(std::make_shared<MarryDemonstrationCandyMediator*>(this)) {
    UIViewLoader::RegisterView<MarryDemonstrationCandyView>(MarryDemonstrationCandyView::kAssetName,
                                                            {MarryDemonstrationCandyView::kAssetName});
    // Tries to cache the proxy early; a null result does no harm because later calls look again.
    Model();
}

// Returns the cached proxy, looking it up while the cache is still null. The result can be null,
// so callers test it.
MarryWeddingProxy* MarryDemonstrationCandyMediator::Model() {
    if (!marryWeddingProxy)
        if (host::Facade* facade = host::Facade::Current())
            marryWeddingProxy = facade->RetrieveProxy<MarryWeddingProxy>(MarryWeddingProxy::NAME);
    return marryWeddingProxy;
}

// Empties the shared cell before the members go, so a callback that still holds the cell finds
// null and not a destroyed mediator.
MarryDemonstrationCandyMediator::~MarryDemonstrationCandyMediator() { *self_ = nullptr; }

host::InterestTable<MarryDemonstrationCandyMediator> MarryDemonstrationCandyMediator::Interests() {
    using M = MarryDemonstrationCandyMediator;
    return {
        {N::MARRY_DEMONSTRATION_CANDY_VIEW_SHOW, &M::Open},
        {N::MARRY_DEMONSTRATION_END, &M::Close},
    };
}

void MarryDemonstrationCandyMediator::Open() {
    OpenScreenFor<MarryDemonstrationCandyView>(self_, MarryDemonstrationCandyView::kPath,
                                               {CanvasLayerOption::Game, false, true, false},
                                               &MarryDemonstrationCandyMediator::OnLoaded);
}

void MarryDemonstrationCandyMediator::OnLoaded(MarryDemonstrationCandyView& loaded) {
    // Must be read before view_ is overwritten; afterwards the comparison would be true for every
    // load and no button would ever be bound.
    const bool bound = view_.Get() == &loaded;
    view_ = host::Handle<MarryDemonstrationCandyView>(&loaded);
    loaded.DeclareWidgets();
    // Runs on each load, ahead of the early return, so a window that is shown again picks up the
    // current candies and costs.
    Fill(loaded);
    if (bound) return;
    const std::weak_ptr<MarryDemonstrationCandyMediator*> self = self_;
    BindClick(loaded.btnUseNormalCandy, self, [](MarryDemonstrationCandyMediator& m) {
        // The argument picks the candy: 1 from the normal button, 2 from the advanced one. The
        // proxy is fetched at click time and may be null.
        if (MarryWeddingProxy* model = m.Model()) model->requestUseCandy(1);
    });
    BindClick(loaded.btnUseAdvancedCandy, self, [](MarryDemonstrationCandyMediator& m) {
        if (MarryWeddingProxy* model = m.Model()) model->requestUseCandy(2);
    });
    BindClick(loaded.btnClose, self, [](MarryDemonstrationCandyMediator& m) { m.Close(); });
    BindClick(loaded.btnMask, self, [](MarryDemonstrationCandyMediator& m) { m.Close(); });
}

// Each widget and table row is tested on its own, so one missing item leaves its icon and name
// untouched while the costs are still written.
void MarryDemonstrationCandyMediator::Fill(MarryDemonstrationCandyView& v) {
    const MarryWeddingProxy* model = Model();
    const MarryDemonstrationVO* parade = model ? model->marryDemonstrationInfor().get() : nullptr;
    // A query answer carries no candy: the window stays as its template drew it.
    if (!parade || parade->normalCandy == 0 || parade->advancedCandy == 0) return;
    StaticDataManager& tables = StaticDataManager::Instance();
    const NewItemPo* normal = tables.GetStaticData<NewItemPo>(parade->normalCandy);
    const NewItemPo* advanced = tables.GetStaticData<NewItemPo>(parade->advancedCandy);
    ShowIcon(v.candy1Icon, normal);
    ShowIcon(v.candy2Icon, advanced);
    ShowCurrency(v.candy1CostType, kDemonstrationNormalCandyRow);
    ShowCurrency(v.candy2CostType, kDemonstrationAdvancedCandyRow);
    if (v.txtCandy1 && normal) v.txtCandy1->text = normal->name;
    if (v.txtCandy2 && advanced) v.txtCandy2->text = advanced->name;
    if (v.txtCandy1Cost) v.txtCandy1Cost->text = std::to_string(parade->normalCandyCost);
    if (v.txtCandy2Cost) v.txtCandy2Cost->text = std::to_string(parade->advancedCandyCost);
}

void MarryDemonstrationCandyMediator::Close() {
    // With no live view there is nothing to hide, so the end of a parade is harmless when the
    // window was never opened. Clearing view_ makes the next load bind its buttons again.
    if (view_) UIManager::HideUI(MarryDemonstrationCandyView::kAssetName, true, true);
    view_ = nullptr;
}
