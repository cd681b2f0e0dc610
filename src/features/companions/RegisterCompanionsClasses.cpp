#include "features/companions/RegisterCompanionsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/companions/KnigthIslandCommand.h"
#include "features/companions/TovanProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Companions.
// Not built yet: its classes but the knight-island command (which has nothing of its own to build)
// stand as placeholders (core/facade/Placeholders.h), one row each with the class, whether it is a data
// model, the proxies its constructor looks up and, when it differs from the class, its registration name.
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
    {"TovanDaoEntranceMediator", kNone, {"SkillProxy", "RoleInfoProxy", "TovanDaoProxy", "NewTaskProxy"}},
    {"TovanDaoResultMediator", kNone, {"SkillProxy", "RoleInfoProxy", "TovanDaoProxy", "NewTaskProxy"}},
    {"TovanGainMediator", kNone},
    {"TovanChangeNameMediator", kNone},
    {"TovanXiangXiInfoMediator", kNone},
    {"TovanEmbattleMediator", kNone, {"TovanProxy"}},
    {"TovanSkillTipsMediator", kNone},
    {"RecMediator", kNone},
    {"KnightIslandMediator", kNone},
    {"Panel_Serach_KnightIslandMediator", kNone},
    {"Panel_Detail_KnightIslandMediator", kNone},
    {"Panel_CanWu_Mediator", kNone},
    {"TovanDaoPracticeMediator", kModel, {"TovanDaoPracticeProxy", "ItemProxy"}},
    {"TovanShareMediator", kNone, {"RoleInfoProxy"}},
    {"TovanViewMediator", kModel, {"TovanProxy"}},
    {"TovanShowViewMediator", kModel, {"TovanProxy", "RoleInfoProxy"}},
    {"TovanCultureViewMediator", kModel, {"TovanProxy"}},
    {"TovanInfoViewMediator", kModel, {"TovanProxy"}},
    {"TovanDevourViewMediator", kModel, {"TovanProxy"}},
    {"TovanPotentialViewMediator", kModel, {"TovanProxy"}},
    {"TovanAlbumViewMediator", kModel, {"TovanProxy"}},
    {"TovanRecruitViewMediator", kModel, {"TovanProxy"}},
    {"TovanRebirthViewMediator", kModel, {"TovanProxy"}},
};

// clang-format on

}  // namespace

void RegisterCompanionsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddProxy<TovanProxy>(ClassCatalog::Status::Placeholder);
    catalog.AddCommand<KnigthIslandCommand>();
}
