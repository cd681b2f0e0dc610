/*
 * Holds the guild boss state and links the server's messages with the screens. Requests leave
 * through Send; answers are stored first and announced afterwards, so a listener that reads the
 * proxy finds the new values. The ladder window needs both the records and a target, and
 * isHaveData carries the records' arrival over to the preview when the target is still unknown.
 * The fight flags are separate latches, set back by OnActivityOpened.
 */
#include "features/guildwar/boss/GangLingZhuProxy.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

namespace {
using N = NotificationConstant;

// Without a NetMgr the request is dropped and the caller gets no sign of it.
void Send(std::int32_t id, const RequestList& values) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}

// A record whose kill time or guild is 0 is no kill.
std::vector<Message::lingzhu::KillRecord> Kills(const std::vector<Message::lingzhu::KillRecord>& from) {
    std::vector<Message::lingzhu::KillRecord> kept;
    for (const auto& kill : from)
        if (kill.second != 0 && kill.guildid != 0) kept.push_back(kill);
    return kept;
}
}  // namespace

GangLingZhuProxy::GangLingZhuProxy() : host::Proxy(NAME) {}

GangLingZhuProxy* GangLingZhuProxy::Current() { return host::Registered<GangLingZhuProxy>(); }

// The records are asked for first. If no target is known when they arrive, the answer to the
// second request is what opens the window.
void GangLingZhuProxy::requestLingZhuBossTipsData(std::int32_t guildId) {
    Send(ProtocolIn::CMD_GUILD_BOSS_TOP, {guildId});
    requestLingZhuData(guildId);
}

void GangLingZhuProxy::requestLingZhuData(std::int32_t guildId) {
    Send(ProtocolIn::CMD_GUILD_BOSS_PREVIEW, {guildId});
}

void GangLingZhuProxy::SetTarget(std::int32_t bossId, std::int32_t guildId) {
    Send(ProtocolIn::CMD_GUILD_BOSS_SELECT, {bossId, guildId});
}

void GangLingZhuProxy::RequestEnterView(std::int32_t guildId) {
    host::UserLines::Say("guild boss: entering the fight");
    Send(ProtocolIn::CMD_GUILD_BOSS_JOIN_IN, {guildId});
}

void GangLingZhuProxy::requestInspire(std::int32_t guildId) {
    Send(ProtocolIn::CMD_GUILD_BOSS_INSPIRE, {guildId});
}

void GangLingZhuProxy::ExitView() {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(ByteArray(ProtocolIn::CMD_ACTIVITY_LEAVE_SCENE));
}

void GangLingZhuProxy::OnBossRecord(const Message::lingzhu::BossRecordRecord& record) {
    shortestList = Kills(record.shortest);
    recentlyList = Kills(record.recently);
    // Raised before ShowView, which lowers it again when a target is known and otherwise leaves it
    // up for addBossPreView.
    isHaveData = true;
    ShowView();
}

void GangLingZhuProxy::OnBossPreview(const Message::lingzhu::BossPreviewRecord& record) {
    bossPreviewList = record.previews;
    recentlySkillBossId = record.recentlySkillBossId;
    recentlySkillBossTime = record.recentlySkillBossTime;
    unLockedBossIdList = record.unlocked;
    challengeGuildBossId = record.target;
    addBossPreView();
}

void GangLingZhuProxy::OnBossRank(const Message::lingzhu::BossRankRecord& record) {
    HarmrankList = record.harm;
    PlanrankList = record.plan;
    UpdateRank();
}

// With target 0 the latch stays up and the window waits for the preview; with target 3 it drops
// and the window opens now. The flip expects the latch to be up: called with it down, it would
// raise it, and the next preview would open the window again.
void GangLingZhuProxy::ShowView() {
    if (challengeGuildBossId == 0) return;
    isHaveData = !isHaveData;
    NotifyFacade(N::GANG_BOSS_RECORD);
}

// Cards already on screen are refreshed first. Each latch is lowered before its notification, so a
// handler that leads back here doesn't open the same screen twice.
void GangLingZhuProxy::addBossPreView() {
    NotifyFacade(N::GANG_REFRESH_TRAGET);
    if (isOPen) {
        isOPen = false;
        NotifyFacade(N::GANGLINGZHU_OPEN);
    }
    if (isHaveData) {
        isHaveData = false;
        NotifyFacade(N::GANG_BOSS_RECORD);
    }
}

