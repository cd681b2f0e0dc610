/*
 * Sends the guild's seed and flower requests and keeps the flowers the server reports in
 * m_DictFlower, keyed by their index. The requests change nothing locally; the map changes only
 * when an answer arrives. Each answer updates the map first, then notifies listeners and finally
 * the plant scene, if there is one.
 */
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/guild/GuildPlantScene.h"
#include "features/guild/model/GangProxy.h"
#include "host/log/UserLines.h"

namespace {

using N = NotificationConstant;

void Send(std::int32_t command, const RequestList& values = {}) {
    // Without a NetMgr the request is dropped, not queued.
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(command, values);
}

}  // namespace

void GangProxy::RequestSeedRandomInfo() { Send(ProtocolIn::CMD_SEED_RANDOM_INFO); }
void GangProxy::RequestRandomSeed() { Send(ProtocolIn::CMD_RANDOM_SEED); }
void GangProxy::RequestFetchSeed() { Send(ProtocolIn::CMD_FETCH_SEED); }
void GangProxy::RequestHarvest(std::int32_t index) { Send(ProtocolIn::CMD_HARVEST, {index}); }
void GangProxy::RequestSteal(std::int32_t index) { Send(ProtocolIn::CMD_STEAL, {index}); }
void GangProxy::RequestWater(std::int32_t index) { Send(ProtocolIn::CMD_WATER, {index}); }

void GangProxy::OnResponseSeedRandomInfo(std::int32_t itemID, std::int32_t num, std::int32_t finish) {
    SendNotification(N::ONRESPONSE_SEED_RANDOM_INFO, std::vector<std::int32_t>{itemID, num, finish});
}

// Merges the list into the map: a flower absent from the list stays, and only
// OnResponseFlowerRemoveInfo takes one out.
void GangProxy::OnResponseFlowerInfos(const std::vector<FlowerPlantSVO>& list) {
    for (const FlowerPlantSVO& flower : list) {
        auto held = m_DictFlower.find(flower.Index);
        if (held != m_DictFlower.end()) {
            // Updated in place, so holders of the shared pointer see the new values.
            held->second->Update(flower);
            continue;
        }
        m_DictFlower.emplace(flower.Index, std::make_shared<FlowerPlantSVO>(flower));
        // Indexes count from 0 and the log from 1: index 0 is logged as 1.
        host::UserLines::Say("guild: flower planted at " + std::to_string(flower.Index + 1));
    }
    SendNotification(N::UPDATE_PLANT_FLOWERS);
    if (GuildPlantScene* field = GuildPlantScene::GetInstance()) {
        // The scene gets every held flower, not just those in this answer.
        std::vector<Flower> all;
        for (const auto& [index, flower] : m_DictFlower) all.push_back(flower);
        field->SetPlantInfos(all);
    }
}

void GangProxy::OnResponseFlowerRemoveInfo(std::int32_t index) {
    // An unknown index, or a second removal of the same one, ends here without a log line or
    // notification.
    if (m_DictFlower.erase(index) == 0) return;
    host::UserLines::Say("guild: flower at " + std::to_string(index + 1) + " harvested");
    SendNotification(N::REMOVE_PLANT_FLOWER, index);
    if (GuildPlantScene* field = GuildPlantScene::GetInstance()) field->ClearPlant(index);
}
