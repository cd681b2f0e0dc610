// The local role's own buffs: the list the screens show, one entry per buff id with a countdown,
// and the server-level experience buff the client adds itself.

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/BuffPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

namespace {

constexpr float kBuffTickRate = 0.2f;

const BuffPo* BuffRow(std::int32_t buffID) {
    return StaticDataManager::Instance().GetStaticData<BuffPo>(buffID);
}

// The id of the server-level experience buff, or nullopt (logged) when the parameter is missing.
std::optional<std::int32_t> ServerLvBuffId() {
    const SystemParamPo* row =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(RoleInfoProxy::kServerLvBuffParam);
    if (row == nullptr) {
        host::Log::Warning("RoleInfoProxy: no system parameter " +
                           std::to_string(RoleInfoProxy::kServerLvBuffParam) + " for the server-level buff");
        return std::nullopt;
    }
    return StringUtil::ParseInt(row->param);
}

void RaiseListUpdate(const std::vector<BufferVO>& list) {
    NotifyFacade(NotificationConstant::BUFF_LIST_UPDATE, list);
}

}  // namespace

void RoleInfoProxy::ResetBuffs() {
    // The held instances stay: the server may still lift one of them after the next login.
    listBuffs.reset();
    _waslockSkill = false;
}

// Tracks one buff instance by its uid in dicMyBuff and passes the change on to the list, which
// goes by buff id. Messages for another target change neither.
void RoleInfoProxy::updateBuffFromServer(std::int32_t targetId, std::int32_t uid, std::int32_t buffID,
                                         std::int32_t overlayCount, std::int32_t param, std::int32_t leftTime,
                                         std::int32_t skillLv) {
    // The novice dungeon holds every own buff at skill level 1.
    const bool novice = RoleSeams::IsInNewBieDungeon();
    // getMyUID falls back on the last known hero uid, so own buffs are still accepted while no
    // hero is available.
    if (targetId != getMyUID()) return;
    // A zero id or no time left means removal. The message's own id may be 0, so the id to take
    // out comes from the record held under the uid; an unknown uid changes nothing.
    if (buffID == 0 || leftTime <= 0) {
        const auto held = dicMyBuff.find(uid);
        if (held == dicMyBuff.end()) return;
        // Must come before the erase: delBuff gets a reference into the map entry, which the erase
        // destroys.
        delBuff(held->second);
        dicMyBuff.erase(uid);
        return;
    }
    BufferVO record;
    record.id = buffID;
    record.remainTime = leftTime;
    record.overlayCount = overlayCount;
    record.param = param;
    record.skillLv = novice ? 1 : skillLv;
    // Stored whether or not addBuff lists the buff, so that a later removal by uid still reaches
    // delBuff and its side effects.
    dicMyBuff[uid] = record;
    addBuff(record);
}

// Refreshes the entry with the same id or appends a new one. A refresh keeps the entry's place and
// raises the list update alone; ROLE_BUFF_ADD is for new entries.
void RoleInfoProxy::addBuff(const BufferVO& buffer) {
    std::vector<BufferVO>& list = listBuffs ? *listBuffs : listBuffs.emplace();
    const auto same =
        std::find_if(list.begin(), list.end(), [&](const BufferVO& b) { return b.id == buffer.id; });
    if (same != list.end()) {
        same->remainTime = buffer.remainTime;
        same->overlayCount = buffer.overlayCount;
        same->skillLv = buffer.skillLv;
        same->param = buffer.param;
        // Restarts the countdown from the new remaining time; updating the fields alone would
        // leave the timer on the old one.
        startBuffCD(*same);
        RaiseListUpdate(list);
        return;
    }
    const BuffPo* row = BuffRow(buffer.id);
    // A buff without a row, or with effect time 0, is never listed and raises no notification
    // here. An effect time of -1 passes and is listed.
    if (row != nullptr && row->effectTime != 0) {
        list.push_back(buffer);
        startBuffCD(list.back());
        NotifyFacade(NotificationConstant::ROLE_BUFF_ADD, buffer.id);
        RaiseListUpdate(list);
    }
    // Outside the listing test, so the trail shows even if its buff is not listed.
    if (buffer.id == kJumpTrailBuff) RoleSeams::ShowJumpTrail(true);
}

// Raises the list update even when no entry matched. The argument must not refer to an entry of
// listBuffs: the erase shifts the entries, and the id is read again afterwards.
void RoleInfoProxy::delBuff(const BufferVO& buffer) {
    // The list has one entry per buff id: the removal of any instance takes it out, so that a
    // lifted skill lock never outlives the server's word.
    std::vector<BufferVO>& list = listBuffs ? *listBuffs : listBuffs.emplace();
    const auto same =
        std::find_if(list.begin(), list.end(), [&](const BufferVO& b) { return b.id == buffer.id; });
    if (same != list.end()) list.erase(same);
    RaiseListUpdate(list);
    if (buffer.id == kJumpTrailBuff) RoleSeams::ShowJumpTrail(false);
}

// Timers are keyed by buff id, matching the one entry per id in the list. A row with effect time
// -1 makes the timer permanent; a remaining time of -1, as addWorldBuff copies from such a row, is
// raised to 0 seconds and the permanent flag carries the meaning.
void RoleInfoProxy::startBuffCD(const BufferVO& buffer) {
    const BuffPo* row = BuffRow(buffer.id);
    const bool permanent = row != nullptr && row->effectTime == -1;
    const float seconds = static_cast<float>(std::max<std::int64_t>(buffer.remainTime, 0));
    GameCDMgr::getInstance().startCDTimer(buffer.id, seconds, kBuffTickRate, std::nullopt, permanent);
}

