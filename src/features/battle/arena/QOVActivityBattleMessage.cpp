/*
 * Turns the server's arena, battlefield and 武林殇 messages into calls on the current
 * QOVActivityBattleProxy. RegisterDecoders ties each opcode to a static handler, which reads a
 * record from the byte array and passes its fields on. Where a message carries entries that the
 * proxy stores one at a time, the old list is emptied, the entries are added, and the proxy's
 * closing call comes last, when the list is complete. The 武林殇 handlers also show tips and boxes
 * themselves, and the votes collected in AgreedIdList lead to the signup request.
 */
#include "features/battle/arena/QOVActivityBattleMessage.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewMonsterPo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/arena/QOVActivityBattleRecords.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace {

using namespace Message;
using Proxy = QOVActivityBattleProxy;

// The team the player is found in, or none.
std::shared_ptr<TeamSVO> MyTeam() {
    // Null stands both for a missing team model and for a player without a team, so callers need a
    // single check before using the result.
    TeamProxy* teams = TeamProxy::Current();
    if (!teams || !teams->HasMyTeam()) return nullptr;
    return teams->GetMyTeam();
}

// Gives 0 when there is no role model, so a record carrying a non-zero role id is then treated as
// another player's.
std::int64_t HeroRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

}  // namespace

// The arena's members are delivered before the match id: the team list is rebuilt first, then the
// proxy's ArenaStart is called with the team id.
void QOVActivityBattleMessage::ArenaStart(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const ArenaStartRecord record = ArenaStartRecord::Read(msg);
    // Emptied only after the record has been read, and before the loop, so that members of an
    // earlier match do not stay in the list beside the new ones.
    proxy->matchingTeamList.clear();
    for (const ArenaStartMember& m : record.members)
        proxy->SetTeamInfo(m.roleId, m.name, m.clan, m.camp, m.gender);
    proxy->ArenaStart(record.teamId);
}

// The message is read only if there is a proxy to receive it; the role id is the whole of what is
// passed on.
void QOVActivityBattleMessage::ArenaReady(ByteArray& msg) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaReady(ArenaRoleRecord::Read(msg).roleId);
}

// Both activities share the proxy's ArenaBeginMatch, told apart by its argument: 0 here for the
// arena, 1 from MingGuangBeginMatch. The message body is not read.
void QOVActivityBattleMessage::ArenaBeginMatch(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaBeginMatch(0);
}

// Ending a match is shared in the same way, but the activity is named by the proxy's own constant,
// kArena here and kBattlefield in MingGuangEndMatch.
void QOVActivityBattleMessage::ArenaEndMatch(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaEndMatch(Proxy::kArena);
}

void QOVActivityBattleMessage::ArenaInfo(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const ArenaInfoRecord record = ArenaInfoRecord::Read(msg);
    proxy->ArenaInfo(record.score, record.winnum, record.type);
}

// ArenaStatus on the proxy serves both activities, so the first argument must say which one the
// status and time belong to. MingGuangStatus makes the same call with kBattlefield.
void QOVActivityBattleMessage::ArenaStatus(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const ArenaStatusRecord record = ArenaStatusRecord::Read(msg);
    proxy->ArenaStatus(Proxy::kArena, record.status, record.time);
}

void QOVActivityBattleMessage::ArenaMatchCancell(ByteArray& msg) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaMatchCancell(ArenaRoleRecord::Read(msg).roleId);
}

void QOVActivityBattleMessage::ArenaKillInfo(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const ArenaKillInfoRecord record = ArenaKillInfoRecord::Read(msg);
    proxy->ArenaKillInfo(record.leftDieNum, record.rightDieNum);
}

// Rebuilds the result list player by player, then passes the winning camp, both sides' counts and
// the two singled-out role ids. That last call must stay after the loop, or it would run while the
// list is still empty or partial.
void QOVActivityBattleMessage::ArenaFinish(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const ArenaFinishRecord record = ArenaFinishRecord::Read(msg);
    // SetArenaFinishData is called once per member, so without this the previous fight's players
    // would remain in the list.
    proxy->arenaFinishList.clear();
    for (const ArenaFinishMember& m : record.members)
        proxy->SetArenaFinishData(m.roleId, m.name, m.camp, m.clan, m.lv, m.kill, m.die, m.award, m.gender,
                                  m.zhangong);
    proxy->ArenaFinish(record.winCamp, record.leftDieNum, record.rightDieNum, record.hunId, record.shenId);
}

