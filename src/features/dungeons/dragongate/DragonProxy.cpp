/*
 * Sends the dragon gate's requests and turns the server's answers into model state and
 * notifications. A request goes out through Send. An answer that carries a record first stores it
 * in the DragonModel fields and then notifies, so a listener reads the new record from the proxy
 * and not from the notification. The challenge, enter and alert answers store nothing. The team's
 * progress is the one answer that is worked on: it yields curRaidId, which a card pick later
 * sends, so progress has to arrive before a pick can name a gate.
 */
#include "features/dungeons/dragongate/DragonProxy.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/dragongate/LongmenPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The enter answer's results: the team goes to its ready check, the gate is already won, the
// gate is beyond the team.
constexpr std::int32_t kEnterReady = 1;
constexpr std::int32_t kEnterWon = 2;
constexpr std::int32_t kEnterRefused = 99;

// Without an existing NetMgr the request is dropped silently; nothing is queued or reported to the
// caller.
void Send(int id, const RequestList& values) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}

// An empty text raises no tip, so a missing string does not open a blank one.
void DragonTip(const std::string& text) {
    if (!text.empty()) PopTips::ShowPopTips(text);
}

// The alert codes of 19598 and the texts they show.
const char* AlertKey(std::int32_t type) {
    switch (type) {
        case 2:
            return "Dragon_bsdzbnkq";
        case 3:
            return "Dragon_dwrsbz";
        case 4:
            return "Dragon_hdwkq";
        case 5:
            return "Dragon_jryjdwzhygl";
        case 7:
            return "Dragon_hwjs";
        case 8:
            return "Dragon_gcjbntz";
        case 9:
            return "Dragon_dyldty";
        default:
            return nullptr;
    }
}

}  // namespace

DragonProxy::DragonProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

DragonProxy* DragonProxy::Current() { return host::Registered<DragonProxy>(); }

void DragonProxy::RequestDragonChallenge() { Send(ProtocolIn::CMD_DRAGON_CHALLENGE, {}); }

void DragonProxy::RequestDragonEnterGate(std::int32_t raidId) {
    Send(ProtocolIn::CMD_DRAGON_ENTERGATE, {raidId});
}

// The index is the 1-based card. It is narrowed to a byte because the protocol carries it as one,
// and the gate comes from curRaidId, not from the caller.
void DragonProxy::RequestDragonSelectOne(std::int32_t index) {
    Send(ProtocolIn::CMD_DRAGON_SELECTONE, {curRaidId, static_cast<std::uint8_t>(index)});
}

void DragonProxy::RequestDragonGetLast() { Send(ProtocolIn::CMD_DRAGON_GETLAST, {}); }

void DragonProxy::RequestDragonGetTeamProgress() { Send(ProtocolIn::CMD_DRAGON_GETTEAMPROGRESS, {}); }

void DragonProxy::RequestDragonGetFirstTeamInfo(std::int32_t raidId) {
    Send(ProtocolIn::CMD_DRAGON_GETFIRSTTEAMINFO, {raidId});
}

void DragonProxy::RequestDragonBossHpInfo() { Send(ProtocolIn::CMD_DRAGON_BOSSHPINFO, {}); }

void DragonProxy::RequestDragonLeaveScene() { Send(ProtocolIn::CMD_DRAGON_LEAVESCENE, {}); }

void DragonProxy::ResponseDragonChallenge(std::int32_t sceneId) {
    NotifyFacade(N::DRAGON_CAN_SHOW_MANY_PLAYER_CONFIRM_UI, sceneId);
}

// Only the ready result passes raidId on; a result other than the three known ones is ignored.
void DragonProxy::ResponseDragonEnterGate(std::int32_t result, std::int32_t raidId) {
    if (result == kEnterRefused)
        DragonTip(LocalizationText::GetText("Dragon_hbntzgfb"));
    else if (result == kEnterWon)
        NotifyFacade(N::DRAGON_OPEN_RESULT_UI);
    else if (result == kEnterReady)
        NotifyFacade(N::DRAGON_CAN_SHOW_MANY_PLAYER_CONFIRM_UI, raidId);
}

void DragonProxy::ResponseDragonSelectOne(DragonSelectOneVO vo) {
    dragonSelectOneVO = vo;
    NotifyFacade(N::DRAGON_CHOOSE_ONE_CARD);
}

void DragonProxy::ResponseDragonGetLast(DragonGetLastVO vo) {
    dragonGetLastVO = vo;
    NotifyFacade(N::DRAGON_UPDATE_LOCK_INFO);
}

