#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace realm {

class AuthService;

// The scripted Android side of a store-channel build, as the realm hands it to the client: the
// device's IMEI and the channel SDK's login answer, whose proof the auth service then accepts.
struct BridgeScript {
    std::string platform;     // the platform id of the build's version.txt
    std::string authChannel;  // what the build posts as "channel"
    std::string uid;          // what the auth service answers for the proof
    std::string imei;
    std::string userName;
    std::string sign;  // the login proof: the channel's token, session or signature
    std::string loginTime;
    // The Android methods that open the channel's login (each answers with the login message),
    // the callback it calls back and the text it carries.
    std::vector<std::string> loginMethods;
    std::string callback;
    std::string loginText;

    // The maker's own channel: a fresh proof for a demo user, accepted by `auth` for that
    // channel's uid (the platform id, "_android", "_", the user name).
    static BridgeScript Quarnel(AuthService& auth, const std::string& platform = "quarnel");
    // Any store channel the Android side carries, by platform id: a fresh proof that `auth`
    // accepts together with the auth-info keys that channel's build fills from the login. None
    // for a platform id without such a channel (the aggregator's builds have no bridge login).
    static std::optional<BridgeScript> For(AuthService& auth, const std::string& platform);
    // The platform ids For knows, in table order.
    static std::vector<std::string_view> Platforms();

    // The script text: answers addressed to the callback object.
    std::string Text(const std::string& callbackObject) const;
    // Writes the text to a file only its owner can read (0600).
    bool Write(const std::filesystem::path& file, const std::string& callbackObject,
               std::string& error) const;
};

}  // namespace realm
