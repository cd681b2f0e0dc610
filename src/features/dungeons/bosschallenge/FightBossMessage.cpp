/*
 * Decodes the boss challenge's messages from the wire and hands the results to FightBossProxy.
 * Fight reports and auction entries follow one path: read a count, build a record per element,
 * store it, then send one notification after the loop. The fields are read in wire order, so
 * moving or skipping a read would shift everything after it.
 */
#include "features/dungeons/bosschallenge/FightBossMessage.h"

#include <memory>
#include <stdexcept>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/FightBossText.h"
#include "features/dungeons/bosschallenge/FightBossWireRecords.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

namespace {

using N = NotificationConstant;
namespace fb = fightboss;

std::int64_t OwnGuildId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role the id is 0, and rows are then compared with 0 in ReadDungeon.
    return role ? role->roleBaseInfo().guildId : 0;
}

FightBossDungeon ReadDungeon(ByteArray& msg, std::int64_t ownGuild) {
    const auto head = wire::ReadRecord<fb::DungeonHead>(msg);
    auto dungeon = std::make_shared<FightBossDungeonSvo>();
    dungeon->SetDungeonTemplateId(head.dungeonId);
    dungeon->BossHp = head.bossHp;
    dungeon->JoinRoleNum = head.joinRoleNum;
    dungeon->IsSelfJoined = head.isSelfJoined;
    const std::int16_t rows = msg.ReadShort();
    // The count is signed; zero or a negative value reads no rows and leaves the guild list empty.
    for (std::int16_t i = 0; i < rows; ++i) {
        auto row = wire::ReadRecord<fb::GuildRow>(msg);
        // Wraps as the server's own sum would rather than overflow.
        dungeon->TotalDamage = static_cast<std::int64_t>(static_cast<std::uint64_t>(dungeon->TotalDamage) +
                                                         static_cast<std::uint64_t>(row.guildDamage));
        // Taken before the name is moved into the guild record on the next line, after which
        // row.guildName can no longer be relied on.
        const bool nameless = row.guildName.empty();
        dungeon->Guilds.push_back(FightBossGuildSvo{row.guildId, std::move(row.guildName), row.guildDamage,
                                                    head.bossHp, row.guildId == ownGuild});
        // The record is still local here, so it is discarded unfinished. The exception also leaves
        // the caller's loop, so later dungeons are not read and the update notification is not
        // sent.
        if (nameless) throw std::runtime_error("guildname null;");
    }
    return dungeon;
}

FightBossPmAuc ReadEntry(ByteArray& msg) {
    auto head = wire::ReadRecord<fb::AucHead>(msg);
    auto entry = std::make_shared<FightBossPmAucSvo>();
    entry->AucId = head.aucId;
    entry->GroupId = head.groupId;
    entry->TargetId = head.targetId;
    for (const fb::PmItem& item : head.items) entry->Items.push_back({item.itemId, item.num});
    entry->PayItemId = head.payItemId;
    entry->PayNumMin = head.payNumMin;
    entry->PayNumMax = head.payNumMax;
    entry->PayNumStep = head.payNumStep;
    entry->StartSecs = head.startSecs;
    entry->EndSecs = head.endSecs;
    entry->DealSecs = head.dealSecs;
    // The flag also tells whether bidder fields follow on the wire. They are read only when it is
    // 1; reading them otherwise would eat into the next entry.
    entry->IsMaxPay = head.bidFlag == 1;
    if (!entry->IsMaxPay) return entry;
    auto bidder = wire::ReadRecord<fb::AucBidder>(msg);
    entry->RoleId = bidder.roleId;
    entry->RoleName = std::move(bidder.roleName);
    entry->GuildId = bidder.guildId;
    entry->GuildName = std::move(bidder.guildName);
    entry->CurrentPayNum = bidder.currentPayNum;
    entry->CurrentPaySecs = bidder.currentPaySecs;
    return entry;
}

}  // namespace

void FightBossMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_RAID_GUILD_BOSS2_MSG), &FightBossMessage::OnResponseGuildBossInfos);
    table.Register(Opcode(ProtocolOut::CMD_SERVER_AUC_MSG), &FightBossMessage::OnResponseServerAucMsg);
    table.Register(Opcode(ProtocolOut::CMD_SERVER_AUC_PAY), &FightBossMessage::OnResponseServerAucPay);
}

void FightBossMessage::OnResponseGuildBossInfos(ByteArray& msg) {
    FightBossProxy* proxy = FightBossProxy::Current();
    // Looked up once per message, so its dungeons are marked against the same guild.
    const std::int64_t ownGuild = OwnGuildId();
    const std::int16_t count = msg.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) {
        // Read even when there is no proxy, so that the buffer advances to the next dungeon; only
        // the storing is skipped.
        FightBossDungeon dungeon = ReadDungeon(msg, ownGuild);
        if (proxy) proxy->OnResponseFightInfos(std::move(dungeon));
    }
    // Sent after the loop, so listeners redraw once with the whole report stored.
    NotifyFacade(N::UPDATE_ALLFIGHTBOSS_INFO);
}

void FightBossMessage::OnResponseServerAucMsg(ByteArray& msg) {
    FightBossProxy* proxy = FightBossProxy::Current();
    const std::int16_t count = msg.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) {
        // As with the dungeons, the entry is consumed from the buffer whether or not a proxy can
        // take it.
        FightBossPmAuc entry = ReadEntry(msg);
        if (proxy) proxy->OnResponsePmInfo(std::move(entry));
    }
    NotifyFacade(N::UPDATE_PM_MSGS);
}

void FightBossMessage::OnResponseServerAucPay(ByteArray& msg) {
    const auto answer = wire::ReadRecord<fb::AucPayAnswer>(msg);
    // Other results bring up no tip here.
    if (answer.result == 1) PopTips::ShowPopTips(FightBossText::Text("jpcg"));
}

}  // namespace Message