// The three box types are separate fields of the record and are passed in order, so their position
// tells the proxy which box each belongs to.
void QOVActivityBattleMessage::ArenaBoxInfo(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const ArenaBoxInfoRecord record = ArenaBoxInfoRecord::Read(msg);
    proxy->ArenaBoxInfo(record.type1, record.type2, record.type3);
}

void QOVActivityBattleMessage::ArenaOpenBox(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaOpenBox();
}

void QOVActivityBattleMessage::ResponsePvpFinish(ByteArray& msg) { PvpFinishRecord::Read(msg); }

void QOVActivityBattleMessage::ArenaEvent(ByteArray& msg) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaEvent(BattleValueRecord::Read(msg).value);
}

void QOVActivityBattleMessage::MingGuangBeginMatch(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaBeginMatch(1);
}

void QOVActivityBattleMessage::MingGuangEndMatch(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->ArenaEndMatch(Proxy::kBattlefield);
}

void QOVActivityBattleMessage::MingGuangReady(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangReadyRecord record = MingGuangReadyRecord::Read(msg);
    proxy->MingGuangReady(record.roleId, record.lanNum, record.hongNum);
}

void QOVActivityBattleMessage::MingGuangReadyCancell(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->MingGuangReadyCancell();
}

// Carries the player's standing score and win count; the figures of a finished battle arrive
// through MingGuangEndResult instead.
void QOVActivityBattleMessage::MingGuangMyScore(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangMyScoreRecord record = MingGuangMyScoreRecord::Read(msg);
    proxy->MingGuangMyScore(record.score, record.winnum);
}

void QOVActivityBattleMessage::MingGuangStart(ByteArray& msg) {
    if (Proxy* proxy = Proxy::Current()) proxy->MingGuangStart(BattleValueRecord::Read(msg).value);
}

void QOVActivityBattleMessage::MingGuangStatus(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangStatusRecord record = MingGuangStatusRecord::Read(msg);
    proxy->ArenaStatus(Proxy::kBattlefield, record.status, record.time);
}

// Sets the camp of one role per message, unlike the arena, whose members arrive with their camps
// together in ArenaStart.
void QOVActivityBattleMessage::MingGuangCamp(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangCampRecord record = MingGuangCampRecord::Read(msg);
    proxy->MingGuangCamp(record.roleId, record.camp);
}

void QOVActivityBattleMessage::MingGuangTotalScoreInfo(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangTotalScoreRecord r = MingGuangTotalScoreRecord::Read(msg);
    proxy->MingGuangTotalScoreInfo(r.camp1score, r.camp2score, r.camp1capture, r.camp2capture);
}

// Replaces the whole standings list, then passes the kills, assists and contribution that stand
// outside the player entries in the record.
void QOVActivityBattleMessage::MingGuangInfoList(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangInfoListRecord record = MingGuangInfoListRecord::Read(msg);
    // emplace both creates the list if there was none and discards the old one. It must come
    // before the reserve below, which needs a list to exist, and it leaves an empty list, not an
    // absent one, when no players are sent.
    proxy->mingGuangList.emplace();
    proxy->mingGuangList->reserve(record.players.size());
    for (const MingGuangPlayerEntry& p : record.players)
        proxy->SetMingGuangListInfo(p.camp, p.name, p.clan, p.killnum, p.assist, p.contrib);
    proxy->MingGuangInfoList(record.killnum, record.assist, record.contrib);
}

// Refills the honours of a finished battlefield before announcing the winning camp, so the
// one-argument MingGuangRankResult runs with the new entries in place.
void QOVActivityBattleMessage::MingGuangRankResult(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangRankResultRecord record = MingGuangRankResultRecord::Read(msg);
    proxy->mingGuangWinList.clear();
    for (const MingGuangHonourEntry& h : record.honours)
        proxy->SetMingGuangResultInfo(h.type, h.camp, h.name, h.clan, h.gender, h.value);
    proxy->MingGuangRankResult(record.winCamp);
}

// Uses the five-argument overload of MingGuangRankResult, which takes figures and no camp. The
// overload is chosen by argument count alone, so adding or dropping an argument here changes which
// one is meant.
void QOVActivityBattleMessage::MingGuangEndResult(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangEndResultRecord r = MingGuangEndResultRecord::Read(msg);
    proxy->MingGuangRankResult(r.mingguangScore, r.killnum, r.assist, r.contrib, r.battleScore);
}

