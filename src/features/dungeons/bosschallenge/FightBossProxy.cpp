/*
 * Keeps two maps, fight reports by dungeon id and auction entries by auction id, which the answer
 * handlers fill and the window queries read. List queries build a fresh vector on each call, but
 * the auction lists share their entry objects with the map. Requests are written to a ByteArray
 * and leave through one helper, which sends nothing while no NetMgr exists. Reset empties both
 * maps and turns the red point back on.
 */
#include "features/dungeons/bosschallenge/FightBossProxy.h"

#include <algorithm>
#include <utility>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "features/dungeons/bosschallenge/FightBossText.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"

namespace {

void Send(const ByteArray& request) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(request);
}

void SendInt(std::int32_t command, std::int32_t value) {
    ByteArray request(command);
    request.WriteInt(value);
    Send(request);
}

// Counts as 0 while no ResourcePointProxy is registered, so RequestPmPay then refuses a positive
// price.
std::int32_t GoldIngots() {
    const ResourcePointProxy* points = host::Registered<ResourcePointProxy>();
    return points ? points->getPoint(FightBossProxy::kGoldIngots) : 0;
}

}  // namespace

FightBossProxy::FightBossProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

FightBossProxy* FightBossProxy::Current() { return host::Registered<FightBossProxy>(); }

void FightBossProxy::OnResponseFightInfos(FightBossDungeon dungeon) {
    if (!dungeon) return;
    const std::int32_t id = dungeon->DungeonTemplateId;
    // Stored before the notification goes out, so a listener that looks the dungeon up already
    // finds the new report.
    fights_[id] = dungeon;
    SendNotification(NotificationConstant::UPDATE_FIGHTBOSS_INFO, dungeon);
}

void FightBossProxy::OnResponsePmInfo(FightBossPmAuc entry) {
    if (!entry) return;
    // std::move is only a cast here: the pointer is emptied inside the assignment, after AucId has
    // been read for the key.
    entries_[entry->AucId] = std::move(entry);
}

std::vector<std::shared_ptr<FightBossNameItemData>> FightBossProxy::GetBossList() const {
    std::vector<std::shared_ptr<FightBossNameItemData>> list;
    for (const ChallengeBossPo& row : StaticDataManager::Instance().GetStaticData<ChallengeBossPo>())
        if (row.needLv <= GameApp::serverLv()) list.push_back(std::make_shared<FightBossNameItemData>(row));
    return list;
}

// The pointer is borrowed from the map. A newer report for the same dungeon or a Reset can free
// the object, so look it up again instead of keeping it.
FightBossDungeonSvo* FightBossProxy::GetFightBossByDungeonId(std::int32_t dungeonId) const {
    const auto found = fights_.find(dungeonId);
    return found == fights_.end() ? nullptr : found->second.get();
}

void FightBossProxy::RequestGoFightInfos() const { Send(ByteArray(ProtocolIn::CMD_RAID_GUILD_BOSS2_MSG)); }

void FightBossProxy::RequestPmInfos() const { Send(ByteArray(ProtocolIn::CMD_SERVER_AUC_MSG)); }

bool FightBossProxy::RequestGoFightBoss(std::int32_t dungeonId) const {
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    // Without a MainDungeonProxy the role counts as being alone and the single enter request is
    // used.
    if (dungeons && dungeons->IsTeam()) {
        if (!dungeons->IsTeamCaptain()) {
            PopTips::ShowPopTips(FightBossText::Text("quitteam"));
            return false;
        }
        SendInt(ProtocolIn::CMD_TEAM_ENTER_RAID, dungeonId);
        return true;
    }
    SendInt(ProtocolIn::CMD_ENTER_RAID, dungeonId);
    return true;
}

// The type only picks the dialog's wording; the request carries just the entry's id and the price.
// A balance equal to the price passes: 500 ingots cover a price of 500.
void FightBossProxy::RequestPmPay(std::int32_t aucId, std::int32_t payNum, const std::string& itemName,
                                  std::int32_t type) const {
    if (GoldIngots() < payNum) return PopTips::ShowPopTips(FightBossText::Text("COMMERCE_DES08"));
    const std::string price = std::to_string(payNum);
    const std::string message = FightBossText::Format(type == 1 ? "qdjpm" : "qdjgm", {price, itemName});
    host::UserLines::Say("on screen: auction dialog: " + message);
    MessageBox::Show(
        FightBossText::Text("Activity_ts"), message,
        [aucId, payNum] {
            ByteArray request(ProtocolIn::CMD_SERVER_AUC_PAY);
            request.WriteInt(aucId);
            request.WriteInt(payNum);
            Send(request);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

std::vector<FightBossPmAuc> FightBossProxy::GetFightBossPmAucList() const {
    std::vector<FightBossPmAuc> list;
    for (const auto& [id, entry] : entries_)
        if (entry->DealSecs == 0) list.push_back(entry);
    // Entries with equal ends stay in id order, as the map is walked by id and the sort is stable:
    // ends 300, 500, 500 come out as 500, 500, 300.
    std::stable_sort(list.begin(), list.end(), [](const FightBossPmAuc& a, const FightBossPmAuc& b) {
        return a->EndSecs > b->EndSecs;
    });
    return list;
}

std::vector<FightBossPmAuc> FightBossProxy::GetFightBossPmAucRecordList(std::int32_t filtermode) const {
    std::vector<FightBossPmAuc> all;
    all.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) all.push_back(entry);
    std::stable_sort(all.begin(), all.end(), [](const FightBossPmAuc& a, const FightBossPmAuc& b) {
        return a->DealSecs > b->DealSecs;
    });
    std::vector<FightBossPmAuc> kept;
    for (const FightBossPmAuc& entry : all) {
        if (entry->DealSecs == 0 || entry->RoleId == 0) continue;
        if (filtermode == 1 && !entry->IsSelf()) continue;
        if (filtermode != 1 && filtermode != 2) continue;
        // Numbered after sorting and filtering, so deals at 50 and 90 that both pass get 1 and 0.
        // The number is written into the shared entry, so the latest call decides it for every
        // holder.
        entry->Index = static_cast<std::int32_t>(kept.size());
        kept.push_back(entry);
    }
    return kept;
}

// Uses the same DealSecs test as the open list, so the red point can show only while that list has
// entries.
bool FightBossProxy::HasFightBossPmAucList() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& pair) { return pair.second->DealSecs == 0; });
}

void FightBossProxy::Reset() {
    EnablePmRedPoint = true;
    fights_.clear();
    entries_.clear();
}
