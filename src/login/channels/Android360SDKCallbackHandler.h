#pragma once

#include <string_view>

#include "login/channels/TokenLoginCallbackHandler.h"

// The answers of Android360SDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class Android360SDKCallbackHandler : public TokenLoginCallbackHandler<Android360SDKCallbackHandler> {
public:
    static constexpr std::string_view kClassName = "Android360SDKCallbackHandler";
    static constexpr std::string_view kLogName = "360SDK";
};
