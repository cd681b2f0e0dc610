/*
 * Keeps the server's latest word on the race and turns it into requests, notifications and texts.
 * An info answer replaces the records and the current race together, and a start answer of 1 asks
 * for the move to the NPC. The current checkpoint is worked out on demand from the current race's
 * type, that type's record and a parameter list, so it follows each new answer without being
 * stored.
 */
#include "features/activity/race/ParkourProxy.h"

#include <optional>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/ActivityText.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The walk to a checkpoint opens the NPC's talk on arrival (find type 2, task -1).
constexpr int kFindNpc = 2;
constexpr std::int32_t kTalkOnArrival = -1;

// Without a NetMgr the request is dropped, not queued.
void Send(int id, const RequestList& values) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

}  // namespace

ParkourProxy::ParkourProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// Cleared to no value rather than to empty ones, because an absent parkourVO is what holds back
// RequestParkourNext and the start NPC's race buttons.
void ParkourProxy::Reset() {
    parkourInfoVOList.reset();
    parkourVO.reset();
}

ParkourProxy* ParkourProxy::Current() { return host::Registered<ParkourProxy>(); }

void ParkourProxy::RequestParkourInfo() { Send(ProtocolIn::CMD_PARKOUR_INFO, {}); }

void ParkourProxy::RequestParkourStart(std::int32_t type) { Send(ProtocolIn::CMD_PARKOUR_START, {type}); }

void ParkourProxy::RequestParkourNext(std::int32_t id) {
    if (!parkourVO) return;
    Send(ProtocolIn::CMD_PARKOUR_NEXT, {parkourVO->type, id});
}

void ParkourProxy::ResponeParkourInfo(std::vector<ParkourInfoVO> list, ParkourVO vo) {
    parkourInfoVOList = std::move(list);
    parkourVO = std::move(vo);
    // Both members are stored before this, so whoever handles the notification reads the new
    // state.
    if (parkourVO->type != 0) NotifyFacade(N::PARKOUR_REFRESH_INFO);
    // Only raised here: an answer with an empty reward leaves a waiting one in place until
    // DialogClosed lowers the flag.
    if (!parkourVO->reward.empty()) isParkourReward = true;
}

void ParkourProxy::ResponeParkourStart(std::int32_t result) {
    if (result == 1) NotifyFacade(N::PARKOUR_MOVE_TO_NPC);
}

void ParkourProxy::SetOpen(bool open) {
    isOpen = open;
    NotifyFacade(N::PARKOUR_OPEN_OR_CLOSE);
}

const NewMonsterPo* ParkourProxy::GetParkourNpcInfo() const {
    if (!parkourVO || (parkourVO->type != 1 && parkourVO->type != 2)) return nullptr;
    const ParkourInfoVO* info = GetParkourInfoVO(parkourVO->type);
    if (!info) return nullptr;
    const SystemParamPo* list =
        Param(parkourVO->type == 1 ? kNormalCheckpointsParam : kMasterCheckpointsParam);
    if (!list || list->param.empty()) return nullptr;
    // For the list "501|502|503", idx 1 gives NPC 502 and idx 3 gives none. An entry that is not a
    // number gives none as well.
    const std::vector<std::string> ids = StringUtil::Split(list->param, '|');
    if (info->idx < 0 || static_cast<std::size_t>(info->idx) >= ids.size()) return nullptr;
    const std::optional<std::int32_t> npc = StringUtil::TryParseInt(ids[static_cast<std::size_t>(info->idx)]);
    return npc ? StaticDataManager::Instance().GetStaticData<NewMonsterPo>(*npc) : nullptr;
}

std::string ParkourProxy::GetHistory() const {
    const std::string none = LocalizationText::GetText("GangSevenDays_zw");
    if (!parkourInfoVOList || parkourInfoVOList->empty()) return none;
    std::string text;
    for (const ParkourInfoVO& info : *parkourInfoVOList) {
        // The break goes in front of a line once there is text, so the result does not end in one.
        if (!text.empty()) text += "\n";
        const std::string format = info.type == 2   ? LocalizationText::GetText("Parkour_dssys")
                                   : info.type == 1 ? LocalizationText::GetText("Parkour_ptsys")
                                                    : std::string();
        // Only the player's name is escaped; the localized fallback is used as it stands.
        const std::string holder =
            info.topRoleName.empty() ? none : StringUtil::EscapeRichText(info.topRoleName);
        const std::string best = info.topSec == 0 ? none : KitLite::GetTimeFormatFS(info.topSec);
        text += ActivityText::Fill(format, {holder, best});
    }
    return text.empty() ? none : text;
}

void ParkourProxy::MoveToCheckpoint() const {
    const NewMonsterPo* npc = GetParkourNpcInfo();
    if (!npc) {
        host::Log::Info("race: no checkpoint to run to");
        return;
    }
    host::UserLines::Say("race: running to the checkpoint " + npc->name + " (NPC " + std::to_string(npc->id) +
                         ", scene " + std::to_string(npc->sceneId) + ")");
    const ActivitySeams& neighbours = ActivitySeams::Instance();
    // The talk is prepared now and handed over with the path request, which carries it along to
    // the arrival.
    std::any talk = neighbours.npcDialogRequest(npc->id, 0);
    SceneController::autoFindRoad(kFindNpc, npc->sceneId, npc->id, glm::vec3(0), 0, kTalkOnArrival,
                                  std::move(talk), "", false, 0, 0);
}

std::int32_t ParkourProxy::MasterThreshold() {
    const SystemParamPo* row = Param(kMasterThresholdParam);
    // A value that is not a number also ends as 0, and then no normal run longer than 0 seconds
    // qualifies for the master race.
    if (!row || row->param.empty()) return 0;
    return StringUtil::TryParseInt(row->param).value_or(0);
}
