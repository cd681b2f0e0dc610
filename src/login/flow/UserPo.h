#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/log/Secret.h"
#include "login/roles/RoleBriefVO.h"

// The account record of the account login answer: the user id and the account's roles.
class UserPo {
public:
    std::int32_t id = 0;
    std::int64_t lastLoginTime = 0;
    std::int64_t lastLogoffTime = 0;
    std::int64_t createTime = 0;
    std::string iuid;
    std::string pssd;
    std::int32_t diamond = 0;
    std::int32_t vipLv = 0;
    std::string roleBriefs;
    std::vector<RoleBriefVO> listRoleBriefVo;

    // Every brief of the role takes the look; note the face appearance is the second argument.
    void changeDress(std::int64_t roleId, std::int32_t bodyId, std::int32_t dressFaceId, std::int32_t horseId,
                     std::int32_t wingId, std::int32_t weaponId, std::int32_t bodyDressId,
                     std::int32_t horseDressId, std::int32_t wingDressId, std::int32_t weaponDressId);
    // Every brief of the role takes the level.
    void ChanageLv(std::int64_t roleid, std::int32_t lv);

    bool operator==(const UserPo&) const = default;
};

// The account name and password of an account-system login under way.
struct AccountVO {
    std::string name;
    host::Secret password;
};
