#pragma once

#include <string>

// The auth-info record posted to the authentication service at channel login. Every value is a
// text; the record carries the channel's login proof, so its JSON is never logged.
struct AuthInfoVo {
    std::string iuid;
    std::string pwd;
    std::string accName;
    std::string channelKey;
    std::string deviceId;
    std::string token;
    std::string uid;
    std::string channel_code;
    std::string ts;
    std::string playerId;
    std::string playerLevel;
    std::string type;
    std::string isDebug = "0";

    // One compact JSON object: the thirteen keys in field order, every value a string.
    std::string ToJson() const;
    // The record of an auth-info text (the callback handlers read "type" and "isDebug" back): a key
    // that is missing or not a string keeps its start value; false (and out unchanged) for a text that is no
    // object.
    static bool FromJson(const std::string& text, AuthInfoVo& out);
};
