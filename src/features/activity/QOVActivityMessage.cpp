/*
 * Turns the activity hall's server messages into model changes and facade notifications.
 * RegisterDecoders ties opcodes to the static handlers; a handler reads its record from the
 * message, updates whichever proxy is registered, and then notifies the screens or shows a tip.
 * The class holds no state of its own: what lasts lives in the proxies, which are looked up on
 * each call and may be absent. Models are generally written before the notification goes out,
 * because listeners may read them at once.
 */
#include "features/activity/QOVActivityMessage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/ActivityType.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/GameSystemPo.h"
#include "core/wire/WireErrors.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/ActivityWireRecords.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/activity/RecvBoxInfoData.h"
#include "features/activity/WorldBossPo.h"
#include "features/activity/race/ParkourProxy.h"
#include "host/log/UserLines.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/unlocks/SystemOpenRecords.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

using N = NotificationConstant;

constexpr std::int32_t kGuildWarFinals = 5129;
constexpr std::int32_t kGuildWarFinalsToo = 5199;
constexpr std::int32_t kGuildLord = 5141;

// Splits at commas and keeps empty pieces: "4,7,12" gives three ids, "4," gives "4" and an empty
// one, and an empty text gives none. The results are views into the caller's text, which must
// outlive them.
std::vector<std::string_view> Ids(std::string_view text) {
    std::vector<std::string_view> ids;
    if (text.empty()) return ids;
    while (true) {
        const std::size_t comma = text.find(',');
        ids.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace

// Has to run before messages are dispatched through this table; a new handler needs its own line
// here to be reached by opcode.
void QOVActivityMessage::RegisterDecoders(CommandManager& table) {
    using M = QOVActivityMessage;
    table.Register(Opcode(ProtocolOut::CMD_ROLE_LIVENESS), &M::RecvPlayerLivePoint);
    table.Register(Opcode(ProtocolOut::CMD_ACTIVITY_OPEN), &M::RecvActivityOpen);
    table.Register(Opcode(ProtocolOut::CMD_ACTIVITY_INFO), &M::RecvActivityNumber);
    table.Register(Opcode(ProtocolOut::CMD_LEVEL_REWARD), &M::updateLevelRewards);
    table.Register(Opcode(ProtocolOut::CMD_ACTIVITY_CLOSE), &M::RecvActivityClose);
    table.Register(Opcode(ProtocolOut::CMD_ACTIVITY_FINISH), &M::activityFinish);
    table.Register(Opcode(ProtocolOut::CMD_FETCH_BOX), &M::SendGetBox);
    table.Register(Opcode(ProtocolOut::CMD_BOX_INFO), &M::RecvBoxInfo);
    table.Register(Opcode(ProtocolOut::CMD_BOX_INFO_NEW), &M::RecvPlayerLiveBoxGet);
    table.Register(Opcode(ProtocolOut::CDM_OPEN_BOX_NEW), &M::BoxGetResult);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_INFO), &M::ResponseBossInfo);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_GETHP), &M::ResponseBossHPInfo);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_TREASUREBOX_INFO), &M::ResponseBossBoxInfo);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_TREASUREBOX_ERROR), &M::BoxError);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_REFRESH), &M::bossReflush);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_OPENSTATE), &M::OnResponseWorldBossNianOpenState);
}

void QOVActivityMessage::RecvPlayerLivePoint(ByteArray& msg) {
    const auto record = activity::LivePointRecord::Read(msg);
    QOVActivityLivePointBoxProxy* boxes = QOVActivityLivePointBoxProxy::Current();
    if (!boxes) return;
    boxes->LivePoint = record.livePoint;
    boxes->LivePointToday = record.livePointToday;
    // Both totals are stored first, since the rebuild compares today's points with what each box
    // needs.
    boxes->updateBoxState();
}

