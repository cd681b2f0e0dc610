/*
 * Joins the soul-stone feature to the rest of the program: its model, message decoders, mediators,
 * list cells and the callbacks that the item tips and HUD use. RegisterSoulStoneClasses makes the
 * registrations in one pass over the catalog and the row templates. The seam callbacks are only
 * stored at that point. They run later, and those that need the model look it up at each call, so
 * installing them does not require a model to exist.
 */
#include "features/soulstone/RegisterSoulStoneClasses.h"

#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/soulstone/SoulStoneViews.h"
#include "features/soulstone/affix/ChooseAffixMediator.h"
#include "features/soulstone/attribute/SoulStoneAttributeMediator.h"
#include "features/soulstone/cells/SoulIndivOperationItem.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/cells/SoulStoneHole.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/clear/SoulStoneClearMediator.h"
#include "features/soulstone/decompose/DecomposeResultCell.h"
#include "features/soulstone/decompose/DecomposeSoulStoneCell.h"
#include "features/soulstone/decompose/SoulStoneDecomposeMediator.h"
#include "features/soulstone/making/SoulStoneMakeMediator.h"
#include "features/soulstone/melting/SoulStoneMeltingMediator.h"
#include "features/soulstone/model/SoulStoneMessage.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "features/soulstone/pokedex/SoulStonePokedexMediator.h"
#include "features/soulstone/setup/SoulStoneSetUpMediator.h"
#include "features/soulstone/suits/SuitCommponentBtn.h"
#include "features/soulstone/suits/SuitContent.h"
#include "features/soulstone/suits/SuitSquareBtn.h"
#include "features/soulstone/transfer/SoulStoneTransferMediator.h"
#include "features/soulstone/upgrade/SoulStoneUpgradeMediator.h"
#include "features/soulstone/upstage/SoulStoneUpStageMediator.h"
#include "features/soulstone/window/SoulStoneMediator.h"
#include "host/widgets/Template.h"
#include "hud/entries/EntrysSeams.h"

namespace {

// The item tips and the HUD sit below the soul stones and ask the model.
void InstallSoulStoneSeams() {
    ItemTipSeams& tips = ItemTipSeams::Instance();
    tips.soulStoneIncrease = [](const ItemVO& stone) {
        // The model is looked up on each call instead of being captured, so the callback keeps no
        // pointer that could outlive it. Without a model the factor is 1, which changes nothing it
        // multiplies: 200 stays 200.
        SoulStoneProxy* model = SoulStoneProxy::Current();
        return model ? model->getIncrease(stone) : 1.0f;
    };
    tips.soulStonePower = [](const ItemVO& stone) {
        SoulStoneProxy* model = SoulStoneProxy::Current();
        return model ? model->GetSoulStonePower(&stone, false) : 0;
    };
    tips.soulStoneSuitName = [](std::int32_t affixId) -> std::optional<std::string> {
        // This needs only the static table, so it answers without a model. An unknown affix id
        // gives nullopt, which a caller can tell apart from an empty name.
        const SoulStoneSuitPo* row = StaticDataManager::Instance().GetStaticData<SoulStoneSuitPo>(affixId);
        if (!row) return std::nullopt;
        return row->SuitPartsName();
    };
    EntrysSeams::Instance().soulStoneRedPoint = [] {
        const SoulStoneProxy* model = SoulStoneProxy::Current();
        // A missing model reads as no red point.
        return model && model->haveRedPoint;
    };
}

// The list cells join the screens' row templates by their type names.
template <class Cell>
void RegisterCell() {
    // The cell type must declare kType and be constructible by AddComponent without arguments. The
    // JSON passed to the factory is ignored.
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

}  // namespace

void RegisterSoulStoneClasses(ClassCatalog& catalog) {
    catalog.AddProxy<SoulStoneProxy>();
    catalog.AddDecoders(&Message::SoulStoneMessage::RegisterDecoders);
    catalog.AddMediator<SoulStoneMediator>();
    catalog.AddMediator<SoulStoneSetUpMediator>();
    InstallSoulStoneSeams();
    RegisterCell<SoulStoneItem>();
    RegisterCell<SoulStoneItemCell>();
    RegisterCell<SoulStoneOperationItem>();
    RegisterCell<SoulIndivOperationItem>();
    RegisterCell<SoulStoneHole>();
    RegisterCell<SuitContent>();
    RegisterCell<SuitCommponentBtn>();
    RegisterCell<SuitSquareBtn>();
    RegisterCell<SoulStoneCell>();
    RegisterCell<DecomposeSoulStoneCell>();
    RegisterCell<DecomposeResultCell>();
    catalog.AddMediator<SoulStoneUpgradeMediator>();
    catalog.AddMediator<SoulStoneClearMediator>();
    catalog.AddMediator<SoulStonePokedexMediator>();
    catalog.AddMediator<SoulStoneAttributeMediator>();
    catalog.AddMediator<SoulStoneMeltingMediator>();
    catalog.AddMediator<SoulStoneMakeMediator>();
    catalog.AddMediator<ChooseAffixMediator>();
    // Adds the make, melting and choose-affix screens and the AffixBtn cell, which is not in the
    // list above. It also names five of the cells registered above, so a change in how those are
    // attached has to be made in both places.
    RegisterSoulStoneViews();
    catalog.AddMediator<SoulStoneDecomposeMediator>();
    catalog.AddMediator<SoulStoneTransferMediator>();
    catalog.AddMediator<SoulStoneUpStageMediator>();
}
