/*
 * Connects five recruit and scripture messages to the recruit model. RegisterDecoders binds each
 * opcode to a static handler, which decodes its record and passes the plain values on. Four
 * handlers need a registered TovanRecruitProxy and drop the decoded message when there is none.
 */
#include "features/companions/recruit/TovanRecruitMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/companions/recruit/TovanRecruitProxy.h"

namespace Message {

// A handler not listed here is not reached through the table, so a new message needs its row as
// well as its method.
void TovanRecruitMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_HERO_RECRUIT), &TovanRecruitMessage::OnResponseHeroRecruit);
    table.Register(Opcode(P::CMD_HERO_RECRUIT_INFO), &TovanRecruitMessage::OnResponseHeroRecruitInfo);
    table.Register(Opcode(P::CMD_TAIXAUN_UP), &TovanRecruitMessage::OnResponseTxUp);
    table.Register(Opcode(P::CMD_TAIXUAN_INFO), &TovanRecruitMessage::OnResponseTxInfo);
    table.Register(Opcode(P::CMD_OTHER_TAIXUAN_INFO), &TovanRecruitMessage::OnResponseOtherTxInfo);
}

void TovanRecruitMessage::OnResponseHeroRecruit(ByteArray& msg) {
    const RecruitAwardRecord record = RecruitAwardRecord::Read(msg);
    if (TovanRecruitProxy* model = TovanRecruitProxy::Current()) model->OnResponseRecuit(record.award);
}

void TovanRecruitMessage::OnResponseHeroRecruitInfo(ByteArray& msg) {
    const RecruitInfoRecord r = RecruitInfoRecord::Read(msg);
    // The model is looked up for each message and not held, since it may not be registered when
    // one arrives.
    if (TovanRecruitProxy* model = TovanRecruitProxy::Current())
        model->OnResponseRecuitInfo(r.commonFreeNum, r.commonRecruitTime, r.superRecruitTime, r.useCount);
}

void TovanRecruitMessage::OnResponseTxUp(ByteArray& msg) {
    const TaiXuanUpRecord record = TaiXuanUpRecord::Read(msg);
    if (TovanRecruitProxy* model = TovanRecruitProxy::Current()) model->OnResponseTxUp(record.id);
}

void TovanRecruitMessage::OnResponseTxInfo(ByteArray& msg) {
    const TaiXuanInfoRecord r = TaiXuanInfoRecord::Read(msg);
    if (TovanRecruitProxy* model = TovanRecruitProxy::Current())
        model->OnResponseTxInfo(r.id, r.gradeLv, r.exp);
}

void TovanRecruitMessage::OnResponseOtherTxInfo(ByteArray& msg) {
    const OtherTaiXuanRecord record = OtherTaiXuanRecord::Read(msg);
    // Needs no model: the level goes to a character in the scene, so the target is a static
    // method.
    TovanRecruitProxy::OnResponseOtherTxInfo(record.roleId, record.id);
}

}  // namespace Message
