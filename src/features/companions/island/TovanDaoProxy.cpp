/*
 * Stores the chamber unlock ids that the server reports and asks for them on request. The decoders
 * call the OnResponse methods, which only overwrite fields, so the latest message wins.
 */
#include "features/companions/island/TovanDaoProxy.h"

#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/FacadeLookup.h"

TovanDaoProxy::TovanDaoProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

TovanDaoProxy::~TovanDaoProxy() { DataModelManager::UnregisterDataModel(this); }

TovanDaoProxy* TovanDaoProxy::Current() { return host::Registered<TovanDaoProxy>(); }

void TovanDaoProxy::RequestUnLockInfo() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO));
}

void TovanDaoProxy::OnResponseUnLockInfo(std::int32_t unlock, std::int32_t canunlock) {
    m_UnLockID = unlock;
    m_CanUnLockID = canunlock;
}

void TovanDaoProxy::OnResponseUnLock(std::int32_t unlock) {
    // The open challenge is left alone here, since 19532 reports it separately. The 19530 snapshot
    // does not touch the owed result panel; only a win sets it.
    m_UnLockID = unlock;
    m_NeedOpenResultPanelID = unlock;
}

void TovanDaoProxy::OnResponseCanLock(std::int32_t canlock) { m_CanUnLockID = canlock; }

void TovanDaoProxy::Reset() {
    curKnightIslandId = 0;
    curRerandomCount = 0;
    curRewardCount = 0;
    m_UnLockID = 0;
    m_CanUnLockID = 0;
}
