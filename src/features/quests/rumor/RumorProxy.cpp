/*
 * Holds the venture map and the hearsay slot list, sends the requests that concern them and
 * announces their changes. The request methods leave both collections as they are; the OnResponse
 * methods change them first and notify afterwards, so a listener reads the new content. The
 * lookups scan the collections in place and return null when nothing matches.
 */
#include "features/quests/rumor/RumorProxy.h"

#include <algorithm>
#include <utility>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/wire/ByteArray.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorMessage.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

using N = NotificationConstant;

namespace {

void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

}  // namespace

RumorProxy::RumorProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RumorProxy* RumorProxy::Current() { return host::Registered<RumorProxy>(); }

void RumorProxy::RequestChose(std::int32_t vId, std::int32_t chose) {
    Send(wire::Outgoing(ProtocolIn::CMD_VENTURE_CHOSE, Message::RumorPairRequest{vId, chose}));
}

void RumorProxy::RequestHearsayList() { Send(ByteArray(ProtocolIn::CMD_HEARSAY_LIST)); }

void RumorProxy::RequestHearsayQuery(std::int32_t id) {
    Send(wire::Outgoing(ProtocolIn::CMD_HEARSAY_QUERY, Message::RumorIdRequest{id}));
}

void RumorProxy::RequestHearsayFresh() { Send(ByteArray(ProtocolIn::CMD_HEARSAY_REFRESH)); }

void RumorProxy::RequestHearsayChoose(std::int32_t id, std::int32_t type) {
    Send(wire::Outgoing(ProtocolIn::CMD_HEARSAY_CHOOSE, Message::RumorPairRequest{id, type}));
}

void RumorProxy::OnResponseVentureInfo(std::map<std::int32_t, std::shared_ptr<RumorSVO>> dict) {
    DictRumor = std::move(dict);
    NotifyFacade(N::UPDATE_RUMORVENTUREINFO);
}

void RumorProxy::OnResponseHearsayList(std::vector<std::shared_ptr<RumorV2Svo>> results) {
    ListRumorV2 = std::move(results);
    NotifyFacade(N::UPDATE_RUMORV2INFO);
}

void RumorProxy::OnResponseHearsayQuery(std::int32_t id, std::int32_t state) {
    for (const std::shared_ptr<RumorV2Svo>& slot : ListRumorV2) {
        if (slot->Id != id) continue;
        slot->State = state;
        // Goes out ahead of the list notification below, once for each matching slot. The loop is
        // still walking ListRumorV2 here, so a listener that runs within the call must not add,
        // remove or replace slots.
        if (state == RumorV2Svo::kActive) NotifyFacade(N::UPDATE_ONERUMOR_ACTIVE, std::int32_t{slot->Index});
    }
    // Sent even when no slot carried the id.
    NotifyFacade(N::UPDATE_RUMORV2INFO);
}

void RumorProxy::OnResponseHearsayChoose(std::int32_t id) {
    std::erase_if(ListRumorV2, [id](const std::shared_ptr<RumorV2Svo>& slot) { return slot->Id == id; });
    NotifyFacade(N::UPDATE_RUMORV2INFO);
}

std::vector<std::shared_ptr<RumorSVO>> RumorProxy::GetSortedRumSvos(bool needSort) const {
    std::vector<std::shared_ptr<RumorSVO>> alive;
    // The map is walked in ascending id order, which is also the order of the result when no
    // sorting is asked for.
    for (const auto& [id, rumor] : DictRumor)
        if (rumor->IsAlive()) alive.push_back(rumor);
    // The stable sort keeps id order among equal times: ids 1, 2 and 3 started at 100, 300 and 100
    // come out as 2, 1, 3.
    if (needSort)
        std::stable_sort(alive.begin(), alive.end(),
                         [](const auto& a, const auto& b) { return a->Ts() > b->Ts(); });
    return alive;
}

std::shared_ptr<RumorSVO> RumorProxy::GetRumor(std::int32_t id) const {
    const auto found = DictRumor.find(id);
    return found == DictRumor.end() ? nullptr : found->second;
}

std::shared_ptr<RumorSVO> RumorProxy::GetRumorByNpcId(std::int32_t npcId) const {
    for (const HearsayPo& row : StaticDataManager::Instance().GetStaticData<HearsayPo>()) {
        if (row.cwNpcId != npcId) continue;
        // Several rows may point to the same NPC, so a row without a venture does not end the
        // search. If rows 5 and 8 both match and the map holds only 8, the result is venture 8.
        if (std::shared_ptr<RumorSVO> rumor = GetRumor(row.id)) return rumor;
    }
    return nullptr;
}

std::shared_ptr<RumorV2Svo> RumorProxy::GetRumorV2ByNpcId(std::int32_t npcId) const {
    // A slot whose NPC was not found has a null Monster and is passed over.
    for (const std::shared_ptr<RumorV2Svo>& slot : ListRumorV2)
        if (slot->Monster && slot->Monster->id == npcId) return slot;
    return nullptr;
}

bool RumorProxy::HasActiveV2Svo() const {
    return std::any_of(ListRumorV2.begin(), ListRumorV2.end(),
                       [](const auto& slot) { return slot->State == RumorV2Svo::kActive; });
}

std::shared_ptr<RumorV2Svo> RumorProxy::GetV2SvoByIndex(std::int32_t idx) const {
    for (const std::shared_ptr<RumorV2Svo>& slot : ListRumorV2)
        if (slot->Index == idx) return slot;
    return nullptr;
}

// Sends no notification. Entries that others still share stay valid until those owners let go of
// them.
void RumorProxy::Reset() {
    DictRumor.clear();
    ListRumorV2.clear();
}