// Shared by the open and close messages. The hall's model is updated first, then the activities
// with their own flags or screens, and last the general refresh, the log line and the notify
// message, which is added on opening and cleared on closing. Without the hall's proxy the
// notifications still go out, but the model and the notify messages are left alone.
void QOVActivityMessage::OnActivityOpenState(std::int32_t id, bool open) {
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (activities) activities->updateActivityOpenState(id, open);
    if (id == ActivityType::PARKOUR) {
        if (ParkourProxy* race = ParkourProxy::Current()) race->SetOpen(open);
        NotifyFacade(N::PARKOUR_OPEN_OR_CLOSE);
    } else if (id == ActivityType::GANG_WARS_PRELIMINARY) {
        if (activities) activities->isOpenGangWarsPre = open;
        NotifyFacade(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, open);
    } else if (id == kGuildWarFinals || id == kGuildWarFinalsToo) {
        // The finals only set a flag that others read; unlike the preliminary round they send no
        // notification of their own.
        if (activities) activities->isOpenGangWarsFinal = open;
    } else if (id == kGuildLord && open) {
        NotifyFacade(N::GANG_VIEWREFRESH);
        const ActivitySeams& guildLord = ActivitySeams::Instance();
        guildLord.newGangLingZhuFight();
        const std::int32_t challenged = guildLord.challengeGuildBossId();
        // Zero means no boss has been challenged. Then only the open flag is set; any other id
        // sends the open notification instead.
        if (challenged != 0)
            NotifyFacade(N::GANGLINGZHU_OPEN);
        else
            guildLord.setGangLingZhuOpen(true);
    }
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM);
    // Sent for a close of any activity, not just one that has matching, so a listener must cope
    // with having nothing to close.
    if (!open) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
    const ActivityVO* vo = activities ? activities->getActivityVO(id) : nullptr;
    // The log falls back to the bare id when the activity is not in the model or has no system
    // row, so neither pointer is followed while null.
    const std::string name = vo && vo->gameSystemPo ? vo->gameSystemPo->name : std::to_string(id);
    host::UserLines::Say("activity: " + name + (open ? " opened" : " closed"));
    if (!activities) return;
    constexpr std::int32_t kActivityMessage = static_cast<std::int32_t>(NotifyMessageType::Activity);
    if (open)
        activities->addActNotifyMessage(kActivityMessage, id);
    else
        activities->clearNotifyMessage(kActivityMessage, id);
}

void QOVActivityMessage::RecvActivityOpen(ByteArray& msg) {
    OnActivityOpenState(activity::IdRecord::Read(msg).id, true);
}

void QOVActivityMessage::RecvActivityClose(ByteArray& msg) {
    OnActivityOpenState(activity::IdRecord::Read(msg).id, false);
}

void QOVActivityMessage::RecvActivityNumber(ByteArray& msg) {
    const auto record = activity::ActivityNumberRecord::Read(msg);
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (activities) {
        // All entries are applied before the first notification, so a screen that refreshes on it
        // sees the whole message and not a half-updated list.
        for (const activity::ActivityInfoData& entry : record.entries)
            activities->updateActivityVO(entry.id, entry.num, entry.isOpen, entry.boxState, entry.rewardNum);
    }
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM);
    if (activities) activities->updateActivityInfoAtFiveClock();
    NotifyFacade(N::ACTIVITY_NUMER_UPDATE);
    if (activities) activities->clearActivityNotifyMessage();
}

void QOVActivityMessage::updateLevelRewards(ByteArray& msg) { OnLevelRewards(LevelRewardsRecord::Read(msg)); }

