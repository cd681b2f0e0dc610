/*
 * Keeps the activated stages and sends the stage requests. The senders leave List_Data alone; it
 * changes when the reply passes through AdvancedMessage::Apply, which calls Init first.
 */
#include "features/enhance/AdvancedViewProxy.h"

#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/AdvancedMessage.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

AdvancedViewProxy::AdvancedViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

AdvancedViewProxy* AdvancedViewProxy::Current() { return host::Registered<AdvancedViewProxy>(); }

void AdvancedViewProxy::Init() {
    // The flag starts true and is lowered here for good: Reset clears the list without raising it,
    // so later calls leave the stored stages in place.
    if (!m_BInit) return;
    m_BInit = false;
    List_Data.clear();
}

void AdvancedViewProxy::SendStageActive(std::int32_t stage) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_STAGE_ACTIVE, Message::StageRequest{stage}));
}

void AdvancedViewProxy::SendStageWash(std::int32_t stage) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_STAGE_WASH, Message::StageRequest{stage}));
}

void AdvancedViewProxy::SendStageWashSave(std::int32_t stage) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_STAGE_WASH_SAVE, Message::StageRequest{stage}));
}
