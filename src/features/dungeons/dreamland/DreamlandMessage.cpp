/*
 * Translates between the dreamland's network messages and the game. Incoming points go to the
 * proxy and incoming card contents go out as a notification, while the Send methods build the
 * requests.
 */
#include "features/dungeons/dreamland/DreamlandMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/dreamland/DreamlandRecords.h"

namespace Message {

// Answers are registered under ProtocolOut codes, while the requests below use ProtocolIn codes.
void DreamlandMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_POINT_QUERY), &DreamlandMessage::GetReward);
    table.Register(Opcode(ProtocolOut::CMD_SHENBING_CHOUJIANG), &DreamlandMessage::RandomReward);
}

void DreamlandMessage::GetReward(ByteArray& msg) {
    const std::int32_t activityId = msg.ReadVarint32();
    if (activityId != DreamlandProxy::kRingQuestActivity && activityId != DreamlandProxy::kDreamlandActivity)
        return;
    // The values are read in wire order into locals first; reading them inside the call would
    // leave their order to the compiler, as C++ does not fix the evaluation order of arguments.
    const std::int32_t points = msg.ReadVarint32();
    const std::int32_t burning = msg.ReadVarint32();
    if (DreamlandProxy* proxy = DreamlandProxy::Current())
        proxy->OnResponsePoint(activityId, points, burning);
}

void DreamlandMessage::RandomReward(ByteArray& msg) {
    NotifyFacade(NotificationConstant::UI_DREAMLAND_END_AWARD_RECV, DreamlandEndData::Read(msg));
}

void DreamlandMessage::SendPointQuery(std::int32_t activityId) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_POINT_QUERY, DreamlandNumberRequest{activityId}));
}

void DreamlandMessage::SendTurnCard(std::int32_t card) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_SHENBING_CHOUJIANG, DreamlandNumberRequest{card}));
}

// This request carries no body, only its command code.
void DreamlandMessage::SendTakeAllCards() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_SHENBING_CHOUJIANG_GRAB_ALL));
}

}  // namespace Message
