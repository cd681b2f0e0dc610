/*
 * Keeps one record per exam stage, turns reward texts into experience and gold, and sends the
 * player's exam requests. A reward text runs through ForEachReward into RewardSum; RewardExp
 * scales the sums by the player's level, and ParseReward stores the results in the record. The
 * request methods only send and leave the stage records alone. The check methods answer from the
 * retrial and final records and show a tip whenever the player is turned away.
 */
#include "features/quests/quiz/ImperialExaminationProxy.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "base/text/IntegerText.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/wire/ByteArray.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Calls visit(id, amount) for every well-formed "id|amount" entry of the text.
template <class Visit>
void ForEachReward(std::string_view rewards, Visit visit) {
    while (!rewards.empty()) {
        const std::size_t comma = rewards.find(',');
        const std::string_view entry = rewards.substr(0, comma);
        // Without a further comma the entry is the whole rest and the remainder becomes empty,
        // which ends the loop. "5|10,7|2" visits (5, 10) and then (7, 2).
        rewards = comma == std::string_view::npos ? std::string_view() : rewards.substr(comma + 1);
        const std::size_t bar = entry.find('|');
        // An entry with no bar, such as the empty one between two commas, is skipped without a log
        // line; only an unreadable number is logged.
        if (bar == std::string_view::npos) continue;
        const std::optional<std::int64_t> id = IntegerText::TryParseLong(entry.substr(0, bar));
        const std::optional<std::int64_t> amount = IntegerText::TryParseLong(entry.substr(bar + 1));
        if (!id || !amount) {
            host::Log::Warning("ImperialExaminationProxy: reward \"" + std::string(entry) +
                               "\" is no item id and amount; it counts nothing");
            continue;
        }
        visit(*id, *amount);
    }
}

std::int64_t LevelExpParam() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // A factor of 0 makes RewardExp give 0 while there is no role.
    if (!role) return 0;
    const std::int32_t level = role->roleBaseInfo().level;
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level);
    if (!row) {
        host::Log::Warning("ImperialExaminationProxy: level " + std::to_string(level) +
                           " has no level row; rewards give no experience");
        return 0;
    }
    return row->lvExpParam;
}

void Send(const ByteArray& request) {
    // With no NetMgr in existence the request is dropped, and the caller is not told.
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(request);
}

std::string NpcName(std::int32_t npcId) {
    const NewMonsterPo* npc = NewTaskProxy::GetNpcDataByNpcID(npcId);
    return npc ? npc->name : std::string();
}

}  // namespace

ImperialExaminationProxy::ImperialExaminationProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

ImperialExaminationProxy* ImperialExaminationProxy::Current() {
    return host::Registered<ImperialExaminationProxy>();
}

// The pointer leads to a member, so it stays valid across Reset, which assigns new values in
// place.
ExaminationVo* ImperialExaminationProxy::StageRecord(std::int32_t type) {
    switch (type) {
        case EXAM_CONSTANT::EXAM_FIRST:
            return &data;
        case EXAM_CONSTANT::EXAM_RETRIAL:
            return &retrialData;
        case EXAM_CONSTANT::EXAM_FINAL:
            return &finalData;
        default:
            return nullptr;
    }
}

std::int64_t ImperialExaminationProxy::RewardSum(std::string_view rewards, std::int32_t itemId) {
    std::int64_t sum = 0;
    // Repeated entries of an item add up: "100003|50,100003|20" gives 70. The sum is held to 2^52
    // either way after each entry, so the two sums RewardExp adds reach 2^53 at most and convert
    // to double without loss.
    ForEachReward(rewards, [&](std::int64_t id, std::int64_t amount) {
        // Each amount is held to the int range first, so that no run of entries can wrap the sum.
        if (id == itemId)
            sum = std::clamp<std::int64_t>(sum + Clamped(amount), -(std::int64_t{1} << 52),
                                           std::int64_t{1} << 52);
    });
    return sum;
}