void QOVActivityBattleMessage::MingGuangEndorse(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangEndorseRecord record = MingGuangEndorseRecord::Read(msg);
    proxy->MingGuangEndorse(record.type, record.num);
}

// The player's name is passed on as received, without the escaping that the tips further down
// apply to names.
void QOVActivityBattleMessage::MingGuangContinueKillNumbroad(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangKillStreakRecord record = MingGuangKillStreakRecord::Read(msg);
    proxy->MingGuangContinueKillNumbroad(record.name, record.killnum);
}

void QOVActivityBattleMessage::MingGuangCampScorebroad(ByteArray& msg) {
    if (Proxy* proxy = Proxy::Current()) proxy->MingGuangCampScorebroad(BattleByteRecord::Read(msg).value);
}

void QOVActivityBattleMessage::MingGuangCapturebroad(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangCaptureRecord r = MingGuangCaptureRecord::Read(msg);
    proxy->MingGuangCapturebroad(r.textId, r.name, r.treasureId, r.camp, r.id);
}

// Replaces the full task list and then passes the times count. The single-task replies below do
// not clear the list here; they leave the change to the proxy.
void QOVActivityBattleMessage::MingGuangTaskList(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const MingGuangTaskListRecord record = MingGuangTaskListRecord::Read(msg);
    proxy->mingGuangTaskList.clear();
    for (const MingGuangTaskEntry& t : record.tasks)
        proxy->SetTaskData(t.id, t.taskid, t.progress, t.state, t.index);
    proxy->MingGuangTaskList(record.times);
}

// The reply begins with a result byte, and a task id follows only when that byte is 1. The byte
// must therefore be read first, and the tail must not be read for other results. A result of 1
// with id 12 is passed on as (1, 12), a result of 3 as (3, 0).
void QOVActivityBattleMessage::MingGuangGetAward(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const std::int32_t result = BattleByteRecord::Read(msg).value;
    const std::int32_t id = result == 1 ? MingGuangTaskIdTail::Read(msg).id : 0;
    proxy->MingGuangGetAward(result, id);
}

// Laid out like MingGuangGetAward: the list of offered tasks follows only a result of 1. For other
// results the proxy still gets the call, with an empty vector, so it can react to the failure.
void QOVActivityBattleMessage::MingGuangAcceptList(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const std::int32_t result = BattleByteRecord::Read(msg).value;
    std::vector<std::int32_t> tasks;
    if (result == 1) tasks = MingGuangAcceptListTail::Read(msg).tasks;
    proxy->MingGuangAcceptList(result, std::move(tasks));
}

// A newly taken task follows a result of 1; otherwise the tail stays as default-constructed and
// the result tells the proxy how the request went. The two zeros in the call are progress and
// state, in the order SetTaskData also uses.
void QOVActivityBattleMessage::MingGuangAcceptOne(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const std::int32_t result = BattleByteRecord::Read(msg).value;
    MingGuangAcceptOneTail task;
    if (result == 1) task = MingGuangAcceptOneTail::Read(msg);
    // A task just taken has made no progress, whatever the server says of it.
    proxy->MingGuangAcceptOne(result, task.times, task.id, task.taskid, 0, 0, task.index);
}

// As with the award, the id is read only after a result of 1 and is 0 otherwise, so the id means
// something only together with the result.
void QOVActivityBattleMessage::MingGuangDropTask(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const std::int32_t result = BattleByteRecord::Read(msg).value;
    const std::int32_t id = result == 1 ? MingGuangTaskIdTail::Read(msg).id : 0;
    proxy->MingGuangDropTask(result, id);
}

// Converts the wire points into the mini-map's own type. The record is not const so that its flags
// can be moved out instead of copied; it must not be used after the call.
void QOVActivityBattleMessage::MingGuangGetCampListPos(ByteArray& msg) {
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    MingGuangCampListPosRecord record = MingGuangCampListPosRecord::Read(msg);
    std::vector<MiniMapPointInfo> points;
    points.reserve(record.points.size());
    for (const MingGuangPointEntry& p : record.points) points.push_back({p.x, p.y, p.z, p.isTeam, p.isSelf});
    proxy->MingGuangGetCampListPos(std::move(points), std::move(record.flags));
}

