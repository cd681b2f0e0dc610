#include "features/temperament/RegisterTemperamentClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/guides/finish/GrowthTaskFinishMediator.h"
#include "features/temperament/guides/growup/GrowUpMediator.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/stronger/screen/GrowStrongerMediator.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/StrongMediator.h"
#include "features/temperament/xingge/XingGeMessage.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/buff/XingGeBuffMediator.h"
#include "features/temperament/xingge/change/XingGeChangeMediator.h"
#include "features/temperament/xingge/screen/XingGeMediator.h"
#include "features/temperament/xingge/tips/XingGeValueChangeMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Temperament, divination and growth guides.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"DivinationProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"PersonLuckMediator", kNone},
    {"DivinationMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterTemperamentClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    catalog.AddProxy<GrowUpProxy>();
    GrowUpProxy::InstallForRole();
    // The growth guides: the grow-stronger ratings, the growth tasks and their finish popup.
    catalog.AddProxy<GrowStrongerProxy>();
    catalog.AddProxy<ChengZhangProxy>();
    catalog.AddDecoders(&Message::ChengZhangMessage::RegisterDecoders);
    // The temperament: trait values, the verdict and the buffs, their screens and change tips.
    catalog.AddProxy<XingGeProxy>();
    catalog.AddDecoders(&Message::XingGeMessage::RegisterDecoders);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<GrowUpMediator>();
    catalog.AddMediator<GrowthTaskFinishMediator>();
    catalog.AddMediator<StrongMediator>();
    catalog.AddMediator<GrowStrongerMediator>();
    catalog.AddMediator<XingGeMediator>();
    catalog.AddMediator<XingGeChangeMediator>();
    catalog.AddMediator<XingGeBuffMediator>();
    catalog.AddMediator<XingGeValueChangeMediator>();
}
