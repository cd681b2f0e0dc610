/*
 * Holds one gem entry per equipment slot and turns gem actions into server requests. Readers get
 * pointers into the held array, or a level sum worked out from static item rows on each call. The
 * Send methods copy fields from their argument into a wire message and leave the array alone. New
 * hole values are written straight into the public array by the slot message handler, so a sender
 * sees its result only after that message has been applied.
 */
#include "features/enhance/GemProxy.h"

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemMessage.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

GemProxy::GemProxy() : host::Proxy(NAME) {
    Reset();
    DataModelManager::RegisterDataModel(this);
}

GemProxy* GemProxy::Current() { return host::Registered<GemProxy>(); }

// The pointers lead to the proxy's own entries, in slot order. A later slot message overwrites
// those entries in place, so a kept pointer shows the new gems.
std::vector<const GemVO*> GemProxy::getGemBaseInfo() const {
    std::vector<const GemVO*> list;
    for (const GemVO& gem : gemList) list.push_back(&gem);
    return list;
}

const GemVO* GemProxy::getGemVOByType(std::int32_t slot) const {
    // Slots count from 1 and the array from 0: slot 8 reads index 7, while 0 and 9 give nullptr.
    if (slot < 1 || slot > kSlots) return nullptr;
    return &gemList[static_cast<std::size_t>(slot - 1)];
}

std::int32_t GemProxy::allGemLevel() const {
    std::int32_t sum = 0;
    for (const GemVO& gem : gemList) {
        for (const std::int32_t id : {gem.Gem1Id, gem.Gem2Id, gem.Gem3Id}) {
            if (id <= GemVO::kEmpty) continue;
            // An id without an item row adds nothing, and the sum goes on with the next hole.
            if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id)) sum += row->gemLv;
        }
    }
    return sum;
}

void GemProxy::SendSetGem(const GemAgreement& agreement) {
    NetMgr::Instance().SendRequest(wire::Outgoing(
        ProtocolIn::CMD_GEM_INSERT,
        Message::GemInsertRequest{agreement.Agreement1, agreement.Agreement2, agreement.Agreement3}));
}

void GemProxy::SendRemoveGem(const GemAgreement& agreement) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_GEM_REMOVE,
                                                  Message::GemHoleRequest{agreement.Agreement1, agreement.Agreement2}));
}

void GemProxy::SendComposeGem(const GemAgreement& agreement) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_GEM_COMPOSE, Message::GemComposeRequest{agreement.Agreement1}));
}

void GemProxy::SendQuickComposeGem(const SendGemQuickSysnthesisData& data) {
    Message::GemQuickComposeRequest request;
    for (const SendGemSysnthesisData& gem : data.UseGemList) request.used.push_back({gem.Id, gem.num});
    for (const SendGemSysnthesisData& gem : data.BuyGemList) request.bought.push_back({gem.Id, gem.num});
    request.targetItemID = data.targetItemID;
    request.equipSlotIdx = data.equipSlotIdx;
    request.gemIdx = data.gemIdx;
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_GEM_QUICK_COMPOSE, request));
}

void GemProxy::SendGemUnlock(const GemAgreement& agreement) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_GEM_IDX_UNLOCK,
                                                  Message::GemHoleRequest{agreement.Agreement1, agreement.Agreement2}));
}

void GemProxy::Reset() {
    // Entries are assigned in place and numbered from 1, so index 0 becomes slot 1 with three zero
    // holes.
    for (std::int32_t i = 0; i < kSlots; ++i) gemList[static_cast<std::size_t>(i)] = GemVO{i + 1, 0, 0, 0};
}
