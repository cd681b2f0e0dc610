/*
 * Opens the social window by notification instead of a direct call: the hook packs the role's id,
 * the Friend view and tab 0 into the message body.
 */
#include "registry/MarketSeams.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/FocusParameter.h"
#include "features/shops/ShopsSeams.h"

void InstallMarketSeams() {
    ShopsSeams::Instance().openPrivateChat = [](std::int64_t roleId) {
        FocusParameter focus;
        focus.m_view = SocialConnectionType::Friend;
        focus.m_tab = 0;
        focus.m_roleId = roleId;
        NotifyFacade(NotificationConstant::SOCIAL_CONNECTIONS_OPEN, focus);
    };
}
