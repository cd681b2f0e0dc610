#include "core/net/TypedRequest.h"

#include <string>

#include "core/net/NetMgr.h"
#include "core/net/NetSeams.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "host/log/Log.h"

bool SendTyped(std::int32_t id, const std::function<void(ByteArray&)>& write) {
    NetMgr* net = NetMgr::Existing();
    return net && SendTyped(*net, id, write);
}

bool SendTyped(NetMgr& net, std::int32_t id, const std::function<void(ByteArray&)>& write) {
    ByteArray msg(id);
    try {
        write(msg);
    } catch (const TextTooLongError& error) {
        // The text came from outside (typed, pasted): the request goes nowhere, the frame goes on,
        // and the player learns why nothing happened.
        host::Log::Error("request " + std::to_string(id) + " not sent: " + error.what());
        NetSeams::Instance().showRefusal(kRefusedRequestTip);
        return false;
    }
    net.SendRequest(msg);
    return true;
}
