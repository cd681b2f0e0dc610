#include "features/temperament/RegisterTemperamentClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/temperament/GrowUpProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Temperament, divination and growth guides.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GrowStrongerProxy", kNone},
    {"ChengZhangProxy", kModel},
    {"DivinationProxy", kModel},
    {"XingGeProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"GrowStrongerMediator", kNone},
    {"PersonLuckMediator", kNone},
    {"GrowUpMediator", kNone},
    {"StrongMediator", kNone},
    {"GrowthTaskFinishMediator", kNone},
    {"DivinationMediator", kModel},
    {"XingGeMediator", kModel},
    {"XingGeChangeMediator", kModel},
    {"XingGeBuffMediator", kModel},
    {"XingGeValueChangeMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterTemperamentClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    // Only what the role model asks of it.
    catalog.AddProxy<GrowUpProxy>(ClassCatalog::Status::Partial);
    GrowUpProxy::InstallForRole();
    AddPlaceholderMediators(catalog, kMediators);
}
