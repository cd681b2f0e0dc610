/*
 * Turns the endless corridor's server messages into model writes, screen notifications and tips.
 * RegisterDecoders ties each opcode to a static handler, which reads its record from the byte
 * array in wire order. Handlers that keep data write it to the one EndlessRorridorVO inside the
 * corridor proxy, and do so before notifying, so a screen that reads the model on the notification
 * finds the new values. Without a current proxy the write is skipped, but the message is still
 * read and the notifications still go out.
 */
#include "features/dungeons/corridor/EndlessMessage.h"

#include <utility>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/JingSuWinData.h"
#include "host/log/UserLines.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {

using N = NotificationConstant;
using P = ProtocolOut;

// The corridor's scenes of type 2 keep its screen shut: the record is only refreshed there.
constexpr std::int32_t kDungeonSceneType = 2;

// The pointer reaches into the proxy's own record, so handlers fetch it anew for each message and
// do not keep it. Null means there is no current proxy, and every caller tests for that.
EndlessRorridorVO* Record() {
    EndlessCorridorProxy* proxy = EndlessCorridorProxy::Current();
    return proxy ? &proxy->m_endlessRorridorVo : nullptr;
}

// The tip of a code from a table of (code, text); codes without a text say nothing.
void TipOf(std::int32_t code, std::initializer_list<std::pair<std::int32_t, const char*>> texts) {
    // The first matching entry wins and ends the scan, so one code gives at most one tip.
    for (const auto& [known, text] : texts)
        if (known == code) {
            PopTips::ShowPopTips(text);
            return;
        }
}

}  // namespace

// The handlers are static and hold no state, so no EndlessMessage object has to exist while the
// table is in use.
void EndlessMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_GATECOUNT), &EndlessMessage::GetGuanKaCount);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_CHALLENGE), &EndlessMessage::Enter);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_NEXTFLOOR), &EndlessMessage::EnterNextFloor);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_PRAVIAFLOOR), &EndlessMessage::EnterPraviaFloor);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_PLAYER_ENTER), &EndlessMessage::PlayerEnter);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_PROGRESS), &EndlessMessage::GetProgress);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_AWARD_CHANGE), &EndlessMessage::ChangeReward);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_GETAWARD), &EndlessMessage::GetDailyReward);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_OPEN_AWARD), &EndlessMessage::OpenDailyReward);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_COMSPEED_WIN), &EndlessMessage::JingSuWin);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_COMSPEED_FAIL), &EndlessMessage::JingSuFail);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_BRAVE_FAIL), &EndlessMessage::TimeIsUp);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_IMPEND_NEXTFLOOR), &EndlessMessage::GoToTheNextFloor);
    table.Register(Opcode(P::CMD_LIMITLESSTOWER_REFRESHBOSS), &EndlessMessage::BossComing);
}

void EndlessMessage::GetGuanKaCount(ByteArray& msg) {
    endless::GuanKaCountRecord record = endless::GuanKaCountRecord::Read(msg);
    if (EndlessRorridorVO* vo = Record()) {
        vo->m_chuangGuanNum = record.chuangGuanNum;
        vo->m_jingSuNum = record.jingSuNum;
        vo->m_jiFen = record.jiFen;
        // The text is moved out of the local record, which must therefore not be read for its
        // offers afterwards.
        vo->m_randomReward = std::move(record.randomReward);
        vo->m_exp = record.exp;
        vo->m_MaxBraveCount = record.maxBraveCount;
    }
    // The model is already up to date here whatever the scene. With no current scene the screen is
    // not opened either.
    const auto& scene = SceneController::curScenePo;
    if (scene && scene->type != kDungeonSceneType) NotifyFacade(N::UI_ENDLESS_CORRIDOR_OPEN);
}

// Only the codes 2 to 6 speak. Any other code, such as 1, passes without a tip, and the entry
// itself is reported by PlayerEnter.
void EndlessMessage::Enter(ByteArray& msg) {
    TipOf(endless::CodeRecord::Read(msg).code, {{2, "等级不足"},
                                                {3, "参数错误"},
                                                {4, "积分不够购买祝福"},
                                                {5, "闯关关卡已达最高"},
                                                {6, "竞速关卡已达最高"}});
}

void EndlessMessage::EnterNextFloor(ByteArray& msg) {
    TipOf(endless::CodeRecord::Read(msg).code, {{2, "没有下一层"}});
}

void EndlessMessage::EnterPraviaFloor(ByteArray& msg) {
    TipOf(endless::CodeRecord::Read(msg).code, {{2, "没有上一层"}});
}

