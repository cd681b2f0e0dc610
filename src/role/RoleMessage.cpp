/*
 * Decodes the role messages and applies them to the role model. RegisterDecoders ties each opcode
 * to a handler; a handler reads its record from the bytes, fetches the current RoleInfoProxy,
 * stores the values and then raises notifications or calls into RoleSeams. Without a proxy the
 * role handlers still read their message but change nothing. New values are stored before
 * listeners hear of them, except for the one attribute notification that is meant to show the old
 * state. The login queue handler works without the role model.
 */
#include "role/RoleMessage.h"

#include <memory>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolOut.h"
#include "core/records/IdValueVO.h"
#include "core/wire/ByteArray.h"
#include "core/wire/MessageUtil.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/tips/ActivityIndicator.h"

namespace Message {

namespace {

// Attribute id whose merged value is also passed to the hero's battle state as maximum HP.
constexpr std::int32_t kMaxHpAttribute = 6;

// The battle-power notifications carry (old, new).
using PowerChange = IdValueVO<std::int64_t, std::int64_t>;

}  // namespace

SystemOptionsRecord SystemOptionsRecord::Read(ByteArray& msg) {
    return {MessageUtil::ReadIReadableList<IdNumberVo>(msg)};
}

// Reads a 16-bit count, then a byte id and a varint value per pair, then the flag if asked for.
// The caller must know whether the flag is present, as the record itself does not tell; a wrong
// choice leaves a byte unread or reads past the pairs.
PlayerAttrRecord PlayerAttrRecord::Read(ByteArray& msg, bool withShowFlag) {
    PlayerAttrRecord record;
    const std::int16_t count = msg.ReadShort();
    // A zero or negative count gives no pairs, but the flag after it is still read.
    if (count > 0) {
        record.pairs.reserve(msg.ReservableEntries(count, 2));  // two bytes a pair at least
        for (std::int16_t i = 0; i < count; ++i) {
            RoleAttributePair pair;
            pair.id = msg.ReadByte();
            pair.value = msg.ReadVarint32();
            record.pairs.push_back(pair);
        }
    }
    if (withShowFlag) record.showChange = msg.ReadBool();
    return record;
}

// A handler is reached only through its line here, so a new message needs both.
void RoleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LOGIN_QUEUE), &RoleMessage::loginQueue);
    table.Register(Opcode(ProtocolOut::CMD_SYS_OPTION), &RoleMessage::SystemOptions);
    table.Register(Opcode(ProtocolOut::CMD_FETCH_ACTIVITY), &RoleMessage::fetchActivityOpen);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_POWER), &RoleMessage::RolePower);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_ALLPOWER), &RoleMessage::RoleTotalPower);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_NAME), &RoleMessage::RoleNameChange);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_ALLPOWER_CHANGE),
                   &RoleMessage::RoleBattlePowerChangeInConditon);
    table.Register(Opcode(ProtocolOut::CMD_PLAYER_ATTR), &RoleMessage::playerAttr);
    table.Register(Opcode(ProtocolOut::CMD_PLAYER_INFO), &RoleMessage::playerInfo);
    table.Register(Opcode(ProtocolOut::CMD_PLAYER_LEVEL), &RoleMessage::RoleLevelUpdated);
    table.Register(Opcode(ProtocolOut::CMD_LEVEL_LEGENDARY), &RoleMessage::legend);
}

void RoleMessage::loginQueue(ByteArray& msg) { OnLoginQueue(LoginQueueRecord::Read(msg)); }

// Takes a decoded record, so the effects can be run without building message bytes.
void RoleMessage::OnLoginQueue(const LoginQueueRecord& record) {
    // A message only arrives through the network manager; a decoder test may run without one.
    if (NetMgr* net = NetMgr::Existing()) net->isHeartBeatRoleLogin = false;
    // The waiting indicator is hidden before the queue notification goes out.
    ActivityIndicator::HideActivityIndicatorView();
    NotifyFacade(NotificationConstant::SHOW_LOGIN_QUEUE, record.place);
}

void RoleMessage::SystemOptions(ByteArray& msg) {
    DebugUtil::log("RoleCommand  SystemOptions");
    (void)SystemOptionsRecord::Read(msg);
}

void RoleMessage::fetchActivityOpen(ByteArray& /*msg*/) {}

void RoleMessage::RolePower(ByteArray& msg) {
    const PowerRecord record = PowerRecord::Read(msg);
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    if (!proxy) return;
    RoleBaseInfoVO& role = proxy->roleBaseInfo();
    // The old value is saved before the store, because the notification carries both: 1200 to 1500
    // raises (1200, 1500), and a repeated 1500 raises nothing.
    const std::int64_t before = role.power;
    role.power = record.power;
    if (before != record.power)
        NotifyFacade(NotificationConstant::BATTLE_POWER_CHANGE, PowerChange(before, record.power));
}

void RoleMessage::RoleTotalPower(ByteArray& msg) {
    const PowerRecord record = PowerRecord::Read(msg);
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    if (!proxy) return;
    RoleBaseInfoVO& role = proxy->roleBaseInfo();
    const std::int64_t before = role.totalPower;
    role.totalPower = record.power;
    // Unchanged totals stop here, so neither of the two notifications below is raised; otherwise
    // both carry the same old and new pair.
    if (before == record.power) return;
    const PowerChange change(before, record.power);
    NotifyFacade(NotificationConstant::TOTAL_BATTLE_POWER_CHANGE, change);
    NotifyFacade(NotificationConstant::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION, change);
}

