/*
 * Guards the request to enter the guild territory: guild, level and connection are checked in that
 * order, and the first check that fails ends the call. A failed guild or level check shows a tip,
 * while a missing connection returns silently.
 */
#include "features/guildwar/FactionBonfireProxy.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "features/guild/model/GangProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

FactionBonfireProxy::FactionBonfireProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

FactionBonfireProxy* FactionBonfireProxy::Current() { return host::Registered<FactionBonfireProxy>(); }

void FactionBonfireProxy::SendToOpenBonFire() {
    const GangProxy* gang = GangProxy::Current();
    if (!gang || !gang->haveGuild()) {
        PopTips::ShowPopTips("当前没有帮会，请先加入一个帮会！");
        return;
    }
    // Without the bonfire's row no level is asked for.
    const GameSystemPo* bonfire = StaticDataManager::Instance().GetStaticData<GameSystemPo>(kBonfireActivity);
    // Without a role model the level counts as 0, so an open level above 0 refuses the entry.
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    // The open level itself is enough: with openLv 30, level 29 gets the tip and level 30 passes.
    if (bonfire && level < bonfire->openLv) {
        PopTips::ShowPopTips(std::to_string(bonfire->openLv) + "级开放帮派篝火，请努力提升等级！");
        return;
    }
    NetMgr* net = NetMgr::Existing();
    if (!net) return;
    host::UserLines::Say("guild: entering the guild territory");
    net->SendRequest(ProtocolIn::CMD_GUILDFIRE_ENTER_LAND, {});
}
