/*
 * Turns the guild war's server messages into calls on GuildBattlePreProxy. RegisterDecoders ties
 * each opcode to a static handler; a handler finds the model, reads its record from the bytes and
 * passes it on. Most go straight through Hand, while a few first fill in fields derived from list
 * order, unwrap a single field, or update another model. The handlers keep no state of their own,
 * so what lasts lives in the war's model and, for the stage flags, in the activity model.
 */
#include "features/guildwar/war/GuildBattlePreMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/GuildBattleRecords.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"

namespace Message {

namespace {

using N = NotificationConstant;

// Reads the record and hands it to the model's method; a message short of its record throws from
// the reader before the model changes.
template <class Record>
void Hand(ByteArray& msg, void (GuildBattlePreProxy::*method)(const Record&)) {
    // Looked up for every message, so no pointer to the model outlives the call.
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    // The record is a local that ends with this call; the model's method has to copy whatever it
    // keeps.
    const Record record = Record::Read(msg);
    (war->*method)(record);
}

}  // namespace

void GuildBattlePreMessage::waitEnter(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::waitEnter); }

void GuildBattlePreMessage::waitCount(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    // This return also skips the notification below, so the button is not shown without a model
    // behind it.
    if (!war) return;
    war->waitCount(GuildBattlePreWaitCountVo::Read(msg));
    // Sent after the model has stored the counts, so a listener that reads them finds the new
    // ones.
    NotifyFacade(N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON, true);
}

void GuildBattlePreMessage::waitView(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    // Not const, because the ranks are written into the record before the model gets it.
    GuildBattlePreWaitViewVo record = GuildBattlePreWaitViewVo::Read(msg);
    std::int32_t rank = 0;
    // Rank is the row's place in the message, starting at 1; the scores are not compared here.
    // Three rows get 1, 2 and 3 in the order the server sent them, and an empty list gets none.
    for (GuildBattlePreGuildScoreVo& row : record.guildScoreList) row.rank = ++rank;
    war->waitView(record);
}

void GuildBattlePreMessage::waitViewAllScore(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    GuildBattlePreWaitViewAllScoreVo record = GuildBattlePreWaitViewAllScoreVo::Read(msg);
    // Taken from the list itself, so the count and the rows agree; an empty list gives 0.
    record.playerCount = static_cast<std::int32_t>(record.playerList.size());
    // Alternate rows get a background, starting with the first: indexes 0, 2 and 4 show it, 1 and
    // 3 do not. It follows the position in the message, so sorting the rows later would break the
    // stripes.
    for (std::size_t i = 0; i < record.playerList.size(); ++i) record.playerList[i].isShowBG = i % 2 == 0;
    war->waitViewAllScore(record);
}

void GuildBattlePreMessage::pkInfo(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::pkInfo); }
void GuildBattlePreMessage::enterInfo(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::enterInfo); }
void GuildBattlePreMessage::killInfo(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::killInfo); }
void GuildBattlePreMessage::thisTimeResultInfo(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::thisTimeResultInfo);
}

void GuildBattlePreMessage::dayResult(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    GuildBattlePreDayResultVo record = GuildBattlePreDayResultVo::Read(msg);
    std::int32_t order = 0;
    // Numbered from 1 in message order, as in waitView, and done before the model copies the
    // record and opens the day's window.
    for (GuildBattlePreGuildResultVo& row : record.guildResultList) row.order = ++order;
    war->dayResult(record);
}

// The stage flags are the activity model's; every status overwrites them before the model acts.
void GuildBattlePreMessage::status(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    // Read before the flags are touched, so a message that fails to read changes neither model.
    const GuildBattlePreStatusVo record = GuildBattlePreStatusVo::Read(msg);
    if (QOVActivityProxy* activities = QOVActivityProxy::Current()) {
        // The two flags are set as opposites: isFinal true gives final on and preliminaries off,
        // false the reverse. GuildBattlePreProxy::killInfo and ForHud read them later as well.
        activities->isOpenGangWarsFinal = record.isFinal;
        activities->isOpenGangWarsPre = !record.isFinal;
    }
    // Has to follow the flags, since the model picks its notification by them; called earlier, the
    // first status of the finals would still be handled as the preliminaries'. It runs without an
    // activity model too, and the status is then only stored.
    war->status(record);
}

