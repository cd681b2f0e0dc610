/*
 * Registers the battle features with the class catalog and connects them to the rest of the
 * program. Proxies, message decoders and mediators go into the catalog; the Install functions fill
 * slots in shared seam singletons, through which the HUD, chat, quests, dungeons and settings can
 * reach battle code. The functions put there capture nothing and find their proxy or table row
 * when called, so they can be installed before a proxy exists. Those that look up a proxy answer
 * with an empty optional, null, false or 0 when there is none.
 */
#include "features/battle/RegisterBattleClasses.h"

#include <string>
#include <string_view>

#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/AreanEventPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/battle/account/QOVActivityPanelBattleAccountViewMediator.h"
#include "features/battle/arena/BattlefieldScorePo.h"
#include "features/battle/arena/QOVActivityBattleHSZDInfo.h"
#include "features/battle/arena/QOVActivityBattleMessage.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/camp/CampMessage.h"
#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/change/ChangeCampMediator.h"
#include "features/battle/camp/fight/CampFightInfoMediator.h"
#include "features/battle/camp/grade/FirstPvpMediator.h"
#include "features/battle/camp/grade/GradeShowMediator.h"
#include "features/battle/camp/panel/QOVActivityPanelCampViewMediator.h"
#include "features/battle/camp/result/MainCampFightResultMediator.h"
#include "features/battle/camppvp/CampPVPMediator.h"
#include "features/battle/camppvp/CampPVPProxy.h"
#include "features/battle/compete/CompeteInviteMediator.h"
#include "features/battle/compete/CompeteMessage.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/battle/compete/CompeteResultMediator.h"
#include "features/battle/compete/CompeteStartMediator.h"
#include "features/battle/grading/QOVActivityPanelBattleViewGradingMediator.h"
#include "features/battle/hundred/ActivityHundredMessage.h"
#include "features/battle/hundred/ActivityHundredProxy.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampMediator.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRankInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredResultInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredWaveInfoMediator.h"
#include "features/battle/matching/QOVActivityPanelBattleMatchingMediator.h"
#include "features/battle/peach/PeachRobberyMediator.h"
#include "features/battle/tab/QOVActivityPanelBattleViewMediator.h"
#include "features/battle/tasks/QOVActivityPanelBattleTaskMediator.h"
#include "features/circle/leaderboard/RankSeams.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/quests/NpcMenuSeams.h"
#include "features/quests/TaskSeams.h"
#include "host/widgets/Template.h"
#include "hud/MainCenterSeams.h"
#include "hud/activity/PanelSeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/entries/EntrysSeams.h"
#include "settings/personal/PersonageSeams.h"
#include "world/gather/GatherSeams.h"
#include "world/scene/SceneController.h"

