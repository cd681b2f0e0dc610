/*
 * Takes the divination's three server messages from bytes to their effect. RegisterDecoders ties
 * each opcode to a function that reads the whole record and passes it to its `On...` handler. The
 * day's record goes into the proxy, while the two result messages only send a notification.
 */
#include "features/temperament/divination/DivinationMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/temperament/divination/DivinationProxy.h"

namespace Message {

void DivinationMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_PRE_DIVINATION), &DivinationMessage::DivinationData);
    table.Register(Opcode(ProtocolOut::CMD_CONFIRM_DIVINATION), &DivinationMessage::SignAnswer);
    table.Register(Opcode(ProtocolOut::CMD_OPEN_DIVINATION), &DivinationMessage::RollSign);
}

void DivinationMessage::DivinationData(ByteArray& msg) { OnDivinationData(DivinationDataRecord::Read(msg)); }
void DivinationMessage::SignAnswer(ByteArray& msg) { OnSignAnswer(DivinationResultRecord::Read(msg)); }
// Uses the same one-byte record as the answer above; only the handler tells the two apart.
void DivinationMessage::RollSign(ByteArray& msg) { OnRollSign(DivinationResultRecord::Read(msg)); }

void DivinationMessage::OnDivinationData(const DivinationDataRecord& record) {
    DivinationProxy* proxy = DivinationProxy::Current();
    if (!proxy) return;
    // The braces fill the object by position, so the order here must follow that of
    // `DivinationVO`.
    proxy->UpdateDivinationData(
        DivinationVO{record.SignId, record.SignSurplusCount, record.SignPrescription, record.SignType});
}

void DivinationMessage::OnSignAnswer(const DivinationResultRecord& record) {
    // A result other than 1 ends here without a notification.
    if (record.result == 1) NotifyFacade(NotificationConstant::SIGN_ANSWER_SUC);
}

void DivinationMessage::OnRollSign(const DivinationResultRecord& record) {
    if (record.result == 1) NotifyFacade(NotificationConstant::SHOW_DIVINATIONVIEW);
}

}  // namespace Message
