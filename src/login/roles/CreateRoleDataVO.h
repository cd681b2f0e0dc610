#pragma once

#include <cstdint>
#include <string>

// The body of "CREATE_ROLE": what the creation request 1007 carries, in its order.
struct CreateRoleDataVO {
    std::int32_t userId = 0;
    std::string roleName{};
    std::uint8_t clan = 0;    // the career id, 1 to 6
    std::uint8_t gender = 0;  // the career's sex
    std::int32_t faceId = 0;  // the four-digit face code
};
