/*
 * Decodes the secret land's server messages and passes them on as notifications or tips. A handler
 * with a payload reads it before it looks up the proxy, and what it stores is written before the
 * notification goes out, so listeners that read the proxy see the new values. Without a proxy the
 * storing is skipped, but the notification is still sent. The end of picking closes the panel,
 * drops the untaken boxes and then releases the win result kept on the cool-down.
 */
#include "features/dungeons/secretland/ShenYinMiJingMessage.h"

#include <memory>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/DungeonAccountData.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"

namespace Message {

namespace {

using N = NotificationConstant;
using P = ProtocolOut;

// Every fifth wave ends on the box panel.
constexpr std::int32_t kWavesPerBoxes = 5;

// Points into the proxy itself, so a write through it changes the shared current record; null when
// no proxy is registered.
ShenYinMiJingVo* Current() {
    ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current();
    return proxy ? &proxy->m_shenYinMiJingVo : nullptr;
}

// The win of a secret land waits on cool-down 29 for the picks to end; while it runs, the close
// hands the win on.
void HandOnKeptResult() {
    const std::shared_ptr<GameCD> wait = GameCDMgr::getInstance().getGameCD(GameCDMgr::dungeonEndDelayCD);
    if (!wait || !wait->listParams || wait->listParams->empty()) return;
    // The pointer form of any_cast yields null when the first parameter holds another type, so a
    // foreign parameter ends the function quietly instead of throwing.
    const auto* record = std::any_cast<DungeonAccountData>(&wait->listParams->front());
    if (!record) return;
    // The notification gets a copy, so the record kept in the cool-down's parameters is left as it
    // was.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, DungeonAccountData(*record));
}

}  // namespace

void ShenYinMiJingMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(P::CMD_MYSTERY_GET_MAPID), &ShenYinMiJingMessage::GetMapId);
    table.Register(Opcode(P::CMD_MYSTERYWAVE_START), &ShenYinMiJingMessage::WaveStart);
    table.Register(Opcode(P::CMD_MYSTERYWAVE_END), &ShenYinMiJingMessage::WaveEnd);
    table.Register(Opcode(P::CMD_MYSTERY_BOXMESSAGE), &ShenYinMiJingMessage::BoxMessage);
    table.Register(Opcode(P::CMD_MYSTERY_CHOSEBOX_END), &ShenYinMiJingMessage::ChoseBoxEnd);
    table.Register(Opcode(P::CMD_MYSTERY_CHOSEBOX_ERROR), &ShenYinMiJingMessage::ChoseBoxError);
    table.Register(Opcode(P::CMD_MYSTERY_LEFTBOX), &ShenYinMiJingMessage::LeftBox);
}

void ShenYinMiJingMessage::GetMapId(ByteArray& msg) {
    const std::int32_t mapId = MysteryMapRecord::Read(msg).mapId;
    // The map id stays in the current record because RequestPickBox sends it back with a later
    // pick.
    if (ShenYinMiJingVo* vo = Current()) vo->m_mapId = mapId;
}

void ShenYinMiJingMessage::WaveStart(ByteArray& msg) {
    const std::int32_t count = MysteryWaveRecord::Read(msg).value;
    if (ShenYinMiJingVo* vo = Current()) vo->m_enemyCount = count;
    NotifyFacade(N::UI_ENEMY_COUNT_OPEN);
}

void ShenYinMiJingMessage::WaveEnd(ByteArray& msg) {
    const std::int32_t wave = MysteryWaveRecord::Read(msg).value;
    // Waves count from 0 here: wave 4 gives 5 % 5 == 0 and opens the box panel, as does wave 9.
    if ((wave + 1) % kWavesPerBoxes == 0) {
        NotifyFacade(N::UI_SHENYINMIJING_OPEN);
        return;
    }
    // The + 2 turns the ended wave into the next one counted from 1: after wave 0 the tip names
    // wave 2, after wave 3 it names wave 5.
    PopTips::ShowPopTips("第" + std::to_string(wave + 2) + "波怪物即将来临");
}

void ShenYinMiJingMessage::BoxMessage(ByteArray& msg) {
    const ShenYinMiJingPickRecord pick = ShenYinMiJingPickRecord::Read(msg);
    // Only the four pick fields are overwritten; the map and enemy count must survive, since the
    // next pick request is built from them.
    if (ShenYinMiJingVo* vo = Current()) {
        vo->m_roleName = pick.roleName;
        vo->m_selectedBoxId = pick.boxId;
        vo->m_item = pick.item;
        vo->m_type = pick.type;
    }
    NotifyFacade(N::UI_SHENYINMIJING_UPDATE);
}

void ShenYinMiJingMessage::ChoseBoxEnd(ByteArray&) {
    NotifyFacade(N::UI_SHENYINMIJING_CLOSE);
    // Back to no list at all, which differs from an engaged but empty list.
    if (ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current()) proxy->m_leftBox.reset();
    HandOnKeptResult();
}

void ShenYinMiJingMessage::ChoseBoxError(ByteArray&) { PopTips::ShowPopTips("当前不能领取宝箱"); }

void ShenYinMiJingMessage::LeftBox(ByteArray& msg) {
    const ShenYinMiJingLeftBoxesRecord record = ShenYinMiJingLeftBoxesRecord::Read(msg);
    if (ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current()) {
        // The new list is built aside and moved in whole, so boxes of an earlier message never mix
        // with these. Role name, map and enemy count keep their defaults in these records.
        std::vector<ShenYinMiJingVo> boxes;
        for (const ShenYinMiJingLeftBoxRecord& box : record.boxes) {
            ShenYinMiJingVo vo;
            vo.m_selectedBoxId = box.boxId;
            vo.m_item = box.item;
            vo.m_type = box.type;
            boxes.push_back(std::move(vo));
        }
        proxy->m_leftBox = std::move(boxes);
    }
    NotifyFacade(N::UI_SHENYINMIJING_SHOW_ALL_BOX);
}

}  // namespace Message
