#pragma once

#include <optional>
#include <string>

#include "host/log/Secret.h"

// The user record the 4399 and JinLi handlers build of their JSON login answers, in the shape of
// the aggregator's: user id, name, token and the channel's message.
struct ChannelUserInfo {
    std::string uid;
    std::string userName;
    host::Secret token;
    std::string errMsg;

    // "userId", "userToken", "userName" (when readName) and "msg" of a JSON object, each a text;
    // an absent member (or one of another type) is empty. None for a text that is no object.
    static std::optional<ChannelUserInfo> FromJson(const std::string& text, bool readName = true);
};
