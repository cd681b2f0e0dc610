/*
 * Registers three screens with the view loader and six list cells with the row templates, each
 * under a name its own class declares.
 */
#include "features/soulstone/SoulStoneViews.h"

#include <nlohmann/json.hpp>

#include "features/soulstone/affix/AffixBtn.h"
#include "features/soulstone/affix/ChooseAffixView.h"
#include "features/soulstone/cells/SoulStoneHole.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/making/SoulStoneMakeView.h"
#include "features/soulstone/melting/SoulStoneMeltingView.h"
#include "features/soulstone/suits/SuitSquareBtn.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"

namespace {

// C must declare kType, the name a template uses to ask for this component. The JSON argument is
// not read.
template <class C>
void Cell() {
    host::Template::RegisterComponent(
        C::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<C>(); });
}

// The asset name serves twice: as the name the view is registered under and as the sole entry of
// its name list.
template <class V>
void Screen() {
    UIViewLoader::RegisterView<V>(V::kAssetName, {V::kAssetName});
}

}  // namespace

void RegisterSoulStoneViews() {
    Screen<SoulStoneMakeView>();
    Screen<SoulStoneMeltingView>();
    Screen<ChooseAffixView>();
    Cell<SoulStoneItem>();
    Cell<SoulStoneItemCell>();
    Cell<SoulStoneOperationItem>();
    Cell<SoulStoneHole>();
    Cell<SuitSquareBtn>();
    Cell<AffixBtn>();
}
