/*
 * Decodes the server's answer about another player and passes it to RoleOperationProxy.
 * RegisterDecoders binds the opcode to LoadAllFriendData, which reads a head and then, for an
 * existing role, the record that ToFriend turns into a FriendVO. With no proxy registered, the
 * message is read and dropped.
 */
#include "map/operation/RoleOperationMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendVO.h"
#include "map/operation/RoleOperationProxy.h"

namespace Message {

void RoleOperationMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ROLE_MINI_INFO_QUERY), &RoleOperationMessage::LoadAllFriendData);
}

// The id comes from the head because the record has none; circleTags and dropped1 are read for
// their place on the wire and not copied.
FriendVO RoleOperationMessage::ToFriend(std::int64_t id, const RoleMiniInfoRecord& record) {
    FriendVO vo;
    vo.id = id;
    vo.name = record.name;
    vo.camp = record.camp;
    vo.clan = record.clan;
    vo.lv = record.lv;
    vo.team = record.team;
    vo.isOnline = record.isOnline;
    vo.sex = record.sex;
    vo.guildId = record.guildId;
    vo.fzGender = record.fzGender;
    vo.thanks = record.thanks;
    vo.tags = record.tags;
    vo.friendly = record.friendly;
    return vo;
}

void RoleOperationMessage::LoadAllFriendData(ByteArray& msg) {
    const RoleMiniHeadRecord head = RoleMiniHeadRecord::Read(msg);
    RoleOperationProxy* proxy = RoleOperationProxy::Current();
    if (head.exists != 1) {
        if (proxy) proxy->ReceiveDeleteInfo(head.id);
        return;
    }
    const RoleMiniInfoRecord info = RoleMiniInfoRecord::Read(msg);
    if (proxy) proxy->ReceivePlayerInfo(ToFriend(head.id, info));
}

}  // namespace Message