void GuildBattlePreMessage::camp(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::camp); }
void GuildBattlePreMessage::FinalWaitEnter(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalWaitEnter);
}
void GuildBattlePreMessage::FinalWaitCount(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalWaitCount);
}

void GuildBattlePreMessage::FinalWaitView(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    // The temporary record lives until the end of this statement, long enough for the model to
    // copy the rows it is given by reference.
    war->FinalWaitView(GuildBattleFinalPlayerListVo::Read(msg).rows);
}

void GuildBattlePreMessage::FinalPkInfo(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::FinalPkInfo); }

void GuildBattlePreMessage::FinalReliveNum(ByteArray& msg) {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (!war) return;
    // Only the number is passed on, because the model writes it into the scene record it already
    // holds.
    war->FinalReliveNum(GuildBattleFinalReliveNumVo::Read(msg).reliveNum);
}

void GuildBattlePreMessage::FinalGetRelivePoint(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalGetRelivePoint);
}
void GuildBattlePreMessage::FinalGetSmallMap(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalGetSmallMap);
}
void GuildBattlePreMessage::FinalCast(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::FinalCast); }
void GuildBattlePreMessage::FinalEnter(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::FinalEnter); }
void GuildBattlePreMessage::FinalWinResult(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalWinResult);
}
void GuildBattlePreMessage::FinalKillerRank(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalKillerRank);
}
void GuildBattlePreMessage::FinalPraise(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::FinalPraise); }
void GuildBattlePreMessage::FinalRefreshBox(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalRefreshBox);
}
void GuildBattlePreMessage::FinalPlayerCount(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalPlayerCount);
}
void GuildBattlePreMessage::FinalWaitPlayerCount(ByteArray& msg) {
    Hand(msg, &GuildBattlePreProxy::FinalWaitPlayerCount);
}
void GuildBattlePreMessage::FinalZZSZ(ByteArray& msg) { Hand(msg, &GuildBattlePreProxy::FinalZZSZ); }

// Each opcode must be paired with the handler that reads its layout: all handlers share one
// signature, so the compiler accepts a swapped pair and the bytes would be read as the wrong
// record.
void GuildBattlePreMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    using M = GuildBattlePreMessage;
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_WAIT_ENTER), &M::waitEnter);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_WAIT_COUNT), &M::waitCount);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_WAIT_VIEW), &M::waitView);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_WAIT_VIEWALLSCORE), &M::waitViewAllScore);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_PKINFO), &M::pkInfo);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_ENTERINFO), &M::enterInfo);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_KILLINFO), &M::killInfo);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_THISTIME_RESULTINFO), &M::thisTimeResultInfo);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_DAY_RESULT), &M::dayResult);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_STATUS), &M::status);
    table.Register(Opcode(P::CMD_GUILDBATTLEPRE_CAMP), &M::camp);
    // From here on the finals' messages, whose handlers carry the Final prefix.
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_WAIT_ENTER), &M::FinalWaitEnter);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_WAIT_COUNT), &M::FinalWaitCount);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_WAIT_VIEW), &M::FinalWaitView);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_PKINFO), &M::FinalPkInfo);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_RELIVENUM), &M::FinalReliveNum);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_GETRELIVEPOINT), &M::FinalGetRelivePoint);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_GETSMALLMAP), &M::FinalGetSmallMap);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_CAST), &M::FinalCast);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_ENTER), &M::FinalEnter);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_WINRESULT), &M::FinalWinResult);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_KILLERRANK), &M::FinalKillerRank);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_PRAISE), &M::FinalPraise);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_REFRESHBOX), &M::FinalRefreshBox);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_PLAYERCOUNT), &M::FinalPlayerCount);
    // This constant lacks FINAL in its name, yet it belongs to the finals' waiting count and not
    // to FinalPlayerCount above.
    table.Register(Opcode(P::CMD_GUILDBATTLEWAIT_PLAYERCOUNT), &M::FinalWaitPlayerCount);
    table.Register(Opcode(P::CMD_GUILDBATTLEFINAL_ZZSZ), &M::FinalZZSZ);
}

}  // namespace Message