// Works out how far the level rewards are taken by comparing the number of ids in the text with
// the number of systems that the proxy lists. With three systems, an empty text is UN_TAKE,
// "10,20" is IN_TAKE and announces 20, and "10,20,30" is ALL_TAKE and announces nothing. Only the
// count is compared, not the ids themselves.
void QOVActivityMessage::OnLevelRewards(const LevelRewardsRecord& record) {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy) return;
    const std::vector<std::string_view> ids = Ids(record.taken);
    if (ids.empty()) {
        proxy->lvRewardState = LvRewardState::UN_TAKE;
    } else if (ids.size() == proxy->getListGameSystem().size()) {
        proxy->lvRewardState = LvRewardState::ALL_TAKE;
    } else {
        proxy->lvRewardState = LvRewardState::IN_TAKE;
        // The guide hears the last id taken; an id that is no number is not announced.
        if (const std::optional<std::int32_t> id = StringUtil::TryParseInt(ids.back()))
            NotifyFacade(NotificationConstant::GET_LEVEL_REWARD, *id);
    }
    if (!ids.empty()) host::UserLines::Say("unlock: level rewards taken: " + record.taken);
    // Runs in all three cases, after the state is set, and gets the text as received rather than
    // the split ids.
    proxy->updateUnTakenSystem(record.taken);
}

// Ends an activity scene: auto attack is stopped and the raid-finish notification sent first,
// whatever the result, and then the win or lose screen is asked for with the award and time.
void QOVActivityMessage::activityFinish(ByteArray& msg) {
    const auto record = activity::ActivityFinishRecord::Read(msg);
    NotifyFacade(N::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("活动场景结算 QOVActivityMessage"));
    NotifyFacade(N::CMD_RAID_FINISH_OUT);
    // Only 0 (lost) and 1 (won) have a result screen. Any other value stops here, after the two
    // notifications above have already gone out.
    if (record.result != 0 && record.result != 1) return;
    DungeonAccountData account;
    // Activity scenes share this fixed dungeon id, so the ordinary dungeon result screens can show
    // them.
    account.raidTemId = kActivityResultDungeon;
    account.win = record.result;
    account.award = record.award;
    account.time = record.time;
    host::UserLines::Say(std::string("activity: the activity scene is ") +
                         (record.result == 1 ? "won" : "lost"));
    NotifyFacade(record.result == 1 ? N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE
                                    : N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_CREATE,
                 account);
}

void QOVActivityMessage::SendGetBox(ByteArray& msg) {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BOXAWARD_OPEN, activity::IdRecord::Read(msg).id);
}

// The message holds the swap count followed by the box list, and both are read from the same
// buffer, so the two reads must keep this order.
void QOVActivityMessage::RecvBoxInfo(ByteArray& msg) {
    const auto head = activity::SwapCountRecord::Read(msg);
    // The count is static, so it is stored without a registered proxy, and also when the list
    // turns out empty.
    QOVActivityLivePointBoxProxy::toDaySwapNumber = head.swaps;
    const auto list = activity::SwapBoxListRecord::Read(msg);
    // An empty list sends neither notification, so screens keep the boxes they already show.
    if (list.boxes.empty()) return;
    std::vector<RecvBoxInfoData> boxes;
    boxes.reserve(list.boxes.size());
    for (const activity::SwapBoxEntry& entry : list.boxes)
        boxes.push_back(RecvBoxInfoData{entry.idx, entry.boxID, entry.time});
    NotifyFacade(N::UI_QOVACTIVITY_RECV_UPDATE_BOX_STATE, boxes);
    NotifyFacade(N::LIVE_POINT_BOX_UPDATE);
}

void QOVActivityMessage::RecvPlayerLiveBoxGet(ByteArray& msg) {
    const auto record = activity::LiveBoxTakenRecord::Read(msg);
    QOVActivityLivePointBoxProxy* boxes = QOVActivityLivePointBoxProxy::Current();
    if (!boxes) return;
    // The server's text replaces the local one whole, including ids that
    // onTakeActiveDegreeResponse appended since the last message.
    boxes->LiveBoxGetStr = record.taken;
    boxes->updateBoxState();
}

