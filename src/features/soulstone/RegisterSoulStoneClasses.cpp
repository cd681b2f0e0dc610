#include "features/soulstone/RegisterSoulStoneClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kModel = PlaceholderRow::Model::Registers;

// Soul stones.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"SoulStoneProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"SoulStoneMediator", kModel},
    {"SoulStoneSetUpMediator", kModel},
    {"SoulStoneUpgradeMediator", kModel},
    {"SoulStoneClearMediator", kModel},
    {"SoulStoneMeltingMediator", kModel},
    {"SoulStoneMakeMediator", kModel},
    {"SoulStonePokedexMediator", kModel},
    {"SoulStoneUpStageMediator", kModel},
    {"SoulStoneTransferMediator", kModel},
    {"SoulStoneDecomposeMediator", kModel},
    {"SoulStoneAttributeMediator", kModel},
    {"ChooseAffixMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterSoulStoneClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