std::int32_t ImperialExaminationProxy::RewardExp(std::string_view rewards) {
    if (rewards.empty()) return 0;
    const std::int64_t amounts = RewardSum(rewards, LEVELEXP) + RewardSum(rewards, EXPERIENCE);
    // Leaving here also avoids the level lookup and its warning for rewards that hold no
    // experience.
    if (amounts == 0) return 0;
    // Amounts of 250 at an lvExpParam of 30 give 250 * 30 / 100 = 75. The clamp has to come before
    // the cast, since converting a double beyond the 64-bit range is undefined.
    const double scaled = static_cast<double>(amounts) * static_cast<double>(LevelExpParam()) / 100.0;
    return Clamped(static_cast<std::int64_t>(std::clamp(scaled, -9.0e18, 9.0e18)));
}

void ImperialExaminationProxy::ParseReward(ExaminationVo& record) {
    record.exp = RewardExp(record.rewards);
    record.gold = Clamped(RewardSum(record.rewards, GOLD));
}

void ImperialExaminationProxy::answerQuestion(std::int32_t answer, std::int32_t type) {
    // Each call stores its value, the -1 of a state request included, whether or not the request
    // can be sent.
    Answer = answer;
    ByteArray request(ProtocolIn::CMD_ANSWER_MSG_EXAM);
    request.WriteInt(answer).WriteInt(type);
    Send(request);
}

void ImperialExaminationProxy::chooseQuestionType(std::int32_t type) {
    ByteArray request(ProtocolIn::CMD_ANSWER_CHOOSE_EXAM);
    request.WriteInt(type);
    Send(request);
}

void ImperialExaminationProxy::startFinal() { Send(ByteArray(ProtocolIn::CMD_ANSWER_START_FINAL)); }

void ImperialExaminationProxy::requestLastReward(std::int32_t type) {
    ByteArray request(ProtocolIn::CMD_ANSWER_REQLASTREWARD);
    request.WriteInt(type);
    Send(request);
}

bool ImperialExaminationProxy::checkRetrialIsCurrentNPC(std::int32_t npcId) const {
    if (retrialData.isEnd) {
        PopTips::ShowPopTips(kFinishedTip);
        return false;
    }
    // A length of 0 means no question kind is chosen yet, so the tip names the activity's own NPC
    // instead of the record's examiner.
    if (retrialData.length == 0) {
        const GameSystemPo* activity =
            StaticDataManager::Instance().GetStaticData<GameSystemPo>(kRetrialActivity);
        PopTips::ShowPopTips("请您到" + NpcName(activity ? activity->npcId : 0) + "选择您的擅长类型");
        return false;
    }
    // A positive length ties the player to one examiner: with npcId 7 in the record, 7 passes and
    // 8 gets the tip.
    if (retrialData.length < 1 || npcId == retrialData.npcId) return true;
    PopTips::ShowPopTips("请您到" + NpcName(retrialData.npcId) + "答题");
    return false;
}

bool ImperialExaminationProxy::checkActivityRetrialAccepted() const {
    if (retrialData.isEnd) {
        PopTips::ShowPopTips(kFinishedTip);
        return false;
    }
    // The reverse of the check above: a length below 1 leaves the choice open, and a positive one
    // means the questions have begun.
    if (retrialData.length < 1) return true;
    PopTips::ShowPopTips("请您到" + NpcName(retrialData.npcId) + "答题");
    return false;
}

bool ImperialExaminationProxy::checkActivityFinalFinished() const {
    // True means the player is turned away here, unlike in the two retrial checks, so the tip goes
    // with true.
    if (!finalData.isEnd) return false;
    PopTips::ShowPopTips(kFinishedTip);
    return true;
}

void ImperialExaminationProxy::Reset() {
    data = {};
    retrialData = {};
    finalData = {};
    // These values repeat the member initialisers in the header and must change together with
    // them; both answers start at 1, not 0.
    rightAnswer = 1;
    NPC_MOVE_NPC_INDEX = 0;
    NPC_TYPE = 0;
    SEND_TYPE = EXAM_CONSTANT::EXAM_FIRST;
    Answer = 1;
}
