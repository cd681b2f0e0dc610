/*
 * Decodes the dungeon flow's incoming messages into records, hands them on as notifications, and
 * builds the requests that go out. RegisterDecoders ties the opcodes to their decoders and must
 * run before the table can reach them. The state lives outside the class: dungeon id and status in
 * MainDungeonProxy, the in-dungeon flag in SceneController, and a waiting result in a timer of
 * GameCDMgr. RecvDungeonInfo stores the dungeon id that RecvDungeonAccount later reads when it
 * routes a win.
 */
#include "features/dungeons/DungeonMessage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/log/Debuger.h"
#include "camera/story/StoryController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/records/DefendDungeonNewData.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/DungeonGuardData.h"
#include "core/records/DungeonPo.h"
#include "core/records/MainUIAddtionType.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "features/dungeons/goldcopy/GoldCopyMediator.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"
#include "world/SceneSeams.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {

using N = NotificationConstant;

// Both holds are in seconds, as startCDTimer is given them in HoldResult.
constexpr float kWinPanelDelay = 3.5f;
constexpr float kSecretLandHold = 20.0f;
// Dungeon types as the table rows and GetDungeonTaskType give them; Win compares against these to
// choose how a result is shown.
constexpr std::int32_t kMainStory = 1;
constexpr std::int32_t kSecretLand = 8;
constexpr std::int32_t kEndlessCorridor = 12;
constexpr std::int32_t kDragonGate = 19;
// The pair the cutscene triggers wait for after a won dungeon.
constexpr std::int32_t kStoryDungeonWon = 8;

// Lines the debug build alone writes.
void DebugLine(const std::string& text) {
    if (DebugUtil::isDebug) Debuger::Log(text);
}

void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

std::int32_t TypeOf(std::int32_t dungeonId) { return MainDungeonProxy::GetDungeonTaskType(dungeonId); }

// The statistics a fresh dungeon starts with: a zero row per party member in party order, or one
// for the player alone.
std::vector<DungeonDamageInfoData> SeededStatistics() {
    std::vector<DungeonDamageInfoData> rows;
    const TeamProxy* team = TeamProxy::Current();
    // The team is asked for only after HasMyTeam, since GetMyTeam is dereferenced at once. Null
    // member slots are left out, so there can be fewer rows than slots.
    if (team && team->HasMyTeam()) {
        for (const TeamProxy::Member& member : team->GetMyTeam()->Members)
            if (member) rows.push_back(DungeonDamageInfoData{member->RoleID, member->Name, 0, 0, 0});
        return rows;
    }
    // Reached only without a team. When there is no role model either, the list comes back empty.
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) {
        const RoleBaseInfoVO& info = role->roleBaseInfo();
        rows.push_back(DungeonDamageInfoData{info.roleid, info.name(), 0, 0, 0});
    }
    return rows;
}

// Holds the result on cool-down 29 and, unless `then` is empty, runs it when the wait is over. A
// result that comes while an earlier one still waits replaces it: the tag keeps one listener.
void HoldResult(float seconds, std::optional<std::vector<std::any>> params, std::function<void()> then) {
    const std::shared_ptr<GameCD> wait =
        GameCDMgr::getInstance().startCDTimer(GameCDMgr::dungeonEndDelayCD, seconds, 1, std::move(params));
    // Without a timer there is nothing to wait on, so the follow-up is dropped and not run at
    // once.
    if (!wait) return;
    // Only the address matters: being static, it is the same in every call and so identifies this
    // function's listener on the timer.
    static const char resultTag = 0;
    // Removed even when no new follow-up is given. Otherwise a main story panel still waiting
    // could open at the end of a secret land hold.
    wait->removeTimeEndListener(&resultTag);
    if (then) wait->addTimeEndListener(&resultTag, [then = std::move(then)](GameCD&) { then(); });
}

