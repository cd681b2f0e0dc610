#pragma once

#include <string_view>

#include "login/channels/JsonLoginCallbackHandler.h"

// The answers of JinLiSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class JinLiSDKCallbackHandler : public JsonLoginCallbackHandler<JinLiSDKCallbackHandler> {
public:
    static constexpr std::string_view kClassName = "JinLiSDKCallbackHandler";
    static constexpr std::string_view kLogName = "jinli";
    static constexpr bool kSwitchReadsName = false;
};
