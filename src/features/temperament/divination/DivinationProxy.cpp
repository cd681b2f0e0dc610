/*
 * Holds the divination record in an optional that UpdateDivinationData() fills and Reset()
 * empties, and sends the requests the screen asks for. The send methods leave the record alone; a
 * change to it reaches listeners through the facade notification raised after the store.
 */
#include "features/temperament/divination/DivinationProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/temperament/divination/DivinationMessage.h"
#include "features/temperament/divination/SignVO.h"
#include "host/mvc/FacadeLookup.h"

using N = NotificationConstant;

DivinationProxy::DivinationProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

DivinationProxy* DivinationProxy::Current() { return host::Registered<DivinationProxy>(); }

// The zero record is created on first read, so callers always get a valid reference, and
// haveDivination() is false until a record with a nonzero state arrives.
const DivinationVO& DivinationProxy::divinationVo() {
    if (!vo_) vo_.emplace();
    return *vo_;
}

bool DivinationProxy::haveDivination() { return divinationVo().SignType != 0; }

void DivinationProxy::UpdateDivinationData(const DivinationVO& vo) {
    // The record is stored before the notification, because listeners read it back through
    // divinationVo() while handling it.
    vo_ = vo;
    NotifyFacade(vo.SignType != 0 ? N::UPDATA_SIGNDATA : N::CLOSE_SIGN);
}

void DivinationProxy::SendSelectDivination() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_PRE_DIVINATION));
}

void DivinationProxy::SendRollBarrell() { NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_DIVINE)); }

void DivinationProxy::SendGetSignAnswer() {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CONFIRM_DIVINATION, Message::SignAnswerRequest{}));
}

void DivinationProxy::SendDivinationBuy(const SignVO&) {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_USE_DIVINATION));
}

void DivinationProxy::SendDivinationRecharge(const SignVO&) {}

void DivinationProxy::SendOpenBox(std::int32_t activityId) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_OPEN_DIVINATION_BOX, Message::OpenBoxRequest{activityId}));
}

// Raises no notification; the next read builds a zero record again.
void DivinationProxy::Reset() { vo_.reset(); }
