/*
 * Runs the client side of the guild quiz: prepare, start, reward and end each change what is
 * shown, and the result only pops a tip. Each of the first three builds a new GuildAnswerVO and
 * hands it to updateGuildAnswer, so fields a phase does not set fall back to their defaults. All
 * of them share step, which is only read here until the end sets it to 0.
 */
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/guild/model/GangProxy.h"
#include "features/quests/records/QuestionBankPo.h"
#include "host/log/UserLines.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

const QuestionBankPo* Question(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<QuestionBankPo>(id);
}

}  // namespace

void GangProxy::updateGuildAnswer(AnswerData data) {
    // Stored before the notification, so listeners read the new phase.
    _guildAnswerData = std::move(data);
    SendNotification(N::GUILD_ANSWER_UPDATE);
}

void GangProxy::requestGuildAnswerInfo() {
    if (!haveGuild()) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    NetMgr* net = NetMgr::Existing();
    if (!role || !net) return;
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_GUILD_ANSWER_INFO);
    request.WriteInt(role->roleBaseInfo().guildId);
    net->SendRequest(request);
}

void GangProxy::guildAnswerPrepare(float sec) {
    if (!haveGuild()) return;
    auto data = std::make_shared<GuildAnswerVO>();
    data->turnLeftSec = sec;
    data->step = step;
    // Three steps make one question: step 0 to 2 gives question 1, step 3 gives question 2. The 5
    // and 60 seconds are fixed text and do not follow sec.
    data->content = "答题竞赛第" + std::to_string(step / 3 + 1) + "题，5秒后放题，答题时限60秒";
    host::UserLines::Say("guild: quiz " + data->content);
    updateGuildAnswer(std::move(data));
}

void GangProxy::guildAnswerStart(std::int32_t id, float sec) {
    if (!haveGuild()) return;
    const QuestionBankPo* row = Question(id);
    // An unknown question id leaves the previous phase's data on show.
    if (!row) return;
    auto data = std::make_shared<GuildAnswerVO>();
    data->answerSec = sec;
    data->content = row->question;
    data->id = id;
    data->step = step;
    host::UserLines::Say("guild: quiz question " + row->question);
    updateGuildAnswer(std::move(data));
}

void GangProxy::guildAnswerReward(std::int32_t quest, const std::string& players, float sec) {
    // Needs data from an earlier phase, so a reward arriving after guildAnswerEnd is ignored.
    if (!haveGuild() || !_guildAnswerData) return;
    const QuestionBankPo* row = Question(quest);
    if (!row) return;
    auto data = std::make_shared<GuildAnswerVO>();
    // No 1 is added here, unlike in the prepare text: step 3 gives number 1.
    data->content = "<color=#70b2ea>题目" + std::to_string(step / 3) + ":</color>" + row->question + "\n" +
                    "<color=#70b2ea>答案:</color>" + row->answer;
    data->bestPlayer = players;
    data->turnLeftSec = sec;
    data->step = step;
    host::UserLines::Say("guild: quiz answer " + row->answer);
    updateGuildAnswer(std::move(data));
}

// flag matters only for a correct answer; every results value other than 1 counts as wrong.
void GangProxy::guildAnswerResult(std::int32_t results, std::int32_t flag) {
    if (!haveGuild()) return;
    if (results == 1)
        PopTips::ShowPopTips(flag == 1 ? "恭喜你，文思敏捷，获得前三名额外奖励！" : "回答正确，获得奖励!");
    else
        PopTips::ShowPopTips("回答错误，获得少量奖励！");
}

void GangProxy::guildAnswerEnd() {
    // Cleared even without a guild, so a player who has left keeps no old question.
    _guildAnswerData.reset();
    if (!haveGuild()) return;
    step = 0;
    SendNotification(N::GUILD_ANSWER_END);
}