// Routes a won result to its screen. The order of the branches decides: main story is tested
// first, by the type of the current dungeon, while the later type tests use the row of the dungeon
// named in the record.
void Win(const DungeonAccountData& record, std::int32_t currentId) {
    const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(record.raidTemId);
    // A dungeon without a row gets type 0, which matches none of the types tested below, so it
    // ends in the gold copy branch or the default one.
    const std::int32_t type = row ? row->type : 0;
    if (TypeOf(currentId) == kMainStory) {
        NotifyFacade(N::MAIN_UI_MOVE_UP, true);
        // The record is captured by copy because the listener runs about 3.5 seconds later, after
        // the decoder's local record is gone.
        HoldResult(kWinPanelDelay, std::nullopt, [record] {
            NotifyFacade(N::HIDE_QUICK_USE_VIEW);
            NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, record);
            NotifyFacade(N::UI_MAIN_DUNGEON_PANLE_WIN_ACCOUNT_DEALY);
        });
        // Sent now and again when the wait ends, so a quick-use view opened during the delay is
        // hidden before the panel appears.
        NotifyFacade(N::HIDE_QUICK_USE_VIEW);
    } else if (type == kDragonGate) {
        // This notification carries no record, so its receiver has to get the result elsewhere.
        NotifyFacade(N::DRAGON_OPEN_RESULT_UI);
    } else if (GoldCopyMediator::s_IsGoldCopyScene) {
        NotifyFacade(N::ACTIVITY_GOLDCOPY_WIN, record);
    } else if (type == kEndlessCorridor) {
        // The same delay as for the main story, but without the move of the main UI and without
        // the second panel notification.
        HoldResult(kWinPanelDelay, std::nullopt, [record] {
            NotifyFacade(N::HIDE_QUICK_USE_VIEW);
            NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, record);
        });
        NotifyFacade(N::HIDE_QUICK_USE_VIEW);
    } else if (type == kSecretLand) {
        // The secret land's box picks take the record from the wait; when it runs out first, no
        // result panel opens.
        HoldResult(kSecretLandHold, std::vector<std::any>{record}, nullptr);
    } else {
        // Any other type opens its panel at once, with no hold.
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, record);
    }
    // Runs for every win and does not wait for a held panel. The story trigger gets the current
    // dungeon id, the pass report below gets the id from the record.
    if (StoryController* story = StoryController::instance())
        story->checkcConditions(std::make_pair(kStoryDungeonWon, currentId));
    DungeonSeams::Instance().dungeonPass(std::to_string(record.raidTemId));
}

}  // namespace

// ProtocolOut holds the opcodes that arrive here; the Send methods take theirs from ProtocolIn. A
// new incoming message needs its line in this table as well as its decoder.
void DungeonMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_RAID_INFO), &DungeonMessage::RecvDungeonInfo);
    table.Register(Opcode(P::CMD_RAID_FINISH), &DungeonMessage::RecvDungeonAccount);
    table.Register(Opcode(P::CMD_RAID_DAMAGE_INFO), &DungeonMessage::RecvDungeonDamageInfo);
    table.Register(Opcode(P::CMD_TEAM_ENTER_RAID_APPLY), &DungeonMessage::RecvDungeonEnterReadyCaptain);
    table.Register(Opcode(P::CMD_TREAM_ENTER_RAID_READY), &DungeonMessage::RecvDungeonEnterReady);
    table.Register(Opcode(P::CMD_TEAM_ENTER_CANCEL), &DungeonMessage::RecvDungeonCloseReadyCaptain);
    table.Register(Opcode(P::CMD_TIANGANG_OPEN), &DungeonMessage::RecvDungeonTianGangDiShaOpen);
    table.Register(Opcode(P::CMD_TIANGANG_STATE), &DungeonMessage::RecvDungeonTianGangDiShaState);
    table.Register(Opcode(P::CMD_RAID_ALLDIE), &DungeonMessage::raidAllDie);
    table.Register(Opcode(P::CMD_RAID_CLEAR_ALLDIE), &DungeonMessage::raidClearAllDie);
    table.Register(Opcode(P::CMD_RAID_GUARD_INFO), &DungeonMessage::CMD_RAID_GUARD_INFO);
    table.Register(Opcode(P::CMD_RAID_TALK), &DungeonMessage::ResonseRaidTalk);
    table.Register(Opcode(P::CMD_RAID_GUARD_NEW_INFO), &DungeonMessage::CMD_RAID_GUARD_NEW_INFO);
    table.Register(Opcode(P::CMD_GUANZHAN_NUM), &DungeonMessage::guanZhanNum);
    table.Register(Opcode(P::CMD_MARRY_RAID_FINISH), &DungeonMessage::MarryRaidFinish);
}

