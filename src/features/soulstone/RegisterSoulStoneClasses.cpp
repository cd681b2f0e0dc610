#include "features/soulstone/RegisterSoulStoneClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kModel = PlaceholderRow::Model::Registers;

// Soul stones.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"SoulStoneProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"SoulStoneMediator", kModel, {"SoulStoneProxy", "RoleInfoProxy"}},
    {"SoulStoneSetUpMediator", kModel, {"RoleInfoProxy", "SoulStoneProxy", "ItemProxy"}},
    {"SoulStoneUpgradeMediator", kModel, {"ResourcePointProxy", "SoulStoneProxy", "ItemProxy"}},
    {"SoulStoneClearMediator", kModel, {"ResourcePointProxy", "ItemProxy", "SoulStoneProxy"}},
    {"SoulStoneMeltingMediator", kModel, {"ResourcePointProxy", "ItemProxy", "SoulStoneProxy"}},
    {"SoulStoneMakeMediator", kModel, {"SoulStoneProxy", "ItemProxy"}},
    {"SoulStonePokedexMediator", kModel, {"SoulStoneProxy"}},
    {"SoulStoneUpStageMediator", kModel, {"ItemProxy", "SoulStoneProxy"}},
    {"SoulStoneTransferMediator", kModel, {"ItemProxy", "SoulStoneProxy"}},
    {"SoulStoneDecomposeMediator", kModel, {"ItemProxy", "SoulStoneProxy"}},
    {"SoulStoneAttributeMediator", kModel, {"ItemProxy", "SoulStoneProxy"}},
    {"ChooseAffixMediator", kModel, {"ItemProxy", "SoulStoneProxy"}},
};

// clang-format on

}  // namespace

void RegisterSoulStoneClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
