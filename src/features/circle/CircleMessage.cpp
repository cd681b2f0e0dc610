/*
 * Passes a received personal card on: RegisterDecoders ties the command to GetCircleData, which
 * reads the record and gives it to OnCircleData, and that forwards it through the updateTSInfo
 * seam.
 */
#include "features/circle/CircleMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/PersonalInfoVO.h"

namespace Message {

void CircleMessage::GetCircleData(ByteArray& msg) { OnCircleData(PersonalInfoVO::Read(msg)); }

void CircleMessage::OnCircleData(const PersonalInfoVO& record) {
    CircleSeams::Instance().updateTSInfo(record);
}

void CircleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_FRIEND_ZONE_QUREY_ONE), &CircleMessage::GetCircleData);
}

}  // namespace Message