// Starts a floor: the model takes the stage, the floor and both progress numbers, then the
// corridor's other screens are closed and the time counter opens on the fresh values.
void EndlessMessage::PlayerEnter(ByteArray& msg) {
    const endless::PlayerEnterRecord record = endless::PlayerEnterRecord::Read(msg);
    if (EndlessRorridorVO* vo = Record()) {
        vo->m_guanKaNum = record.guanKaNum;
        vo->m_layerNum = record.layerNum;
        vo->m_currentProgress = record.currentProgress;
        vo->m_totalProgress = record.totalProgress;
    }
    host::UserLines::Say("corridor: stage " + std::to_string(record.guanKaNum) + " floor " +
                         std::to_string(record.layerNum) + " entered");
    // SelectBlessMediator answers this with its Close, which hides the blessing screen if it is
    // open.
    NotifyFacade(N::UI_SELECT_BLESSING_CLOSE);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_CLOSE);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_CLOSE);
    NotifyFacade(N::UI_TIMECOUNT_OPEN);
}

// Only the current progress travels in this message; the total stays as PlayerEnter last stored
// it.
void EndlessMessage::GetProgress(ByteArray& msg) {
    const endless::ProgressRecord record = endless::ProgressRecord::Read(msg);
    if (EndlessRorridorVO* vo = Record()) vo->m_currentProgress = record.currentProgress;
    NotifyFacade(N::UI_TIMECOUNT_UPDATE);
}

void EndlessMessage::ChangeReward(ByteArray& msg) {
    const std::int32_t code = endless::CodeRecord::Read(msg).code;
    if (code == 1) {
        // This second read goes on in the same byte array right after the code byte. It belongs
        // inside the success branch because only a success carries these fields.
        endless::RewardChangeRecord record = endless::RewardChangeRecord::Read(msg);
        PopTips::ShowPopTips("换奖励成功");
        if (EndlessRorridorVO* vo = Record()) {
            vo->m_jiFen = record.jiFen;
            vo->m_randomReward = std::move(record.randomReward);
        }
        NotifyFacade(N::UI_DAILY_REWARD_UPDATE);
    } else if (code == 2) {
        PopTips::ShowPopTips("积分不足");
    }
}

// On code 1 the points follow the offers' text, so the whole record is read although only the
// points are stored. The stored offers stay unchanged.
void EndlessMessage::GetDailyReward(ByteArray& msg) {
    const std::int32_t code = endless::CodeRecord::Read(msg).code;
    if (code == 1) {
        const endless::RewardChangeRecord record = endless::RewardChangeRecord::Read(msg);
        PopTips::ShowPopTips("领取成功");
        if (EndlessRorridorVO* vo = Record()) vo->m_jiFen = record.jiFen;
        // The reward screen is told to update before it is told to close, and both come after the
        // points are written.
        NotifyFacade(N::UI_DAILY_REWARD_UPDATE);
        NotifyFacade(N::UI_ENDLESS_CORRIDOR_DAILY_REWARD_CLOSE);
        return;
    }
    TipOf(code, {{2, "积分不足"}, {3, "今天已领取过"}, {4, "参数错误"}});
}

// Code 1 only opens the reward screen and changes nothing in the model; the other known codes
// explain why it stays shut.
void EndlessMessage::OpenDailyReward(ByteArray& msg) {
    const std::int32_t code = endless::CodeRecord::Read(msg).code;
    if (code == 1) {
        NotifyFacade(N::UI_DAILY_REWARD_OPEN);
        return;
    }
    TipOf(code, {{2, "今日已领过"}, {5, "还没有通关过闯关模式"}});
}

void EndlessMessage::JingSuWin(ByteArray& msg) {
    const endless::JingSuWinRecord record = endless::JingSuWinRecord::Read(msg);
    // The values are matched to JingSuWinData by position: level, seconds, best, rank. Reordering
    // that struct's fields would mix them up without a compile error, since all four are the same
    // integer type.
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_JINGSU_WIN_OPEN,
                 JingSuWinData{record.level, record.seconds, record.best, record.rank});
}

// Shares its record layout with TimeIsUp and differs from it only in the panel it opens.
void EndlessMessage::JingSuFail(ByteArray& msg) {
    const endless::RunEndRecord record = endless::RunEndRecord::Read(msg);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_JINGSU_FAIL_OPEN, JingSuWinData{record.level, record.seconds, 0, 0});
}

void EndlessMessage::TimeIsUp(ByteArray& msg) {
    const endless::RunEndRecord record = endless::RunEndRecord::Read(msg);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_CHUANGGUAN_FAIL_OPEN,
                 JingSuWinData{record.level, record.seconds, 0, 0});
}

// The message has no fields, so the byte array is left unread and unnamed.
void EndlessMessage::GoToTheNextFloor(ByteArray&) { PopTips::ShowPopTips("3秒后通往下一层"); }

void EndlessMessage::BossComing(ByteArray&) { NotifyFacade(N::OPEN_BOSS_COMING); }

// Integer division drops the part of a second: 59999 milliseconds left are stored as 59, and 999
// as 0. No notification is sent, so a screen has to read the new clock from the model itself.
void EndlessMessage::SetDungeonTime(std::int32_t millisLeft, std::int32_t limitMillis) {
    if (EndlessRorridorVO* vo = Record()) {
        vo->m_remainTime = millisLeft / 1000;
        vo->m_totalTime = limitMillis / 1000;
    }
}

}  // namespace Message
