#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/constants/CoreRecords.h"
#include "host/log/Secret.h"

// The login record kept across runs on this device: the server chosen last, the account that
// logged in last, each role's skill choices and the server that holds the logged-in role. The
// process-wide login token rides beside it and is never stored.
class UserPersistentDataVO {
public:
    std::int32_t nSelectedServerId = 0;
    std::string strServerName;
    std::string strAccountName;
    // Always stored empty: a remembered password lives in the protected credential store. A text
    // from an older build is moved there when the record is read.
    std::string strAccountPassword;
    std::vector<UserOwnRoleVO> userOwnRoleList;
    std::int32_t newServerId = 0;

    // The token the role login and the re-login send; empty at process start.
    static const host::Secret& token();
    static void SetToken(host::Secret value);

    // The selected skills of the first entry for the role, in list order; empty without one.
    std::vector<std::int32_t> GetAutoSkillReleaseSettings(std::int64_t roleId) const;

    bool operator==(const UserPersistentDataVO&) const = default;

    static void ResetForTests();
};
