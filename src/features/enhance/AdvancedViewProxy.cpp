#include "features/enhance/AdvancedViewProxy.h"

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/AdvancedMessage.h"
#include "features/enhance/RoleStepPo.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

AdvancedViewProxy::AdvancedViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

AdvancedViewProxy* AdvancedViewProxy::Current() { return host::Registered<AdvancedViewProxy>(); }

void AdvancedViewProxy::Init() {
    if (!m_BInit) return;
    m_BInit = false;
    List_Data.clear();
}

bool AdvancedViewProxy::CheckAction(std::int32_t stage) {
    StaticDataManager& tables = StaticDataManager::Instance();
    const RoleStepPo* row = tables.GetStaticData<RoleStepPo>(stage);
    if (!row) return false;
    ItemProxy* items = ItemProxy::Current();
    if (!items) return false;
    // The level of the best item worn in each slot; a slot without one fails the rule.
    std::int32_t levels[kSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool worn[kSlots] = {};
    for (const ItemVOPtr& item : items->getRoleEquip()) {
        if (!item) continue;
        const NewItemPo* po = tables.GetStaticData<NewItemPo>(item->itemId);
        if (!po || po->subType < 1 || po->subType > kSlots) continue;
        const auto at = static_cast<std::size_t>(po->subType - 1);
        worn[at] = true;
        if (po->lv > levels[at]) levels[at] = po->lv;
    }
    for (std::size_t at = 0; at < static_cast<std::size_t>(kSlots); ++at)
        if (!worn[at] || levels[at] < row->needEquipLv) return false;
    return true;
}

bool AdvancedViewProxy::ShowRedPoint() {
    const AdvancedViewProxy* advanced = Current();
    const auto known = advanced ? advanced->List_Data.size() : 0;
    return CheckAction(static_cast<std::int32_t>(known) + 1);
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
