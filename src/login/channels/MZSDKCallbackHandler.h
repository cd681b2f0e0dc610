#pragma once

#include <string_view>

#include "login/channels/TokenLoginCallbackHandler.h"

// The answers of MZSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class MZSDKCallbackHandler : public TokenLoginCallbackHandler<MZSDKCallbackHandler> {
public:
    static constexpr std::string_view kClassName = "MZSDKCallbackHandler";
    static constexpr std::string_view kLogName = "MZSDK";
};
