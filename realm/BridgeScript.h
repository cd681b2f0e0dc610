#pragma once

#include <filesystem>
#include <string>

namespace realm {

class AuthService;

// The scripted Android side of a store-channel build, as the realm hands it to the client: the
// device's IMEI and the channel SDK's login answer, whose proof the auth service then accepts.
struct BridgeScript {
    std::string imei;
    std::string userName;
    std::string sign;  // the login proof
    std::string loginTime;

    // The maker's own channel: a fresh proof for a demo user, accepted by `auth` for that
    // channel's uid (the platform id, "_android", "_", the user name).
    static BridgeScript Quarnel(AuthService& auth, const std::string& platform = "quarnel");
    // The script text: answers addressed to the callback object.
    std::string Text(const std::string& callbackObject) const;
    // Writes the text to a file only its owner can read (0600).
    bool Write(const std::filesystem::path& file, const std::string& callbackObject,
               std::string& error) const;
};

}  // namespace realm