void DungeonMessage::RecvDungeonInfo(ByteArray& msg) {
    const DungeonInfoData record = DungeonInfoData::Read(msg);
    const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(record.raidTemId);
    MainDungeonProxy* proxy = MainDungeonProxy::Current();
    // Id and status are stored before the early return below, so a message with status 2 still
    // updates both.
    if (proxy) {
        proxy->SetDungeonID(record.raidTemId);
        proxy->SetDungeonState(record.status);
    }
    // The time left comes from the message and the full limit from the table row, or 0 when the
    // dungeon has no row.
    EndlessMessage::SetDungeonTime(record.time, row ? row->limitTime : 0);
    // Status 2 ends here: the steps below belong to an entry, and running them again would
    // recreate the panels and reset the statistics to zero rows.
    if (record.status == 2) return;

    // Set before the notifications go out, so their receivers already see the hero as inside.
    // RecvDungeonEnterReadyCaptain also reads this flag to keep its panel shut.
    SceneController::isInDungeon = true;
    if (SystemOpenProxy* open = SystemOpenProxy::Current())
        open->saveSystemOpenStateByType(SystemOpenTriggerType::ENTER_DUNGEON, 0);
    NotifyFacade(N::UI_MAIN_DUNGEON_IN_SCENE);
    host::UserLines::Say("dungeons: entered " + std::to_string(record.raidTemId) +
                         (record.status == 1 && MainDungeonProxy::isWitnessABattle ? " as a spectator" : ""));

    // The scene or the hero may not exist yet. The spectator and horse steps are then skipped,
    // while the panels are still created.
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    // A spectator's entry needs both status 1 and the local watching flag, as well as a hero. The
    // companion is called back before the entrance is announced.
    if (record.status == 1 && MainDungeonProxy::isWitnessABattle && hero) {
        DungeonSeams::Instance().recallFightingCompanion();
        NotifyFacade(N::WITNESSABATTLEENTRANCE);
    }
    // The riding check comes first, so a hero already on foot gets no call.
    if (hero && hero->isRidingHorse) hero->upOrDownHorse(false);

    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE, record);
    // Closes the ready check panel, which has served its purpose once the dungeon is entered.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
    // Uses the same notification as RecvDungeonDamageInfo, so the list has zero rows to show until
    // the first real statistics arrive.
    NotifyFacade(N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE, SeededStatistics());

    // The boss show needs a table row with a nonzero show id and a finished loading screen. If
    // loading is still under way, this method does not try again later.
    if (SceneController::isInDungeon && row && MainUIAddtionType::loadingFinish && row->bossShowID != 0)
        SceneSeams::Instance().playBossShow(row->bossShowID);
    DungeonSeams::Instance().dungeonStart(std::to_string(record.raidTemId));
}

// Stops the auto attack and announces the finish for every result, before the outcome is looked
// at. A win value of 1 goes to Win and 0 opens the failure view; any other value does nothing
// more.
void DungeonMessage::RecvDungeonAccount(ByteArray& msg) {
    const DungeonAccountData record = DungeonAccountData::Read(msg);
    NotifyFacade(N::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("DungeonMessage 副本结束，停止挂机"));
    NotifyFacade(N::CMD_RAID_FINISH_OUT);
    const MainDungeonProxy* proxy = MainDungeonProxy::Current();
    // Without a proxy the current id is 0, and Win then looks up the type of dungeon 0 for its
    // main story test.
    const std::int32_t currentId = proxy ? proxy->GetDungeonID() : 0;
    if (record.win == 1) {
        Win(record, currentId);
    } else if (record.win == 0) {
        NotifyFacade(N::CHALLENGEFAILUREVIEW_OPEN, record);
        DungeonSeams::Instance().dungeonFail(std::to_string(record.raidTemId), "失败");
    }
}

void DungeonMessage::RecvDungeonDamageInfo(ByteArray& msg) {
    const DungeonDamageListRecord record = DungeonDamageListRecord::Read(msg);
    // Passing an empty list on would replace the seeded or last received rows with nothing.
    if (record.rows.empty()) return;
    NotifyFacade(N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE, record.rows);
}

void DungeonMessage::RecvDungeonEnterReadyCaptain(ByteArray& msg) {
    const DungeonEnterReadyCaptainData record = DungeonEnterReadyCaptainData::Read(msg);
    if (MainDungeonProxy* proxy = MainDungeonProxy::Current()) proxy->SetDungeonID(record.id);
    // Inside a dungeon the captain's request is only logged, in every build, and no ready panel is
    // opened over the running fight.
    if (SceneController::isInDungeon) {
        Debuger::Log("收到 服务器返回 队长申请 当前在副本中不弹出准备面板");
        return;
    }
    DebugLine("收到 服务器返回 队长申请 进入组队副本");
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE, record);
}

void DungeonMessage::RecvDungeonEnterReady(ByteArray& msg) {
    const DungeonEnterReadyMemberData record = DungeonEnterReadyMemberData::Read(msg);
    DebugLine("收到 服务器返回 队员准备");
    // Written in every build, unlike the line above, which needs the debug flag.
    Debuger::Log(record.ToString());
    NotifyFacade(N::UI_MAIN_DUNGEON_READY_ITEM_UPDATE, record);
}