// The single number in this answer is a result code, with 0 for success, although it is read
// through the id record. It does not say which box was meant, so the proxy supplies that from its
// queue.
void QOVActivityMessage::BoxGetResult(ByteArray& msg) {
    const auto record = activity::IdRecord::Read(msg);
    // TakeAnswered removes the oldest take whether it succeeded or failed. With takes for 3 and 5
    // sent, the first answer belongs to 3 and the second to 5; skipping the call on failure would
    // shift later answers to the wrong box.
    if (QOVActivityLivePointBoxProxy* boxes = QOVActivityLivePointBoxProxy::Current())
        boxes->onTakeActiveDegreeResponse(record.id, boxes->TakeAnswered());
    // Sent after a failure too, and without the proxy.
    NotifyFacade(N::LIVE_POINT_BOX_UPDATE);
}

void QOVActivityMessage::ResponseBossInfo(ByteArray& msg) {
    const auto record = activity::BossInfoRecord::Read(msg);
    // The waiting indicator is taken down before the proxy is looked up, so it goes away even when
    // there is no boss model to fill.
    ActivityIndicator::HideActivityIndicatorView();
    std::vector<ResponseBossVo> list;
    list.reserve(record.bosses.size());
    for (const activity::BossEntry& entry : record.bosses)
        list.push_back(ResponseBossVo{entry.id, entry.state, entry.time});
    if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
        bosses->setBossData(list);
}

void QOVActivityMessage::ResponseBossHPInfo(ByteArray& msg) {
    const auto record = activity::BossHpRecord::Read(msg);
    ActivityIndicator::HideActivityIndicatorView();
    if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
        bosses->SetBossHpData(record.id, record.hp);
}

// The first byte is the boss id and the second a chest count. The boss's state changes even when
// the table has no row for it; only the tip needs the row.
void QOVActivityMessage::ResponseBossBoxInfo(ByteArray& msg) {
    const auto record = activity::BytePairRecord::Read(msg);
    if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
        bosses->ChangeBossState(record.first);
    const WorldBossPo* row = StaticDataManager::Instance().GetStaticData<WorldBossPo>(record.first);
    if (!row) return;
    // Type 1 bosses show the count against the row's total, so a second byte of 12 with a
    // treasureCount of 20 reads "12/20". Other types announce the chests without numbers.
    if (row->type == 1)
        PopTips::ShowPopTips("当前场景30秒后洒落" + std::to_string(record.second) + "/" +
                             std::to_string(row->treasureCount) + "宝箱");
    else
        PopTips::ShowPopTips("当前场景30秒后洒落宝箱");
}

// For kind 1, reason 1 is the once-a-round limit and any other reason the daily one. Kind 2 has a
// text for reason 1 only. Other kinds give the daily boss text whatever the reason. The result is
// never null, which BoxError relies on when it builds a string from it.
const char* QOVActivityMessage::BoxErrorTip(std::int32_t kind, std::int32_t reason) {
    if (kind == 1) return reason == 1 ? "每轮领主宝箱只能拾取1次" : "今日领主宝箱数拾取已达上限";
    if (kind == 2) return reason == 1 ? "每次击杀BOSS的宝箱只能拾取1次" : "";
    return "今日击杀BOSS的宝箱数拾取已达上限";
}

void QOVActivityMessage::BoxError(ByteArray& msg) {
    const auto record = activity::BytePairRecord::Read(msg);
    const std::string tip = BoxErrorTip(record.first, record.second);
    if (!tip.empty()) PopTips::ShowPopTips(tip);
}

void QOVActivityMessage::bossReflush(ByteArray& msg) {
    const auto record = activity::IdRecord::Read(msg);
    // The row is checked before the proxy, so an unknown id is rejected even with no boss model
    // registered, and AddLiveBoss is only given ids that have a row.
    if (!StaticDataManager::Instance().GetStaticData<WorldBossPo>(record.id))
        throw WireFormatError("a world boss without a row: " + std::to_string(record.id));
    if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
        bosses->AddLiveBoss(record.id);
}

void QOVActivityMessage::OnResponseWorldBossNianOpenState(ByteArray& msg) {
    const auto record = activity::ByteRecord::Read(msg);
    if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
        bosses->WorldBossNianOpenState = record.value == 1;
}

}  // namespace Message