// For members at 7, 5 and 9 the minimum is 5 and curRaidId becomes 6. For 7, 0 and 9 the loop
// stops at the 0 and the result is FirstGate(). An empty list, or one with only empty entries,
// also ends at FirstGate().
void DragonProxy::ResponseDragonGetTeamProgress(std::vector<std::optional<DragonGetTeamProgressVO>> list) {
    // The team's gate is one above the lowest gate its members cleared today, or the very first
    // gate as soon as one member cleared nothing today.
    curRaidId = 0;
    bool cleared = true;
    for (const std::optional<DragonGetTeamProgressVO>& record : list) {
        // An empty entry neither lowers the minimum nor counts as a member who cleared nothing.
        if (!record) continue;
        if (record->todayMaxId < 1) {
            curRaidId = 0;
            cleared = false;
            break;
        }
        // Zero stands for "no minimum yet"; it cannot be mistaken for a member's value, since
        // values below 1 have already left the loop.
        if (curRaidId == 0 || curRaidId >= record->todayMaxId) curRaidId = record->todayMaxId;
    }
    if (cleared && curRaidId > 0)
        ++curRaidId;
    else
        curRaidId = FirstGate();
    // The list is moved only after the loop has read it, and before the notification, whose
    // listeners need both it and curRaidId up to date.
    dragonGetTeamProgressVOList = std::move(list);
    NotifyFacade(N::DRAGON_UPDATE_TEAM_JIN_DU_INFO);
}

void DragonProxy::ResponseDragonGetFirstTeamInfo(DragonGetFirstTeamInfoVO vo) {
    dragonGetFirstTeamInfoVO = std::move(vo);
    NotifyFacade(N::DRAGON_UPDATE_FIRST_INFO);
}

void DragonProxy::ResponseDragonDropInfo(DragonDropInfoVO vo) {
    dragonDropInfoVO = std::move(vo);
    NotifyFacade(N::DRAGON_DROP_INFO);
}

void DragonProxy::ResponseDragonBossHpInfo(DragonBossHpInfoVO vo) {
    // Records pile up here, several for one monster included, until a reader removes them. The
    // optional is dereferenced unchecked, so the list must always exist.
    dragonBossHpInfoVOList->push_back(vo);
    NotifyFacade(N::DRAGON_UPDATE_BOSS_INFO);
}

void DragonProxy::ResponseDragonAlert(std::int32_t type, const std::string& tip) {
    constexpr std::int32_t kLevelShort = 6;
    if (type == kLevelShort) {
        // This code alone uses the server's text, which is put in front of the local one.
        DragonTip(tip + LocalizationText::GetText("LevelNotEnough"));
    } else if (const char* key = AlertKey(type)) {
        DragonTip(LocalizationText::GetText(key));
    }
}

// The scene order comes from the parameter and the dungeon from the table; among several rows of
// that scene the first in table order wins.
std::int32_t DragonProxy::FirstGate() {
    const std::vector<std::string> scenes = ParamParts(kScenesParam);
    if (scenes.empty()) return 0;
    const std::optional<std::int32_t> first = StringUtil::TryParseInt(scenes.front());
    if (!first) return 0;
    for (const LongmenPo& row : StaticDataManager::Instance().GetStaticData<LongmenPo>())
        if (row.sceneId == *first) return row.dungeonID;
    return 0;
}

std::int32_t DragonProxy::LastGate() {
    std::optional<std::int32_t> last;
    for (const LongmenPo& row : StaticDataManager::Instance().GetStaticData<LongmenPo>())
        if (!last || row.dungeonID > *last) last = row.dungeonID;
    // The cap at one below the largest value keeps "last gate + 1" from overflowing. An empty
    // table gives 2147483646, and so would a row holding 2147483647.
    return std::min(last.value_or(std::numeric_limits<std::int32_t>::max()),
                    std::numeric_limits<std::int32_t>::max() - 1);
}

std::vector<std::string> DragonProxy::ParamParts(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row || row->param.empty()) return {};
    return StringUtil::Split(row->param, '|');
}

void DragonProxy::Reset() {
    curRaidId = 0;
    dragonGetLastVO.reset();
    dragonDropInfoVO.reset();
    dragonGetFirstTeamInfoVO.reset();
    dragonSelectOneVO.reset();
    // Cleared and not reset, unlike the others: ResponseDragonBossHpInfo needs the list itself to
    // stay in place.
    dragonBossHpInfoVOList->clear();
    dragonGetTeamProgressVOList.reset();
}