// For each feature the proxy comes first, then the decoders of its messages, then the seams
// through which others call it; the window mediators follow. CampPVPProxy is the exception, added
// beside the raid without decoders.
void RegisterBattleClasses(ClassCatalog& catalog) {
    catalog.AddProxy<CompeteProxy>();
    catalog.AddDecoders(&CompeteMessage::RegisterDecoders);
    InstallDuelSeams();
    catalog.AddProxy<ActivityHundredProxy>();
    catalog.AddProxy<CampPVPProxy>();
    catalog.AddDecoders(&ActivityHundredMessage::RegisterDecoders);
    InstallRaidSeams();
    catalog.AddProxy<CampProxy>();
    catalog.AddDecoders(&CampMessage::RegisterDecoders);
    InstallCampSeams();
    catalog.AddProxy<QOVActivityBattleProxy>();
    catalog.AddDecoders(&QOVActivityBattleMessage::RegisterDecoders);
    InstallBattleMessageSeams();
    InstallBattleModelSeams();
    // Gives the template system a factory for this component under its kType. The JSON argument is
    // ignored, so no template data reaches the component here.
    host::Template::RegisterComponent(QOVActivityBattleHSZDInfo::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<QOVActivityBattleHSZDInfo>();
                                      });
    // In the registration table's order.
    catalog.AddMediator<CompeteStartMediator>();
    catalog.AddMediator<CompeteInviteMediator>();
    catalog.AddMediator<CompeteResultMediator>();
    catalog.AddMediator<ActivityHundredCampInfoMediator>();
    catalog.AddMediator<ActivityHundredJoinCampMediator>();
    catalog.AddMediator<ActivityHundredRaidMatchMediator>();
    catalog.AddMediator<ActivityHundredRankInfoMediator>();
    catalog.AddMediator<ActivityHundredResultInfoMediator>();
    catalog.AddMediator<ActivityHundredWaveInfoMediator>();
    catalog.AddMediator<ActivityHundredMonsterInfoMediator>();
    catalog.AddMediator<CampPVPMediator>();
    // This mediator is added by class name, factory and NAME instead of by type; the factory makes
    // a new one at each call.
    catalog.AddMediator(
        FirstPvpMediator::kClassName, [] { return std::make_unique<FirstPvpMediator>(); },
        FirstPvpMediator::NAME);
    catalog.AddMediator<ChangeCampMediator>();
    catalog.AddMediator<GradeShowMediator>();
    catalog.AddMediator<CampFightInfoMediator>();
    catalog.AddMediator<MainCampFightResultMediator>();
    catalog.AddMediator<PeachRobberyMediator>();
    catalog.AddMediator<QOVActivityPanelBattleTaskMediator>();
    catalog.AddMediator<QOVActivityPanelBattleMatchingMediator>();
    InstallBattleMatchingSeams();
    catalog.AddMediator<QOVActivityPanelCampViewMediator>();
    catalog.AddMediator<QOVActivityPanelBattleViewMediator>();
    catalog.AddMediator<QOVActivityPanelBattleViewGradingMediator>();
    catalog.AddMediator<QOVActivityPanelBattleAccountViewMediator>();
    InstallRankSeams();
}

// Hands the duel's switch and facts to the settings, the chat bar, the HUD entries, the quests and
// the NPC menus. Three of them get isCompeting, each in a slot of its own, so a change to its
// meaning belongs in CompeteProxy and not in one of the lambdas.
void InstallDuelSeams() {
    PersonageSeams::Instance().requestCompeteSetState = [](std::int32_t state) {
        // The settings pass a plain integer, which must hold a CompeteState value, as the cast
        // only changes its type.
        CompeteProxy::requestCompeteSetState(static_cast<CompeteState>(state));
    };
    ChatBarSeams& bar = ChatBarSeams::Instance();
    bar.isCompeting = [] { return CompeteProxy::isCompeting(); };
    // The return type is written out because the two returns, std::nullopt and a filled
    // ArenaEvent, differ and could not be deduced. The same holds for the other lambdas here that
    // return an optional.
    bar.arenaEvent = [](std::int32_t id) -> std::optional<ChatBarSeams::ArenaEvent> {
        const AreanEventPo* row = StaticDataManager::Instance().GetStaticData<AreanEventPo>(id);
        if (!row) return std::nullopt;
        return ChatBarSeams::ArenaEvent{row->Type, row->Descrip};
    };
    EntrysSeams& entries = EntrysSeams::Instance();
    entries.isInCompeteArea = [] { return CompeteProxy::isInCompeteArea(); };
    entries.isCompeting = [] { return CompeteProxy::isCompeting(); };
    TaskSeams::Instance().isCompeting = [] { return CompeteProxy::isCompeting(); };
    NpcMenuSeams::Instance().openCompeteTip = [] { CompeteProxy::openCompeteTip(); };
}

// Sets one slot of NpcMenuSeams. The duel and battle model functions set others in the same
// singleton, so none of them may replace the whole object.
void InstallRaidSeams() {
    NpcMenuSeams::Instance().requestBaiqiMapEnter = [] { ActivityHundredProxy::requestBaiqiMapEnter(); };
}

