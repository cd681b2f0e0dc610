#pragma once

#include <string_view>

#include "login/channels/TokenLoginCallbackHandler.h"

// The answers of AligamesSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class AligamesSDKCallbackHandler : public TokenLoginCallbackHandler<AligamesSDKCallbackHandler> {
public:
    static constexpr std::string_view kClassName = "AligamesSDKCallbackHandler";
    static constexpr std::string_view kLogName = "AligamesSDK";
};
