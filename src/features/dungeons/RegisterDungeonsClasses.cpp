#include "features/dungeons/RegisterDungeonsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/EndlessMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "world/SceneSources.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Dungeons.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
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
    {"MainDungeonMediator", kNone},
    {"MainDungeonPanelEnterMediator", kNone},
    {"MainDungeonPanelLoseAccountMediator", kNone},
    {"WitnessABattleEntranceViewMediator", kNone},
    {"MainDungeonPanelWinAccountMediator", kNone},
    {"MainDungeonPanelTimeEndAccountMediator", kNone},
    {"MainDungeonPanelExitMediator", kNone},
    {"MainDungeonPanelWipeOutTimeMediator", kNone},
    {"MainDungeonPanelInfoMediator", kNone},
    {"MainDungeonPanelInfoBattlePanelMediator", kNone},
    {"MainDungeonPanelEnterReadyMediator", kNone},
    {"MainDungeonWuZhengQinAccountMediator", kNone},
    {"DreamlandEndMediator", kNone},
    {"MainDungeonTianGangDiShaExitButtonMediator", kNone},
    {"SchoolChallengeMediator", kNone},
    {"GoldCopyMediator", kNone},
    {"DreamlandMediator", kNone},
    {"ShenYinMiJingEndMediator", kNone},
    {"EnemyCountMediator", kNone},
    {"EndlessCorridorMeditor", kNone},
    {"SelectBlessMediator", kNone},
    {"TimeCounterMediator", kNone},
    {"EndlessCorridorWinMediator", kNone},
    {"DragonViewMediator", kNone},
    {"DragonInfoViewMediator", kNone},
    {"DragonResultViewMediator", kNone},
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
    catalog.AddDecoders(&Message::DungeonMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::EndlessMessage::RegisterDecoders);
    SceneSources& scene = SceneSources::Instance();
    scene.currentDungeonId = &MainDungeonProxy::GetDungeonID;
    scene.dungeonState = &MainDungeonProxy::GetDungeonState;
}
