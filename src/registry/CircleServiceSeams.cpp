/*
 * Routes two of the HUD's requests to the circle service, adding the server id to the new-message
 * one when it is sent.
 */
#include "registry/CircleServiceSeams.h"

#include <cstdint>

#include "features/circle/service/CircleProxy.h"
#include "hud/MainUISeams.h"

void InstallCircleServiceSeams() {
    MainUISeams& hud = MainUISeams::Instance();
    hud.sendGetAliyunToken = [](std::int32_t type) { CircleProxy::SendGetAliyunToken(type); };
    hud.sendGetCircleNewMessage = [](std::int64_t roleId) {
        CircleProxy::SendGetCircleNewMessage(roleId, CircleProxy::GetServerID());
    };
}
