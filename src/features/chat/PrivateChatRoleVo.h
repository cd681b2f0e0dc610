#pragma once

#include <cstdint>
#include <string>

// One private-chat partner as the device remembers them.
struct PrivateChatRoleVo {
    std::int64_t roleId = 0;
    std::string roleName;
    std::int32_t lv = 0;
    std::int32_t clan = 0;
    std::int32_t guildId = 0;
    std::string signature;
    std::int32_t faction = 0;
};
