#include "hud/activity/PanelSeams.h"

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "util/kit/KitLite.h"

void InstallPanelSeams() {
    PanelSeams& sources = PanelSeams::Instance();
    static GuildBattleModel guildBattle;
    sources.guildBattleModel = [] { return &guildBattle; };
    sources.sendFinalGetSmallMap = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP, {});
    };
    sources.sendFinalWaitView = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW, {});
    };
    sources.isSSDExperienceCopy = &KitLite::IsSSDExperienceCopy;
}
