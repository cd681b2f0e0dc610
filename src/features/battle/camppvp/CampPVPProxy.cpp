/*
 * Stores the camp PvP figures and announces each received change with a notification. Listeners
 * read the new value back from the proxy, so every receive method stores first and notifies
 * second.
 */
#include "features/battle/camppvp/CampPVPProxy.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

namespace {
using N = NotificationConstant;
}  // namespace

CampPVPProxy::CampPVPProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CampPVPProxy* CampPVPProxy::Current() { return host::Registered<CampPVPProxy>(); }

// Resets the figures without a notification, so an open view keeps its old texts until the next
// refresh. The level goes back to 1, not 0, because it is a row id.
void CampPVPProxy::Reset() {
    m_curLevel = 1;
    m_curKillNum = 0;
    m_curDeathNum = 0;
    m_blueTowerNum = 0;
    m_redTowerNum = 0;
}

void CampPVPProxy::ReceiveStart() {
    PopTips::ShowPopTips("进到危险场景，可能遭到其他玩家攻击！");
    SendNotification(N::CAMP_PVP_START);
}

void CampPVPProxy::ReceiveEnd() { SendNotification(N::CAMP_PVP_END); }

void CampPVPProxy::ReceiveLevel(std::int32_t level) {
    m_curLevel = level;
    SendNotification(N::CAMP_PVP_REFRESH_LEVEL);
}

void CampPVPProxy::ReceiveKillNum(std::int32_t killNum) {
    m_curKillNum = killNum;
    SendNotification(N::CAMP_PVP_REFRESH_KILL);
}

void CampPVPProxy::ReceiveDeathNum(std::int32_t deathNum) {
    m_curDeathNum = deathNum;
    SendNotification(N::CAMP_PVP_REFRESH_DEATH);
}

// For type 1 and num 3, m_redTowerNum becomes 3 and the notification carries 1, which tells the
// listener which count to read.
void CampPVPProxy::RefreshTowerNum(std::int32_t type, std::int32_t num) {
    if (type == kRedTower)
        m_redTowerNum = num;
    else if (type == kBlueTower)
        m_blueTowerNum = num;
    else
        DebugUtil::log("camp PvP: a tower count of unknown type " + std::to_string(type), DebugUtil::WARNING);
    SendNotification(N::CAMP_PVP_REFRESH_TOWER_NUM, type);
}
