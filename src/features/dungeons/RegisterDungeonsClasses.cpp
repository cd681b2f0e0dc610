#include "features/dungeons/RegisterDungeonsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Dungeons.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"FightBossProxy", kModel},
    {"MainDungeonProxy", kModel},
    {"SchoolChallengeProxy", kModel},
    {"DreamlandProxy", kModel},
    {"GoldCopyProxy", kModel},
    {"ShenYinMiJingProxy", kModel},
    {"EndlessCorridorProxy", kModel},
    {"DragonProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"FightBossMainMediator", kNone},
    {"FightBossInfoMediator", kNone},
    {"GuildPmRecordMediator", kNone},
    {"MainDungeonMediator", kNone, {"MainDungeonProxy"}},
    {"MainDungeonPanelEnterMediator", kNone},
    {"MainDungeonPanelLoseAccountMediator", kNone},
    {"WitnessABattleEntranceViewMediator", kNone, {"TeamProxy"}},
    {"MainDungeonPanelWinAccountMediator", kNone},
    {"MainDungeonPanelTimeEndAccountMediator", kNone},
    {"MainDungeonPanelExitMediator", kNone},
    {"MainDungeonPanelWipeOutTimeMediator", kNone},
    {"MainDungeonPanelInfoMediator", kNone},
    {"MainDungeonPanelInfoBattlePanelMediator", kNone},
    {"MainDungeonPanelEnterReadyMediator", kNone},
    {"MainDungeonWuZhengQinAccountMediator", kNone, {"MainDungeonProxy"}},
    {"DreamlandEndMediator", kNone},
    {"MainDungeonTianGangDiShaExitButtonMediator", kNone, {"MainDungeonProxy"}},
    {"SchoolChallengeMediator", kNone, {"SchoolChallengeProxy"}},
    {"GoldCopyMediator", kNone, {"GoldCopyProxy"}},
    {"DreamlandMediator", kNone, {"DreamlandProxy", "RoleInfoProxy"}},
    {"ShenYinMiJingEndMediator", kNone},
    {"EnemyCountMediator", kNone},
    {"EndlessCorridorMeditor", kNone, {"EndlessCorridorProxy"}},
    {"SelectBlessMediator", kNone, {"EndlessCorridorProxy"}},
    {"TimeCounterMediator", kNone},
    {"EndlessCorridorWinMediator", kNone},
    {"DragonViewMediator", kNone},
    {"DragonInfoViewMediator", kNone, {"RoleInfoProxy", "DragonProxy", "TeamProxy"}},
    {"DragonResultViewMediator", kNone, {"TeamProxy", "DragonProxy", "RoleInfoProxy"}},
    {"MainDungeonMarryEndMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "MainDungeonCommand",
};

// clang-format on

}  // namespace

void RegisterDungeonsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
