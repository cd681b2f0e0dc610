#pragma once

#include <cstdint>
#include <memory>

struct FriendVO;

enum class SocialConnectionType : std::int32_t { Friend = 0, Mail = 1, Jieyi = 2, Marry = 3, Master = 4 };

// Where the social hub opens: its tab, and for the friend window the sub-tab (-1: only the recent
// contacts) and the contact to bring forward, by record or, without one, by role id (-1: none).
struct FocusParameter {
    SocialConnectionType m_view = SocialConnectionType::Friend;
    std::int32_t m_tab = -1;
    std::int64_t m_roleId = -1;
    std::shared_ptr<FriendVO> m_fv;
};
