/*
 * Decodes three server messages and spreads their values: the open day goes to a static, the
 * server level to GameApp, and the experience buff to the role model. Screens learn of it through
 * notifications sent after those values are stored. Two of the decoders only read the record and
 * hand it to an On... method, which can thus be called with a ready record.
 */
#include "role/ExpAddMessage.h"

#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/FacadeLookup.h"
#include "role/BufferVO.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"

namespace Message {

namespace {
// The initialiser files the reset as a side effect; the constant itself is never read.
[[maybe_unused]] const bool kExpAddMessageResetFiled = TestReset::File(&ExpAddMessage::ResetForTests);
}  // namespace

void ExpAddMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_OPEN_DAY), &ExpAddMessage::ResponseOpenDay);
    table.Register(Opcode(ProtocolOut::CMD_EXP_ADDREDUCE_SERVERLV), &ExpAddMessage::ReceiveAddReduceServerLv);
    table.Register(Opcode(ProtocolOut::CMD_EXP_ADDREDUCE_TIP), &ExpAddMessage::ReceiveAddReduceTip);
}

void ExpAddMessage::ResponseOpenDay(ByteArray& msg) {
    // Stored before the notification, so that a listener reading ServerDays sees the new day.
    ServerDays = OpenDayRecord::Read(msg).days;
    NotifyFacade(NotificationConstant::SERVER_DAY_UPDATE);
}

void ExpAddMessage::ReceiveAddReduceServerLv(ByteArray& msg) {
    OnAddReduceServerLv(ServerLevelRecord::Read(msg));
}

void ExpAddMessage::OnAddReduceServerLv(const ServerLevelRecord& record) {
    const ExpValueTable table{{"days", record.days}, {"lv", record.lv}, {"addRate", record.addRate}};
    ServerDays = record.days;
    GameApp::serverLv(record.lv);
    NotifyFacade(NotificationConstant::EXP_ADDREDUCE_SERVERLV, table);
    NotifyFacade(NotificationConstant::SERVER_DAY_UPDATE);
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    // Without a role model the day, level and notifications have still gone out; only the buff is
    // skipped.
    if (role == nullptr) return;
    // addRate is an unsigned byte, so below 1 means exactly 0: the buff is removed. Any other rate
    // adds it with the whole table.
    if (record.addRate < 1)
        role->delWorldBuff();
    else
        role->addWorldBuff(table);
}

void ExpAddMessage::ReceiveAddReduceTip(ByteArray& msg) { OnAddReduceTip(ExpAddTipRecord::Read(msg)); }

void ExpAddMessage::OnAddReduceTip(const ExpAddTipRecord& record) {
    const ExpValueTable table{{"total", record.total},
                              {"serverLvAddValue", record.serverLvAddValue},
                              {"doubleAddValue", record.doubleAddValue}};
    NotifyFacade(NotificationConstant::EXP_ADDREDUCE_TIP, table);
    // The role seam takes the same three numbers as decimal text.
    RoleSeams::ReceiveExtraExp(std::to_string(record.total), std::to_string(record.serverLvAddValue),
                               std::to_string(record.doubleAddValue));
}

}  // namespace Message
