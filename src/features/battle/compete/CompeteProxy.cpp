#include "features/battle/compete/CompeteProxy.h"

#include <string>

#include "core/model/DataModelManager.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "features/battle/compete/CompeteRecords.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "settings/stored/SettingProxy.h"

CompeteProxy::CompeteProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CompeteProxy* CompeteProxy::Current() { return host::Registered<CompeteProxy>(); }

void CompeteProxy::requestCompeteSetState(CompeteState state) {
    NetMgr::Instance().SendRequest(wire::Outgoing(
        ProtocolIn::CMD_CHALLENGE_SET, Message::CompeteSetStateRecord{static_cast<std::int32_t>(state)}));
}

void CompeteProxy::responseCompeteSetState(std::int32_t state) {
    const bool on = state == static_cast<std::int32_t>(CompeteState::ON);
    if (SettingProxy* settings = SettingProxy::Current()) settings->SetbZhenJiangCompete(on);
    host::UserLines::Say(std::string("compete: ring duels ") + (on ? "accepted" : "refused"));
}

CompeteState CompeteProxy::getCompeteState() {
    const SettingProxy* settings = SettingProxy::Current();
    return settings && settings->settingModel.bZhenJiangCompete ? CompeteState::ON : CompeteState::OFF;
}

void CompeteProxy::OnCompeteSetState(ByteArray& msg) {
    responseCompeteSetState(Message::CompeteSetStateRecord::Read(msg).state);
}

void CompeteProxy::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_CHALLENGE_SET), &CompeteProxy::OnCompeteSetState);
}