// The target is stored before the notification, because the cards are redrawn from the proxy.
void GangLingZhuProxy::RefreshTarget(std::int32_t bossId) {
    challengeGuildBossId = bossId;
    PopTips::ShowPopTips("设为目标成功");
    host::UserLines::Say("guild boss: target " + std::to_string(bossId));
    NotifyFacade(N::GANG_REFRESH_TRAGET, bossId);
}

// Reads inspirenum as it stands, so it must be updated before the call. The refresh goes out for
// any value; only 0 also closes the count-down tips and asks for the challenge view, while 10 just
// logs +10% and refreshes.
void GangLingZhuProxy::responseInspire() {
    if (inspirenum > 0)
        host::UserLines::Say("guild boss: inspired, the guild's damage +" + std::to_string(inspirenum) + "%");
    NotifyFacade(N::GANG_INSPIRE_REFRESH);
    if (inspirenum != 0) return;
    NotifyFacade(N::GANGLINGZHU_TIPS_HIDE);
    NotifyFacade(N::GANG_CHALLENGEVIEW);
}

void GangLingZhuProxy::UpdateRank() { NotifyFacade(N::GANG_BOSS_RANK_UPDATE); }

// Both flags are set before the notification so that its listeners see the finished fight. The
// pair is ordered seconds, then rank.
void GangLingZhuProxy::bossResult(bool success, std::int32_t seconds, std::int32_t rank) {
    IsSuccess = success;
    isEnd = true;
    NotifyFacade(N::GANG_BOSS_RESULT, std::array<std::int32_t, 2>{seconds, rank});
}

// The box count is passed on every time, the challenge view only at the first nonzero monster
// value after the latch was armed: values 0, 5, 4 raise it once, at 5.
void GangLingZhuProxy::UpdateBox(std::int32_t monster, std::int32_t boxes, std::int32_t) {
    NotifyFacade(N::GANG_BOXNUM_UPFATE, boxes);
    if (monster != 0 && isFirstSend) {
        isFirstSend = false;
        NotifyFacade(N::GANG_CHALLENGEVIEW);
    }
}

// Without re-arming isFirstSend, UpdateBox would not raise the challenge view in a second fight,
// and a set isBeginChallenge would keep the count-down tips from showing. The target, the times
// and the rank lists are left as they are.
void GangLingZhuProxy::OnActivityOpened() {
    IsSuccess = false;
    isEnd = false;
    isBeginChallenge = false;
    isFirstSend = true;
}

// Replaces the rows, so a pointer got from GetCurchallengePo must not be kept across this call.
void GangLingZhuProxy::AddData() { bosspo = StaticDataManager::Instance().GetStaticData<GuildBossPo>(); }

const GuildBossPo* GangLingZhuProxy::GetCurchallengePo(std::int32_t bossId) {
    if (!bosspo) AddData();
    const GuildBossPo* found = nullptr;
    // No early exit, so a later match overrides an earlier one. The result points into bosspo, and
    // is null when no row matches.
    for (const GuildBossPo& row : *bosspo)
        if (row.id == bossId) found = &row;
    return found;
}

std::int32_t GangLingZhuProxy::BestTime(std::int32_t bossId) const {
    std::int32_t best = 0;
    for (const bossPreview& entry : bossPreviewList)
        if (entry.guildbossid == bossId) best = entry.second;
    return best;
}

// Tells a missing entry from one whose time is 0; BestTime returns 0 for both.
bool GangLingZhuProxy::HasBestTime(std::int32_t bossId) const {
    return std::any_of(bossPreviewList.begin(), bossPreviewList.end(),
                       [bossId](const bossPreview& entry) { return entry.guildbossid == bossId; });
}

bool GangLingZhuProxy::IsUnlocked(std::int32_t bossId) const {
    return std::find(unLockedBossIdList.begin(), unLockedBossIdList.end(), bossId) !=
           unLockedBossIdList.end();
}

void GangLingZhuProxy::SendMessage(const std::string& text) {
    if (ChatProxy* chat = ChatProxy::Current()) chat->receiveChat(1018, 0, "", 0, text, 0, 0, 0, 0, {}, 2);
}