void QOVActivityBattleMessage::MingGuangRestartMatch(ByteArray&) {
    if (Proxy* proxy = Proxy::Current()) proxy->MingGuangRestartMatch();
}

void QOVActivityBattleMessage::taoYuanSignupAlert(ByteArray&) {}

// Only decodes; OnSignup does the work on a finished record, so the rule for the tips does not
// depend on the byte layout.
void QOVActivityBattleMessage::taoYuanSignup(ByteArray& msg) { OnSignup(TaoYuanSignupRecord::Read(msg)); }

// Shows at most one tip: the team members already signed up if there are any, otherwise the wait
// until entry. Without a team the name list stays empty, and the wait is considered directly.
void QOVActivityBattleMessage::OnSignup(const TaoYuanSignupRecord& record) {
    Proxy* proxy = Proxy::Current();
    // Stored before the early return below, so the entry time is kept even when the reply only
    // reports members who had signed up already.
    if (proxy) proxy->reachRobberyJoinTime = record.joinTime;
    std::string names;
    if (const auto team = MyTeam()) {
        for (const std::int64_t id : record.roleIds) {
            // The record may list roles outside the player's team, and those are not named. Each
            // name is escaped so that characters in it are not taken as rich-text markup, and the
            // trailing blank separates it from the next name or the closing words.
            if (!team->HasMemberRoleID(id)) continue;
            if (const auto member = team->GetMember(id)) names += host::RichText::Escape(member->Name) + " ";
        }
    }
    if (!names.empty()) {
        PopTips::ShowPopTips("队伍中 " + names + "已经报过名了");
        return;
    }
    // The server clock has a fraction, which is cut off before the subtraction. With a join time
    // of 1000 and a clock of 939.7 the tip says 61 seconds; 64-bit values keep the difference from
    // overflowing.
    const auto now = static_cast<std::int64_t>(std::trunc(GameApp::serverSecond.load()));
    const std::int64_t wait = static_cast<std::int64_t>(record.joinTime) - now;
    // From the join second onward the wait is 0 or negative, and no countdown is shown.
    if (wait >= 1) PopTips::ShowPopTips("活动将于 " + std::to_string(wait) + " 秒后可进入，请不要下线");
}

void QOVActivityBattleMessage::taoYuanAlert(ByteArray&) {
    MessageBox::Show("提示", "武林殇活动开启了，快去进入活动场地？", {}, MessageBoxStyleType::OK, {}, {}, 0,
                     "", "", CanvasLayerOption::Overlay);
}

// The message is decoded before the proxy is looked up, and the three counts are handed over as
// one value, so they change together.
void QOVActivityBattleMessage::taoYuanCreature(ByteArray& msg) {
    const TaoYuanCreatureRecord r = TaoYuanCreatureRecord::Read(msg);
    if (Proxy* proxy = Proxy::Current())
        proxy->SetPeachRobberyCreatureInfo({r.monsterNum, r.treasureNum, r.playerNum});
}

// Keeps the start time in its own field, apart from the join time that OnSignup stores.
void QOVActivityBattleMessage::taoYuanStartTime(ByteArray& msg) {
    const std::int32_t start = TaoYuanStartTimeRecord::Read(msg).startTime;
    if (Proxy* proxy = Proxy::Current()) proxy->reachRobberyStartTime = start;
}

void QOVActivityBattleMessage::taoYuanGatherKey(ByteArray& msg) {
    OnGatherKey(TaoYuanGatherKeyRecord::Read(msg));
}

// Words the tip from the viewer's side: whoever took the item is told to hide, everyone else is
// told to go after it.
void QOVActivityBattleMessage::OnGatherKey(const TaoYuanGatherKeyRecord& record) {
    SceneController* scene = SceneController::instance();
    // With no scene or no hero in it the news is dropped, not kept for later.
    if (!scene || !scene->hero()) return;
    // A monster id missing from the static table leaves the name empty, and the tip is still
    // shown.
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(record.monsterId);
    const std::string monsterName = monster ? monster->name : std::string();
    if (record.roleId == HeroRoleId())
        PopTips::ShowPopTips("你获得了" + monsterName + "，快找个地方躲起来");
    else
        PopTips::ShowPopTips(host::RichText::Escape(record.name) + " 获得了" + monsterName + "，快去抢夺吧");
}

