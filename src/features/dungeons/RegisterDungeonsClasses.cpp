#include "features/dungeons/RegisterDungeonsClasses.h"

#include "assets/StartupSeams.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/EndlessMessage.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/RegisterBossChallengeClasses.h"
#include "features/dungeons/panels/MainDungeonPanelEnterMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterReadyMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoMediator.h"
#include "features/dungeons/panels/DungeonResultViews.h"
#include "features/dungeons/panels/MainDungeonPanelExitMediator.h"
#include "features/dungeons/panels/MainDungeonPanelLoseAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWinAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeMediator.h"
#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonMediator.h"
#include "role/RoleNeighbours.h"
#include "world/SceneSources.h"
#include "world/SpawnSources.h"
#include "world/headbar/HeadBarSources.h"
#include "world/scene/SceneController.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Dungeons.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"DreamlandProxy", kModel},
    {"GoldCopyProxy", kModel},
    {"ShenYinMiJingProxy", kModel},
    {"EndlessCorridorProxy", kModel},
    {"DragonProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"WitnessABattleEntranceViewMediator", kNone},
    {"MainDungeonPanelTimeEndAccountMediator", kNone},
    {"MainDungeonWuZhengQinAccountMediator", kNone},
    {"DreamlandEndMediator", kNone},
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

// clang-format on

// The world, the role and start-up read the dungeon model through their own seams.
void FillDungeonSeams() {
    SceneSources& scene = SceneSources::Instance();
    scene.dungeonState = [] {
        const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->GetDungeonState() : 0;
    };
    scene.currentDungeonId = [] {
        const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->GetDungeonID() : 0;
    };
    SpawnSources::Instance().setWitnessABattle = [](bool watching) {
        MainDungeonProxy::isWitnessABattle = watching;
    };
    HeadBarSources::Instance().isInDungeon = [] { return SceneController::isInDungeon; };
    RoleNeighbours::Instance().isInNewBieDungeon = &MainDungeonProxy::InNewBieDungeonNow;
    StartupSeams::Instance().isInNewBieDungeon = &MainDungeonProxy::InNewBieDungeonNow;
}

}  // namespace

void RegisterDungeonsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<MainDungeonProxy>();
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<MainDungeonPanelEnterMediator>();
    catalog.AddMediator<MainDungeonPanelEnterReadyMediator>();
    catalog.AddMediator<MainDungeonPanelInfoMediator>();
    catalog.AddMediator<MainDungeonPanelInfoBattlePanelMediator>();
    catalog.AddMediator<MainDungeonMediator>();
    catalog.AddMediator<MainDungeonPanelLoseAccountMediator>();
    catalog.AddMediator<MainDungeonPanelWinAccountMediator>();
    catalog.AddMediator<MainDungeonPanelExitMediator>();
    catalog.AddMediator<MainDungeonPanelWipeOutTimeMediator>();
    catalog.AddMediator<MainDungeonTianGangDiShaExitButtonMediator>();
    RegisterDungeonResultViews();
    catalog.AddCommand<MainDungeonCommand>();
    catalog.AddDecoders(&Message::DungeonMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::EndlessMessage::RegisterDecoders);
    FillDungeonSeams();
    RegisterBossChallengeClasses(catalog);
}
