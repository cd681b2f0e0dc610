/*
 * Enters the proxies, mediators, command and message decoders of the dungeon features in the class
 * catalog, then connects the dungeon model to the seams that other parts of the program query. The
 * catalog gets types and function addresses, not objects. The seam hooks look the proxy up when
 * they are called, not when they are set, so they need no live proxy at registration and follow
 * whichever one is current later.
 */
#include "features/dungeons/RegisterDungeonsClasses.h"

#include "assets/StartupSeams.h"
#include "core/facade/ClassCatalog.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/GradeItemView.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/RegisterBossChallengeClasses.h"
#include "features/dungeons/corridor/EndlessCorridorMeditor.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/EndlessCorridorWinMediator.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "features/dungeons/corridor/SelectBlessMediator.h"
#include "features/dungeons/dragongate/DragonInfoViewMediator.h"
#include "features/dungeons/dragongate/DragonMessage.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/dragongate/DragonResultViewMediator.h"
#include "features/dungeons/dragongate/DragonViewMediator.h"
#include "features/dungeons/dreamland/DreamlandEndMediator.h"
#include "features/dungeons/dreamland/DreamlandMediator.h"
#include "features/dungeons/dreamland/DreamlandMessage.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/goldcopy/GoldCopyMediator.h"
#include "features/dungeons/goldcopy/GoldCopyMessage.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"
#include "features/dungeons/panels/DungeonResultViews.h"
#include "features/dungeons/panels/MainDungeonMarryEndMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterReadyMediator.h"
#include "features/dungeons/panels/MainDungeonPanelExitMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoMediator.h"
#include "features/dungeons/panels/MainDungeonPanelLoseAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelTimeEndAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWinAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeMediator.h"
#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonMediator.h"
#include "features/dungeons/panels/MainDungeonWuZhengQinAccountMediator.h"
#include "features/dungeons/panels/TimeCounterMediator.h"
#include "features/dungeons/panels/WitnessABattleEntranceViewMediator.h"
#include "features/dungeons/secretland/EnemyCountMediator.h"
#include "features/dungeons/secretland/ShenYinMiJingEndMediator.h"
#include "features/dungeons/secretland/ShenYinMiJingMessage.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"
#include "role/RoleSeams.h"
#include "world/SceneSeams.h"
#include "world/SpawnSeams.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/scene/SceneController.h"

namespace {

// The world, the role and start-up read the dungeon model through their own seams.
void FillDungeonSeams() {
    // Each hook is assigned, not appended, so filling the seams a second time replaces the hooks
    // with equal ones.
    SceneSeams& scene = SceneSeams::Instance();
    // Without a proxy the answer is 0, which is also the state of a newly made proxy, so a caller
    // cannot tell the two apart.
    scene.dungeonState = [] {
        const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->GetDungeonState() : 0;
    };
    // Zero stands for "no dungeon" here: it is the answer without a proxy, before an id is set and
    // after Reset.
    scene.currentDungeonId = [] {
        const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
        return dungeons ? dungeons->GetDungeonID() : 0;
    };
    // The flag is a static member, so this hook needs no proxy and no null test, and the value is
    // untouched by Reset or by a change of proxy.
    SpawnSeams::Instance().setWitnessABattle = [](bool watching) {
        MainDungeonProxy::isWitnessABattle = watching;
    };
    // Asks the scene controller's flag, not the proxy's dungeon id, so this answer and
    // currentDungeonId come from separate sources. The flag is read at each call; copying it here
    // would freeze its value at registration.
    HeadBarSeams::Instance().isInDungeon = [] { return SceneController::isInDungeon; };
    // The static function can be stored by its address without an object. It finds the current
    // proxy itself and answers false when there is none, so role and start-up code can ask early.
    RoleSeams::Instance().isInNewBieDungeon = &MainDungeonProxy::InNewBieDungeonNow;
    StartupSeams::Instance().isInNewBieDungeon = &MainDungeonProxy::InNewBieDungeonNow;
}

}  // namespace

void RegisterDungeonsClasses(ClassCatalog& catalog) {
    // Listing the type does not by itself promise that MainDungeonProxy::Current() finds an
    // instance, which is why the hooks above test for null.
    catalog.AddProxy<MainDungeonProxy>();
    catalog.AddMediator<MainDungeonPanelEnterMediator>();
    catalog.AddMediator<MainDungeonPanelEnterReadyMediator>();
    catalog.AddMediator<MainDungeonPanelInfoMediator>();
    catalog.AddMediator<MainDungeonPanelInfoBattlePanelMediator>();
    catalog.AddMediator<MainDungeonMediator>();
    catalog.AddMediator<MainDungeonPanelLoseAccountMediator>();
    catalog.AddMediator<WitnessABattleEntranceViewMediator>();
    catalog.AddMediator<MainDungeonPanelWinAccountMediator>();
    catalog.AddMediator<MainDungeonPanelTimeEndAccountMediator>();
    catalog.AddMediator<MainDungeonPanelExitMediator>();
    catalog.AddMediator<MainDungeonPanelWipeOutTimeMediator>();
    catalog.AddMediator<MainDungeonTianGangDiShaExitButtonMediator>();
    catalog.AddProxy<EndlessCorridorProxy>();
    catalog.AddMediator<EndlessCorridorMeditor>();
    catalog.AddMediator<SelectBlessMediator>();
    catalog.AddMediator<TimeCounterMediator>();
    catalog.AddMediator<EndlessCorridorWinMediator>();
    // Takes no catalog, so the result views are not entered through the argument passed in here.
    // GradeItemView::RegisterComponent below is the same.
    RegisterDungeonResultViews();
    catalog.AddCommand<MainDungeonCommand>();
    // Decoder registration is handed over as a function address, and the catalog decides when to
    // call it. Each message group has its own function, so a new group needs its own line.
    catalog.AddDecoders(&Message::DungeonMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::EndlessMessage::RegisterDecoders);
    catalog.AddProxy<DragonProxy>();
    catalog.AddDecoders(&Message::DragonMessage::RegisterDecoders);
    catalog.AddMediator<DragonViewMediator>();
    catalog.AddMediator<DragonInfoViewMediator>();
    catalog.AddMediator<DragonResultViewMediator>();
    catalog.AddProxy<GoldCopyProxy>();
    catalog.AddMediator<GoldCopyMediator>();
    catalog.AddDecoders(&Message::GoldCopyMessage::RegisterDecoders);
    GradeItemView::RegisterComponent();
    catalog.AddProxy<DreamlandProxy>();
    catalog.AddProxy<ShenYinMiJingProxy>();
    catalog.AddMediator<DreamlandEndMediator>();
    catalog.AddMediator<DreamlandMediator>();
    catalog.AddMediator<EnemyCountMediator>();
    catalog.AddMediator<ShenYinMiJingEndMediator>();
    catalog.AddMediator<MainDungeonWuZhengQinAccountMediator>();
    catalog.AddMediator<MainDungeonMarryEndMediator>();
    catalog.AddDecoders(&Message::DreamlandMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ShenYinMiJingMessage::RegisterDecoders);
    // The position after the catalog entries is not a dependency of the hooks: they touch the
    // proxy only when called.
    FillDungeonSeams();
    // The boss challenge keeps its own list and receives the same catalog, so its classes are
    // added there and not here.
    RegisterBossChallengeClasses(catalog);
}
