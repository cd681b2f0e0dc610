/*
 * Routes the server's fashion messages to the fashion model. RegisterDecoders ties each opcode to
 * a static handler; the handler names a record type and a model method, and Hand does the shared
 * work of decoding and finding the model. No state is kept here, so what a message changes is
 * decided in the model's Receive methods.
 */
#include "features/fashion/model/DressViewMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/fashion/model/DressViewProxy.h"

namespace Message {

namespace {

// Without the model (no facade yet) a message changes nothing.
template <class Record, class Handle>
void Hand(ByteArray& msg, Handle handle) {
    // Decoding comes before the lookup, so the message is read even when there is no model to take
    // it.
    const Record record = Record::Read(msg);
    // The model is looked up for each message and not stored, so handlers can be registered before
    // it exists and hold no pointer to it afterwards.
    if (DressViewProxy* proxy = DressViewProxy::Current()) handle(*proxy, record);
}

}  // namespace

void DressViewMessage::getAllDress(ByteArray& msg) {
    Hand<DressListRecord>(msg, [](DressViewProxy& p, const DressListRecord& r) { p.ReceiveAllDress(r); });
}

void DressViewMessage::updateTreasurePoint(ByteArray& msg) {
    Hand<TreasurePointRecord>(
        msg, [](DressViewProxy& p, const TreasurePointRecord& r) { p.ReceiveTreasurePoint(r); });
}

void DressViewMessage::dressOn(ByteArray& msg) {
    Hand<DressOnRecord>(msg, [](DressViewProxy& p, const DressOnRecord& r) { p.ReceiveDressOn(r); });
}

// The wire order differs from dressOn: here the id taken off comes first. The record's named
// fields keep the two from being mixed up.
void DressViewMessage::dressOff(ByteArray& msg) {
    Hand<DressOffRecord>(msg, [](DressViewProxy& p, const DressOffRecord& r) { p.ReceiveDressOff(r); });
}

void DressViewMessage::CurrentDressInfo(ByteArray& msg) {
    Hand<CurrentDressRecord>(
        msg, [](DressViewProxy& p, const CurrentDressRecord& r) { p.ReceiveCurrentDress(r); });
}

void DressViewMessage::unlockOne(ByteArray& msg) {
    Hand<DressUnlockRecord>(msg, [](DressViewProxy& p, const DressUnlockRecord& r) { p.ReceiveUnlock(r); });
}

void DressViewMessage::BackToIdle(ByteArray& msg) {
    Hand<BackToIdleRecord>(
        msg, [](DressViewProxy& p, const BackToIdleRecord& r) { p.ReceiveBackToIdle(r.roleId); });
}

void DressViewMessage::UnlockDressSuccess(ByteArray& msg) {
    Hand<DressUnlockSuccessRecord>(
        msg, [](DressViewProxy& p, const DressUnlockSuccessRecord& r) { p.ReceiveUnlockSuccess(r.dressId); });
}

// Each opcode must be paired with the handler whose record matches its layout, since the handler
// alone decides how the bytes are read.
void DressViewMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_DRESS_LIST), &DressViewMessage::getAllDress);
    table.Register(Opcode(ProtocolOut::CMD_TREASURE_POINT_INFO), &DressViewMessage::updateTreasurePoint);
    table.Register(Opcode(ProtocolOut::CMD_DRESS_ON), &DressViewMessage::dressOn);
    table.Register(Opcode(ProtocolOut::CMD_DRESS_OFF), &DressViewMessage::dressOff);
    table.Register(Opcode(ProtocolOut::CMD_CURRENT_DRESS_INFO), &DressViewMessage::CurrentDressInfo);
    table.Register(Opcode(ProtocolOut::CMD_DRESS_UNLOCK), &DressViewMessage::unlockOne);
    table.Register(Opcode(ProtocolOut::CMD_BACK_TO_IDLE), &DressViewMessage::BackToIdle);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_UNLOCK_SUCCCESS), &DressViewMessage::UnlockDressSuccess);
}

}  // namespace Message
