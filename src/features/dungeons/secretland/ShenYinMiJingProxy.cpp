/*
 * Holds the secret land's state that the message handlers fill, and builds the pick request from
 * it, so the map and enemy count must have arrived before a pick carries real values.
 */
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"

#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

ShenYinMiJingProxy::ShenYinMiJingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ShenYinMiJingProxy* ShenYinMiJingProxy::Current() { return host::Registered<ShenYinMiJingProxy>(); }

void ShenYinMiJingProxy::RequestPickBox(std::int32_t boxId) const {
    // The log counts boxes from 1 while the request keeps the 0-based id: box 0 is logged as 1.
    host::UserLines::Say("secret land: the player picks box " + std::to_string(boxId + 1));
    NetMgr::Instance().SendRequest(wire::Outgoing(
        ProtocolIn::CMD_MYSTERY_CHOSEBOX,
        ShenYinMiJingPickRequest{m_shenYinMiJingVo.m_mapId, boxId, m_shenYinMiJingVo.m_enemyCount}));
}

void ShenYinMiJingProxy::Reset() {
    // Empties the list but leaves the optional engaged; an unset one stays unset.
    if (m_leftBox) m_leftBox->clear();
}
