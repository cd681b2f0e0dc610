#include "features/dungeons/DungeonMessage.h"

#include <exception>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/DungeonPo.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "world/SceneSources.h"
#include "world/scene/SceneController.h"

namespace Message {

void DungeonMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_RAID_INFO), &DungeonMessage::RecvDungeonInfo);
    table.Register(Opcode(ProtocolOut::CMD_RAID_TALK), &DungeonMessage::ResonseRaidTalk);
}

void DungeonMessage::RecvDungeonInfo(ByteArray& msg) {
    const DungeonInfoRecord record = DungeonInfoRecord::Read(msg);
    DebugUtil::log("响应 副本信息 raidTemId:" + std::to_string(record.raidTemId) +
                       " status:" + std::to_string(record.status),
                   DebugUtil::INFO);
    const DungeonPo* row = nullptr;
    try {
        row = StaticDataManager::Instance().GetStaticData<DungeonPo>(record.raidTemId);
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("DungeonMessage: the dungeon table does not read: ") + error.what(),
                       DebugUtil::ERROR);
    }
    MainDungeonProxy::SetDungeonState(record.raidTemId, record.status);
    if (record.status == MainDungeonProxy::kStateUpdate) return;
    SceneController::isInDungeon = true;
    NotifyFacade(NotificationConstant::UI_MAIN_DUNGEON_IN_SCENE);
    if (!row || row->bossShowID == 0 || !SceneController::loadingFinished) return;
    if (const auto& playBossShow = SceneSources::Instance().playBossShow) playBossShow(row->bossShowID);
}

void DungeonMessage::ResonseRaidTalk(ByteArray& msg) {
    const RaidTalkRecord record = RaidTalkRecord::Read(msg);
    NotifyFacade(NotificationConstant::OPEN_NPCMINIDIALOGPANEL, record.eventId);
}

}  // namespace Message
