#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The gift model; so far only the gift request, which the double-experience panel also uses to
// spend several of the player's own items at once.
class SendGiftsProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SendGiftsProxy";

    SendGiftsProxy();

    // The proxy of the current facade; nullptr without one.
    static SendGiftsProxy* Current();

    void SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId);

    void Reset() override {}

    // Lets the role screens send it.
    static void InstallForRole();
};
