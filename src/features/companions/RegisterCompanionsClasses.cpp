#include "features/companions/RegisterCompanionsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/companions/KnigthIslandCommand.h"
#include "features/companions/model/TovanMessage.h"
#include "features/companions/model/TovanProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Companions.
// The companion model and its messages are built; the other classes but the knight-island command
// (which has nothing of its own to build) stand as placeholders (core/facade/Placeholders.h), one row each
// with the class, whether it is a data model and, when it differs from the class, its registration name. The
// proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"TovanRecruitProxy", kNone},
    {"TovanDaoProxy", kModel},
    {"KnightIslandProxy", kNone},
    {"TovanDaoPracticeProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"TovanZJMediator", kNone},
    {"RecCollectionMediator", kNone},
    {"TovanDaoEntranceMediator", kNone},
    {"TovanDaoResultMediator", kNone},
    {"TovanGainMediator", kNone},
    {"TovanChangeNameMediator", kNone},
    {"TovanXiangXiInfoMediator", kNone},
    {"TovanEmbattleMediator", kNone},
    {"TovanSkillTipsMediator", kNone},
    {"RecMediator", kNone},
    {"KnightIslandMediator", kNone},
    {"Panel_Serach_KnightIslandMediator", kNone},
    {"Panel_Detail_KnightIslandMediator", kNone},
    {"Panel_CanWu_Mediator", kNone},
    {"TovanDaoPracticeMediator", kModel},
    {"TovanShareMediator", kNone},
    {"TovanViewMediator", kModel},
    {"TovanShowViewMediator", kModel},
    {"TovanCultureViewMediator", kModel},
    {"TovanInfoViewMediator", kModel},
    {"TovanDevourViewMediator", kModel},
    {"TovanPotentialViewMediator", kModel},
    {"TovanAlbumViewMediator", kModel},
    {"TovanRecruitViewMediator", kModel},
    {"TovanRebirthViewMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterCompanionsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddProxy<TovanProxy>();
    catalog.AddDecoders(&Message::TovanMessage::RegisterDecoders);
    catalog.AddCommand<KnigthIslandCommand>();
}
