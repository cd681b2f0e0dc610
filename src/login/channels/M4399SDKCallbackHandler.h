#pragma once

#include <string_view>

#include "login/channels/JsonLoginCallbackHandler.h"

// The answers of M4399SDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class M4399SDKCallbackHandler : public JsonLoginCallbackHandler<M4399SDKCallbackHandler> {
public:
    static constexpr std::string_view kClassName = "M4399SDKCallbackHandler";
    static constexpr std::string_view kLogName = "m4399";
    static constexpr bool kSwitchReadsName = true;
};
