#include "hud/activity/PanelSources.h"

#include "core/net/NetMgr.h"
#include "hud/activity/BattleActivityModel.h"
#include "hud/dragon/DragonRaceModel.h"
#include "hud/guildwar/GuildBattleModel.h"

namespace {

constexpr int kCampListPos = 19491;
constexpr int kFinalSmallMap = 19560;
constexpr int kParkourInfo = 10200;

}  // namespace

void InstallPanelSources() {
    PanelSources& sources = PanelSources::Instance();
    static BattleActivityModel battle;
    static GuildBattleModel guildBattle;
    static DragonModel dragon;
    static ParkourModel parkour;
    sources.battleModel = [] { return &battle; };
    sources.guildBattleModel = [] { return &guildBattle; };
    sources.dragonModel = [] { return &dragon; };
    sources.parkourModel = [] { return &parkour; };
    sources.requestMingGuangGetCampListPos = [] { NetMgr::Instance().SendRequest(kCampListPos, {}); };
    sources.sendFinalGetSmallMap = [] { NetMgr::Instance().SendRequest(kFinalSmallMap, {}); };
    sources.requestParkourInfo = [] { NetMgr::Instance().SendRequest(kParkourInfo, {}); };
}
