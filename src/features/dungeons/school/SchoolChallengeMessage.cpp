/*
 * Decodes the server's two school challenge messages and passes the results to the current
 * SchoolChallengeProxy, which stores them and notifies the screen. RegisterDecoders ties each
 * opcode to its static decoder. Both decoders read their message first and look for the proxy
 * afterwards, so without a proxy the decoded data is simply dropped.
 */
#include "features/dungeons/school/SchoolChallengeMessage.h"

#include <utility>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"

namespace Message {

namespace {

using Opponents = wire::List<wire::Int16, ChallengeRoleInfo>;

std::vector<ChallengeRoleInfo> ReadOpponents(ByteArray& msg) {
    std::vector<ChallengeRoleInfo> roles;
    Opponents::ReadInto(msg, roles);
    return roles;
}

}  // namespace

void SchoolChallengeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MENPAI_RAID_INFO),
                   &SchoolChallengeMessage::InitSchoolChallengeInfo);
    table.Register(Opcode(ProtocolOut::CMD_MENPAI_REWARD), &SchoolChallengeMessage::GetReward);
}

void SchoolChallengeMessage::InitSchoolChallengeInfo(ByteArray& msg) {
    // These reads consume the buffer in message order, so they stay separate statements: as
    // arguments of a single call their order of evaluation would be unspecified.
    std::vector<ChallengeRoleInfo> chiefs = ReadOpponents(msg);
    std::vector<ChallengeRoleInfo> teachers = ReadOpponents(msg);
    ChallengeRoleInfo profession = wire::ReadRecord<ChallengeRoleInfo>(msg);
    if (SchoolChallengeProxy* proxy = SchoolChallengeProxy::Current())
        proxy->OnChallengeInfo(std::move(chiefs), std::move(teachers), std::move(profession));
}

void SchoolChallengeMessage::GetReward(ByteArray& msg) {
    std::string reward = SchoolRewardRecord::Read(msg).reward;
    if (SchoolChallengeProxy* proxy = SchoolChallengeProxy::Current()) proxy->OnReward(std::move(reward));
}

}  // namespace Message