void RoleMessage::RoleNameChange(ByteArray& msg) {
    const RoleNameRecord record = RoleNameRecord::Read(msg);
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    if (!proxy) return;
    RoleBaseInfoVO& role = proxy->roleBaseInfo();
    // The player's own rename changes the held record and announces it; a rename of another
    // character is only passed on by its id.
    if (record.roleId == role.roleid) {
        role.setName(record.name);
        NotifyFacade(NotificationConstant::ROLE_BASE_INFO_UPDATE, role);
        return;
    }
    RoleSeams::RenameCharacter(record.roleId, record.name);
}

void RoleMessage::RoleBattlePowerChangeInConditon(ByteArray& msg) {
    (void)PowerChangeInConditionRecord::Read(msg);
}

// The first attribute message after a reset replaces the list and carries no show flag; later ones
// are merged into the held list and end with the flag. Both paths raise ROLE_ATTRIBUTE_UPDATE once
// and finish with ROLE_BASE_INFO_UPDATE.
void RoleMessage::playerAttr(ByteArray& msg) {
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    if (!proxy) {
        // Read it all the same, so that a malformed message is reported alike.
        (void)PlayerAttrRecord::Read(msg, false);
        return;
    }
    // Fetched before reading, since whether a list is held decides the layout of the message.
    RoleAttributesVO* held = proxy->roleAttributes();
    PlayerAttrRecord record = PlayerAttrRecord::Read(msg, held != nullptr);
    if (!held) {
        auto list = std::make_unique<RoleAttributesVO>();
        list->listRoleAttribute = std::move(record.pairs);
        // The setter raises ROLE_ATTRIBUTE_UPDATE itself, so calling AttributesChanged here as
        // well would announce the list twice.
        proxy->roleAttributes(std::move(list));
    } else {
        // Raised before the merge, so that listeners keep the state before the change.
        NotifyFacade(NotificationConstant::UPDATE_ROLE_ATTR_CHANGE, *held);
        held->Merge(record.pairs, [](const RoleAttributePair& pair) {
            if (pair.id == kMaxHpAttribute) RoleSeams::SetHeroBatHpMax(pair.value);
        });
        // Has to follow the merge, as the notification copies the list at this moment.
        proxy->AttributesChanged();
        // Sent last and only on the server's flag; the body is the merged list, unlike the one
        // raised before the merge.
        if (record.showChange) NotifyFacade(NotificationConstant::SHOW_ROLE_ATTR_CHANGE, *held);
    }
    NotifyFacade(NotificationConstant::ROLE_BASE_INFO_UPDATE, proxy->roleBaseInfo());
}

// Overwrites the identity, level, position and guild fields in place. Fields not assigned here,
// such as the power values, keep what other messages stored.
void RoleMessage::playerInfo(ByteArray& msg) {
    const PlayerInfoRecord r = PlayerInfoRecord::Read(msg);
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    if (!proxy) return;
    RoleBaseInfoVO& role = proxy->roleBaseInfo();
    role.roleid = r.roleid;
    role.userId = r.userId;
    role.setName(r.name);
    role.gender = r.gender;
    role.clan = r.clan;
    role.camp = r.camp;
    role.grade = r.grade;
    role.level = r.level;
    role.title = r.title;
    role.hp = r.hp;
    role.exp = r.exp;
    role.sceneuid = r.sceneuid;
    role.x = r.x;
    role.y = r.y;
    role.z = r.z;
    role.guildId = r.guildId;
    role.guild = r.guild;
    role.createDttm = r.createDttm;
    // Set after the level, so that the next level-up is compared with the level just received:
    // after a record with level 10, a message with 11 counts as a rise.
    role.lastLevel = role.level;
    // Raised with the received level even though no level was gained.
    NotifyFacade(NotificationConstant::NOVICE_ROLE_LEVEL_UP, role.level);
}

void RoleMessage::RoleLevelUpdated(ByteArray& msg) {
    const LevelUpRecord record = LevelUpRecord::Read(msg);
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    if (!proxy) return;
    // The scene protocol names the hero before its object spawns; a level-up in between is the
    // hero's all the same.
    if (record.uid != RoleSeams::CurUid()) return;
    RoleBaseInfoVO& role = proxy->roleBaseInfo();
    const std::int32_t previous = role.lastLevel;
    // Must run before role.level is overwritten, or the level held until now would be lost.
    role.lastLevel = role.level;
    role.level = record.level;
    // The calls from here to the role list update run whether or not the level rose. The record
    // already holds the new level, so code reading it from the proxy sees the same value as the
    // notification body.
    NotifyFacade(NotificationConstant::PLAYER_LEVEL_UP_UI_SHOW, record.level);
    RoleSeams::GrowUpCheck();
    RoleSeams::PlayLevelUpEffect();
    NotifyFacade(NotificationConstant::ROLE_ATTRIBUTE_UPDATE_LEVEL, record.level);
    RoleSeams::ChanageRoleListLv(role.roleid, role.level);
    // Gem red point, novice, upgrade and account steps run only for a level above the saved one; a
    // message that does not exceed it skips them.
    if (role.level > previous) {
        NotifyFacade(NotificationConstant::GEM_SHOWREDPOINT, false);
        NotifyFacade(NotificationConstant::NOVICE_ROLE_LEVEL_UP, role.level);
        RoleSeams::RoleUpgrade();
        RoleSeams::SyncAccount(role.level);
    }
    // Runs for each level message of the hero, outside the test for a rise.
    RoleSeams::CheckOpenGetTeacher();
    NotifyFacade(NotificationConstant::UPDATE_TOVAN_REDPOINT);
}

void RoleMessage::legend(ByteArray& msg) {
    const LegendRecord record = LegendRecord::Read(msg);
    // Stores the value without raising a notification, so readers see it only when they next look
    // at the record.
    if (RoleInfoProxy* proxy = RoleInfoProxy::Current()) proxy->roleBaseInfo().OverLegend = record.value;
}

}  // namespace Message