void DungeonMessage::RecvDungeonCloseReadyCaptain(ByteArray& msg) {
    const DungeonEnterReadyCaptainData record = DungeonEnterReadyCaptainData::Read(msg);
    DebugLine("收到 服务器返回 队长取消 进入组队副本");
    NotifyFacade(N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN, record);
}

void DungeonMessage::RecvDungeonTianGangDiShaOpen(ByteArray& msg) {
    NotifyFacade(N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP, TianGangDiShaOpenData::Read(msg));
}

// Shows the reason for a refusal as a tip. States other than 5, 3 and 2 show nothing, and the
// names are used only for state 3.
void DungeonMessage::RecvDungeonTianGangDiShaState(ByteArray& msg) {
    const TianGangDiShaStateRecord record = TianGangDiShaStateRecord::Read(msg);
    switch (record.state) {
        case 5:
            PopTips::ShowPopTips("队伍人数不足");
            break;
        case 3:
            // One tip per name, so "A,B" gives two. The name is escaped because the tip is rich
            // text, and markup characters in a name would otherwise be read as tags.
            for (const std::string& name : StringUtil::Split(record.names, ','))
                PopTips::ShowPopTips(host::RichText::Escape(name) + "未击败过8阶以上赏善使，无法开启副本");
            break;
        case 2:
            PopTips::ShowPopTips("有别的队伍正在挑战");
            break;
        default:
            break;
    }
}

// The message body is not read; its arrival alone starts the wipe-out countdown, and
// raidClearAllDie takes it away again.
void DungeonMessage::raidAllDie(ByteArray&) { NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE); }

void DungeonMessage::raidClearAllDie(ByteArray&) {
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY);
}

void DungeonMessage::CMD_RAID_GUARD_INFO(ByteArray& msg) {
    NotifyFacade(N::CMD_RAID_GUARD_INFO_OUT, DungeonGuardData::Read(msg));
}

void DungeonMessage::CMD_RAID_GUARD_NEW_INFO(ByteArray& msg) {
    NotifyFacade(N::DEFEND_FB_NEW_INFO, DefendDungeonNewData::Read(msg));
}

void DungeonMessage::ResonseRaidTalk(ByteArray& msg) {
    const RaidTalkRecord record = RaidTalkRecord::Read(msg);
    // Receivers get the bare event id as an int32, not the record, and must unpack the body as
    // that type.
    NotifyFacade(N::OPEN_NPCMINIDIALOGPANEL, record.eventId);
}

void DungeonMessage::guanZhanNum(ByteArray& msg) {
    // Here too the body is the plain number taken from the record.
    NotifyFacade(N::UPDATE_GUANZHANNUM, GuanZhanNumRecord::Read(msg).count);
}

void DungeonMessage::MarryRaidFinish(ByteArray& msg) {
    NotifyFacade(N::MARRY_END_VIEW_OPEN, MarryEndVO::Read(msg));
}

void DungeonMessage::SendEnter(std::int32_t dungeonId) {
    // The dungeon id is written as the single field of the request, in the layout DungeonIdRequest
    // sets.
    Send(wire::Outgoing(ProtocolIn::CMD_ENTER_RAID, DungeonIdRequest{dungeonId}));
}

// Requests without fields are sent as a ByteArray made from the opcode alone.
void DungeonMessage::SendExit() { Send(ByteArray(ProtocolIn::CMD_LEAVE_RAID)); }

void DungeonMessage::SendCorridorExit() { Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_EXIT)); }

void DungeonMessage::SendReady(std::int32_t teamId, std::int32_t dungeonId) {
    // Ready and cancel share one layout, team id first and then dungeon id, and differ only in the
    // opcode.
    Send(wire::Outgoing(ProtocolIn::CMD_TREAM_ENTER_RAID_READY, DungeonTeamRequest{teamId, dungeonId}));
}

void DungeonMessage::SendCloseReady(std::int32_t teamId, std::int32_t dungeonId) {
    Send(wire::Outgoing(ProtocolIn::CMD_TEAM_ENTER_CANCEL, DungeonTeamRequest{teamId, dungeonId}));
}

void DungeonMessage::SendTianGangDiShaOpen(std::int32_t dungeonId) {
    Send(wire::Outgoing(ProtocolIn::CMD_TIANGANG_OPEN, DungeonIdRequest{dungeonId}));
}

void DungeonMessage::SendFakeReadyDone() { Send(ByteArray(ProtocolIn::CMD_RAID_FAKE)); }

void DungeonMessage::SendLeaveActivityScene() { Send(ByteArray(ProtocolIn::CMD_ACTIVITY_LEAVE_SCENE)); }

}  // namespace Message
