#include "features/temperament/RegisterTemperamentClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/divination/DivinationMessage.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/divination/screen/DivinationMediator.h"
#include "features/temperament/fortune/PersonLuckMediator.h"
#include "features/temperament/guides/finish/GrowthTaskFinishMediator.h"
#include "features/temperament/guides/growup/GrowUpMediator.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/stronger/screen/GrowStrongerMediator.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/StrongMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Temperament, divination and growth guides.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"XingGeProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"XingGeMediator", kModel},
    {"XingGeChangeMediator", kModel},
    {"XingGeBuffMediator", kModel},
    {"XingGeValueChangeMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterTemperamentClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    // The daily divination: its record, messages and requests.
    catalog.AddProxy<DivinationProxy>();
    catalog.AddDecoders(&Message::DivinationMessage::RegisterDecoders);
    catalog.AddProxy<GrowUpProxy>();
    GrowUpProxy::InstallForRole();
    // The growth guides: the grow-stronger ratings, the growth tasks and their finish popup.
    catalog.AddProxy<GrowStrongerProxy>();
    catalog.AddProxy<ChengZhangProxy>();
    catalog.AddDecoders(&Message::ChengZhangMessage::RegisterDecoders);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<DivinationMediator>();
    catalog.AddMediator<PersonLuckMediator>();
    catalog.AddMediator<GrowUpMediator>();
    catalog.AddMediator<GrowthTaskFinishMediator>();
    catalog.AddMediator<StrongMediator>();
    catalog.AddMediator<GrowStrongerMediator>();
}