void InstallBattleMessageSeams() {
    // The panel gets the live proxy, seen as a BattleActivityModel, and null when there is none.
    // It is a plain pointer and passes on no ownership.
    PanelSeams::Instance().battleModel = []() -> BattleActivityModel* {
        return QOVActivityBattleProxy::Current();
    };
    GatherSeams::Instance().hszdCamp = []() -> std::optional<std::int32_t> {
        const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        if (!proxy) return std::nullopt;
        return proxy->myHSZDCamp;
    };
    DungeonSeams::Instance().reachRobberyStartTime = [] {
        const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        // A missing proxy and a start time of 0 look the same to this caller, unlike
        // robberyJoinTime, which keeps them apart.
        return proxy ? proxy->reachRobberyStartTime : 0;
    };
}

void InstallBattleModelSeams() {
    MainCenterSeams& center = MainCenterSeams::Instance();
    center.requestArenaBeginMatch = [] { QOVActivityBattleProxy::RequestArenaBeginMatch(); };
    center.requestMingGuangBeginMatch = [] { QOVActivityBattleProxy::RequestMingGuangBeginMatch(); };
    center.takeContinuedMatching = []() -> std::optional<MainCenterSeams::ContinuedMatching> {
        QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        if (!proxy) return std::nullopt;
        // Taken once into a local, so that both flags come from the same call, then copied into
        // the seam's own struct, which spares the main center the proxy's type.
        const QOVActivityBattleProxy::ContinuedMatching taken = proxy->TakeContinuedMatching();
        return MainCenterSeams::ContinuedMatching{taken.goOnSSD, taken.goOnHSZD};
    };
    PanelSeams& panels = PanelSeams::Instance();
    panels.requestMingGuangGetCampListPos = [] { QOVActivityBattleProxy::RequestMingGuangGetCampListPos(); };
    panels.requestMingGuangInfoList = [] { QOVActivityBattleProxy::RequestMingGuangInfoList(); };
    ActivitySeams& hall = ActivitySeams::Instance();
    hall.battleHaveBoxToReceive = [] {
        const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        return proxy && proxy->haveBoxToReceive();
    };
    hall.battleHaveMingGuangTaskToAccept = [] {
        const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        return proxy && proxy->haveMingGuangTaskToAccept();
    };
    // The peach garden's join time as the server told it (0 before it did).
    NpcMenuSeams::Instance().robberyJoinTime = []() -> std::optional<std::int64_t> {
        const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        if (!proxy) return std::nullopt;
        return proxy->reachRobberyJoinTime;
    };
    // The minimap and combat ask whether a role is the hero's friend in the battlefield; without
    // the model or a hero in the scene no battle knows.
    SharedFactsSeams::Instance().isSameCamp = [](std::int64_t roleId) -> std::optional<bool> {
        const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
        const SceneController* scene = SceneController::instance();
        // Three answers are possible: same camp, not the same camp, and unknown as an empty
        // optional. A caller that tests only whether the optional is filled would take a known
        // "no" for a yes.
        if (!proxy || !scene || !scene->hero()) return std::nullopt;
        return proxy->isSameCamp(roleId);
    };
}

void InstallRankSeams() {
    // The group of a battle score: the first rung of the ladder whose limit the score stays below
    // gives a position, and the rung whose id is that position names the group.
    RankSeams::Instance().battleRankGroupName = [](std::int32_t score) {
        // The call without an id gives the whole table; the one with an id, further down, gives a
        // single row or null. The loop relies on the table's order, since the first match wins.
        const auto& ladder = StaticDataManager::Instance().GetStaticData<BattlefieldScorePo>();
        for (std::size_t position = 0; position < ladder.size(); ++position) {
            // With limits 100, 200 and 300, a score of 150 passes over position 0 and stops at 1,
            // so the row with id 1 names the group. A score of exactly 200 is not below that limit
            // and goes on to position 2.
            if (ladder[position].scoreLimit <= score) continue;
            const auto* named = StaticDataManager::Instance().GetStaticData<BattlefieldScorePo>(
                static_cast<std::int32_t>(position));
            return named ? named->name : std::string();
        }
        // Reached when the table is empty or the score is at or above every limit; the group name
        // is then empty.
        return std::string();
    };
}
