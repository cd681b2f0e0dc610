#pragma once

#include <cstdint>

enum class SocialConnectionType : std::int32_t { Friend = 0, Mail = 1, Jieyi = 2, Marry = 3, Master = 4 };

// Where the social window opens: its view, and the tab and the role to focus (-1: none).
struct FocusParameter {
    SocialConnectionType m_view = SocialConnectionType::Friend;
    std::int32_t m_tab = -1;
    std::int64_t m_roleId = -1;
};
