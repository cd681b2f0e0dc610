#include "features/temperament/RegisterTemperamentClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Temperament, divination and growth guides: not built yet, so every class stands as a placeholder (see
// Placeholders.h). Row: class, data model or not, proxies its constructor looks up, registration name if not
// the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GrowStrongerProxy", kNone},
    {"GrowUpProxy", kModel},
    {"ChengZhangProxy", kModel},
    {"DivinationProxy", kModel},
    {"XingGeProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"GrowStrongerMediator", kNone},
    {"PersonLuckMediator", kNone, {"ItemProxy", "NewTaskProxy"}},
    {"GrowUpMediator", kNone, {"GrowUpProxy"}},
    {"StrongMediator", kNone, {"RoleInfoProxy", "ChengZhangProxy"}},
    {"GrowthTaskFinishMediator", kNone},
    {"DivinationMediator", kModel, {"DivinationProxy", "RoleInfoProxy"}},
    {"XingGeMediator", kModel},
    {"XingGeChangeMediator", kModel},
    {"XingGeBuffMediator", kModel},
    {"XingGeValueChangeMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterTemperamentClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