// Agree is 1 for yes and 0 for no, the same coding OnVote reads: there anything but 1 counts as a
// refusal.
void QOVActivityBattleMessage::SendVote(std::int32_t agree) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_TAOYUAN_SIGNUP_TEAM_VOTE, TaoYuanVoteRequestRecord{agree}));
}

// Asks an ordinary team member to agree to the signup. Players without a team, or not listed in
// it, are not asked, and neither is the captain, whom OnVote leaves out of the count in turn.
void QOVActivityBattleMessage::taoYuanSignupTeamInquiry(ByteArray&) {
    const auto team = MyTeam();
    if (!team || !team->IsTeamContainSelf() || team->IsCaptainOfTeam()) return;
    // Made once, for every inquiry.
    static const MessageBox::Action agree = [] { SendVote(1); };
    // Letting the box run out for kInquirySeconds sends a refusal, so the vote does not stay open
    // because one member gave no answer.
    static const MessageBox::Action timedOut = [] { SendVote(0); };
    MessageBox::Show("武林殤报名", "是否报名参加武林殇?", agree, MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {},
                     timedOut, kInquirySeconds, "确定", "取消", CanvasLayerOption::Overlay);
}

void QOVActivityBattleMessage::taoyuanSignupTeamVote(ByteArray& msg) { OnVote(TaoYuanVoteRecord::Read(msg)); }

// Handles one member's vote. A refusal is shown as a tip; an agreement is noted on the captain's
// client, and once all members but the captain are in the list, the signup is sent. With captain 1
// and members 2 and 3, a yes from 2 stops at 3, and a yes from 3 completes the list.
void QOVActivityBattleMessage::OnVote(const TaoYuanVoteRecord& record) {
    const bool agreed = record.agree == 1;
    const auto team = MyTeam();
    if (!agreed && team) {
        // A voter who is no longer in the team has no name to show, so the tip is left out.
        if (const auto member = team->GetMember(record.roleId))
            PopTips::ShowPopTips(host::RichText::Escape(member->Name) + "决绝了报名");
    }
    if (!team) return;
    Proxy* proxy = Proxy::Current();
    if (!proxy) return;
    const bool captain = team->IsTeamContainSelf() && team->IsCaptainOfTeam();
    // Only the captain's client records agreements here, which keeps the other members' clients
    // from sending the signup too. A repeated yes adds the id twice, which does no harm, as the
    // check below only looks for presence.
    if (agreed && captain) proxy->AgreedIdList.push_back(record.roleId);
    for (const auto& member : team->Members) {
        // The captain casts no vote, so requiring the captain's id would block the signup for
        // good. Empty member slots are passed over for the same reason.
        if (!member || member->RoleID == team->CaptainID) continue;
        const auto& agreedIds = proxy->AgreedIdList;
        // The first member without a recorded agreement ends the handler, leaving the list as it
        // is for the next vote to add to.
        if (std::find(agreedIds.begin(), agreedIds.end(), member->RoleID) == agreedIds.end()) return;
    }
    // An earlier signup's agreements must not count toward the next one.
    proxy->AgreedIdList.clear();
    // The request has an empty body; the reply comes back through taoYuanSignup.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_TAOYUAN_SIGNUP, {});
}