// Copies the entries whose timer still runs, in list order; a null list gives an empty result and
// the source is not changed.
std::vector<BufferVO> RoleInfoProxy::getBuffInCD(const std::vector<BufferVO>* list) const {
    std::vector<BufferVO> running;
    if (list == nullptr) return running;
    for (const BufferVO& buffer : *list)
        if (GameCDMgr::getInstance().checkGameCD(buffer.id)) running.push_back(buffer);
    return running;
}

std::vector<BufferVO> RoleInfoProxy::removeNoneIconBuff(const std::vector<BufferVO>* list) const {
    std::vector<BufferVO> shown;
    if (list == nullptr) return shown;
    for (const BufferVO& buffer : *list) {
        const BuffPo* row = BuffRow(buffer.id);
        // A buff without a row is dropped just like one without an icon.
        if (row != nullptr && !row->icon.empty()) shown.push_back(buffer);
    }
    return shown;
}

// Takes out entries whose countdown is over. Only the list changes: dicMyBuff keeps the instance,
// so a later removal from the server still finds it.
void RoleInfoProxy::removeExpireBuff() {
    if (!listBuffs) return;
    bool removed = false;
    // Runs from the back so that an erase moves only entries already checked; with three entries i
    // takes 2, 1, 0.
    for (auto i = listBuffs->size(); i-- > 0;) {
        if (GameCDMgr::getInstance().getGameCD((*listBuffs)[i].id)) continue;
        listBuffs->erase(listBuffs->begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    // One update for the whole pass, and none when nothing expired.
    if (removed) RaiseListUpdate(*listBuffs);
}

bool RoleInfoProxy::isLockSkillBuff(std::int32_t buffID) {
    const BuffPo* row = BuffRow(buffID);
    return row != nullptr && EffectLocksSkill(row->effect);
}

// Only the part before "|" decides: "1|300,5|1" has types 1 and 5 and locks, while "1|5" has type
// 1 and does not.
bool RoleInfoProxy::EffectLocksSkill(const std::string& effect) {
    if (effect.empty()) return false;
    for (const std::string& item : StringUtil::Split(effect, ',')) {
        const std::int32_t type = StringUtil::ParseInt(StringUtil::Split(item, '|').front());
        if (type == 5 || type == 2) return true;
    }
    return false;
}

// Looks at listed buffs only, so one held in dicMyBuff but kept off the list does not lock.
bool RoleInfoProxy::isRoleInLockSKill() const {
    if (!listBuffs) return false;
    return std::any_of(listBuffs->begin(), listBuffs->end(),
                       [](const BufferVO& buffer) { return isLockSkillBuff(buffer.id); });
}

// Refreshes MyUID whenever a hero uid is available and otherwise returns the last one, 0 if there
// never was one.
std::int32_t RoleInfoProxy::getMyUID() {
    if (const std::optional<std::int32_t> hero = RoleSeams::HeroUid()) MyUID = *hero;
    return MyUID;
}

void RoleInfoProxy::buffInquire(std::int32_t targetID) {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MAP_BUFF).WriteInt(targetID));
}

void RoleInfoProxy::inquireMyBuff() {
    // Asks only for a present hero; getMyUID could yield a remembered uid or 0 here.
    if (const std::optional<std::int32_t> hero = RoleSeams::HeroUid()) buffInquire(*hero);
}

// Lists the buff without an entry in dicMyBuff, since it has no server uid; removal by uid cannot
// reach it, and delWorldBuff looks it up by buff id instead. A new entry raises the list update
// but not ROLE_BUFF_ADD.
void RoleInfoProxy::addWorldBuff(const ExpValueTable& table) {
    const std::optional<std::int32_t> id = ServerLvBuffId();
    if (!id) return;
    const BuffPo* row = BuffRow(*id);
    if (row == nullptr) {
        host::Log::Warning("RoleInfoProxy: no buff row " + std::to_string(*id) +
                           " for the server-level buff");
        return;
    }
    std::vector<BufferVO>& list = listBuffs ? *listBuffs : listBuffs.emplace();
    const auto same = std::find_if(list.begin(), list.end(), [&](const BufferVO& b) { return b.id == *id; });
    if (same != list.end()) {
        // The listed rate stays the one of the first message.
        same->remainTime = row->effectTime;
        startBuffCD(*same);
        RaiseListUpdate(list);
        return;
    }
    BufferVO buffer;
    buffer.id = row->id;
    buffer.remainTime = row->effectTime;
    buffer.skillLv = 1;
    buffer.overlayCount = 1;
    const auto rate = table.find("addRate");
    // Without an "addRate" entry the buff is still listed, with a rate of 0.
    buffer.param = rate != table.end() ? rate->second : 0;
    list.push_back(buffer);
    startBuffCD(list.back());
    RaiseListUpdate(list);
}

// Raises the list update even when the id is unknown or the buff was not listed, creating an empty
// list if none existed.
void RoleInfoProxy::delWorldBuff() {
    std::vector<BufferVO>& list = listBuffs ? *listBuffs : listBuffs.emplace();
    if (const std::optional<std::int32_t> id = ServerLvBuffId()) {
        const auto same =
            std::find_if(list.begin(), list.end(), [&](const BufferVO& b) { return b.id == *id; });
        if (same != list.end()) list.erase(same);
    }
    RaiseListUpdate(list);
}

void RoleInfoProxy::requestWorldBuffState() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
}
