/*
 * Decodes an incoming leaderboard answer and passes it to the registered proxy, which stores it
 * and announces it.
 */
#include "features/circle/leaderboard/RankMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/leaderboard/RankProxy.h"

namespace Message {

void RankMessage::GetRankList(ByteArray& msg) { OnRankList(RankVO::Read(msg)); }

void RankMessage::OnRankList(const RankVO& answer) {
    // With no proxy registered the decoded answer is dropped, and no notification goes out.
    if (RankProxy* proxy = RankProxy::Current()) proxy->updateRankList(answer);
}

void RankMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_RANKLIST), &RankMessage::GetRankList);
}

}  // namespace Message