// Connects the opcodes to the handlers above. The opcodes come from ProtocolOut, the server's
// messages to the client, while requests sent from here use ProtocolIn. A new message needs its
// line here as well as a handler, since nothing else in this class links the two.
void QOVActivityBattleMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    using M = QOVActivityBattleMessage;
    table.Register(Opcode(P::CMD_ARENA_START), &M::ArenaStart);
    table.Register(Opcode(P::CMD_ARENA_READY), &M::ArenaReady);
    table.Register(Opcode(P::CMD_ARENA_BEGIN_MATCH), &M::ArenaBeginMatch);
    table.Register(Opcode(P::CMD_ARENA_END_MATCH), &M::ArenaEndMatch);
    table.Register(Opcode(P::CMD_ARENA_INFO), &M::ArenaInfo);
    table.Register(Opcode(P::CMD_ARENA_STATUS), &M::ArenaStatus);
    table.Register(Opcode(P::CMD_ARENA_MATCH_CANCELL), &M::ArenaMatchCancell);
    table.Register(Opcode(P::CMD_ARENA_KILL_INFO), &M::ArenaKillInfo);
    table.Register(Opcode(P::CMD_ARENA_FINISH), &M::ArenaFinish);
    table.Register(Opcode(P::CMD_ARENA_BOXINFO), &M::ArenaBoxInfo);
    table.Register(Opcode(P::CMD_ARENA_OPENBOX), &M::ArenaOpenBox);
    table.Register(Opcode(P::CMD_PVP_FINISH), &M::ResponsePvpFinish);
    table.Register(Opcode(P::CMD_ARENA_EVENT), &M::ArenaEvent);
    table.Register(Opcode(P::CMD_MINGGUANG_BEGIN_MATCH), &M::MingGuangBeginMatch);
    table.Register(Opcode(P::CMD_MINGGUANG_END_MATCH), &M::MingGuangEndMatch);
    table.Register(Opcode(P::CMD_MINGGUANG_READY), &M::MingGuangReady);
    table.Register(Opcode(P::CMD_MINGGUANG_READY_CANCELL), &M::MingGuangReadyCancell);
    table.Register(Opcode(P::CMD_MINGGUANG_MYSCORE), &M::MingGuangMyScore);
    table.Register(Opcode(P::CMD_MINGGUANG_START), &M::MingGuangStart);
    table.Register(Opcode(P::CMD_MINGGUANG_STATUS), &M::MingGuangStatus);
    table.Register(Opcode(P::CMD_MINGGUANG_CAMP), &M::MingGuangCamp);
    table.Register(Opcode(P::CMD_MINGGUANG_TOTALSCOREINFO), &M::MingGuangTotalScoreInfo);
    table.Register(Opcode(P::CMD_MINGGUANG_INFO_LIST), &M::MingGuangInfoList);
    table.Register(Opcode(P::CMD_MINGGUANG_RANK_RESULT), &M::MingGuangRankResult);
    table.Register(Opcode(P::CMD_MINGGUANG_END_RESULT), &M::MingGuangEndResult);
    table.Register(Opcode(P::CMD_MINGGUANG_ENDORSE), &M::MingGuangEndorse);
    table.Register(Opcode(P::CMD_MINGGUANG_CONTINUEKILLNUMBROAD), &M::MingGuangContinueKillNumbroad);
    table.Register(Opcode(P::CMD_MINGGUANG_CAMPSCOREBROAD), &M::MingGuangCampScorebroad);
    table.Register(Opcode(P::CMD_MINGGUANG_CAPTUREBROAD), &M::MingGuangCapturebroad);
    table.Register(Opcode(P::CMD_MINGGUANG_TASKLIST), &M::MingGuangTaskList);
    table.Register(Opcode(P::CMD_MINGGUANG_GETAWARD), &M::MingGuangGetAward);
    table.Register(Opcode(P::CMD_MINGGUANG_ACCEPTLIST), &M::MingGuangAcceptList);
    table.Register(Opcode(P::CMD_MINGGUANG_ACCEPTONE), &M::MingGuangAcceptOne);
    table.Register(Opcode(P::CMD_MINGGUANG_DROPTASK), &M::MingGuangDropTask);
    table.Register(Opcode(P::CMD_MINGGUANG_GETCAMPLIST_POS), &M::MingGuangGetCampListPos);
    table.Register(Opcode(P::CMD_MINGGUANG_RESTART_MATCH), &M::MingGuangRestartMatch);
    table.Register(Opcode(P::CMD_TAOYUAN_SIGNUP_ALERT), &M::taoYuanSignupAlert);
    table.Register(Opcode(P::CMD_TAOYUAN_SIGNUP), &M::taoYuanSignup);
    table.Register(Opcode(P::CMD_TAOYUAN_ALERT), &M::taoYuanAlert);
    table.Register(Opcode(P::CMD_TAOYUAN_CREATURE), &M::taoYuanCreature);
    table.Register(Opcode(P::CMD_TAOYUAN_START_TIME), &M::taoYuanStartTime);
    table.Register(Opcode(P::CMD_TAOYUAN_GATHER_KEY), &M::taoYuanGatherKey);
    table.Register(Opcode(P::CMD_TAOYUAN_SIGNUP_TEAM_INQUIRY), &M::taoYuanSignupTeamInquiry);
    table.Register(Opcode(P::CMD_TAOYUAN_SIGNUP_TEAM_VOTE), &M::taoyuanSignupTeamVote);
}
