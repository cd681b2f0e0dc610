/*
 * Fills the team-member fields of a candidate from whichever local record knows the id, the friend
 * list being asked first. The seniority fields, Selected and SortIndex, are left as they were.
 */
#include "features/sworn/model/SwornMemberSVO.h"

#include "features/friends/friend/FriendFunctionProxy.h"
#include "role/RoleInfoProxy.h"

bool SwornMemberSVO::CopyFromFriendVO(std::int64_t id) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t self = role ? role->roleBaseInfo().roleid : 0;
    const FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    if (const FriendRef found = friends ? friends->SearchOneFriendInfo(id) : nullptr) {
        RoleID = found->id;
        IsSelf = id == self;
        Name = found->name;
        Clan = found->clan;
        Gender = found->sex;
        Lv = found->lv;
        return true;
    }
    // Reached only when no friend record matched. Testing role first also keeps id 0 from matching
    // the 0 that self holds without a role record.
    if (role && id == self) {
        const RoleBaseInfoVO& info = role->roleBaseInfo();
        RoleID = id;
        IsSelf = true;
        Name = info.name();
        Clan = info.clan;
        Gender = info.gender;
        Lv = info.level;
        return true;
    }
    return false;
}
