#pragma once

#include <optional>
#include <string>

#include "host/log/Secret.h"

// Tencent's pay data: what the game server needs to charge the player's Tencent account. It holds
// the pay token, so it lives only in the protected store ("yybdata") and travels as a Secret.
struct YSDKPayData {
    static constexpr const char* KEY = "yybdata";

    std::string type;      // the login type, "1" WeChat or "2" QQ
    host::Secret openkey;  // the QQ pay token for type "2", else the WeChat access token
    std::string pf;
    std::string pfkey;
    std::string isDebug;

    // The five keys in order, every value a string.
    host::Secret ToJson() const;

    // Stores the JSON under "yybdata" in the protected store.
    static void Store(const host::Secret& json);
    // The stored JSON; none when nothing was stored.
    static std::optional<host::Secret> Stored();
};
