#pragma once

#include <string>

// What the channel base reports of the device and the application.
class DeviceIdentity {
public:
    DeviceIdentity() = delete;

    // The device's unique identifier, made once and kept.
    static std::string DeviceUniqueIdentifier();
    // The application's version text.
    static std::string ApplicationVersion();

    // Tests pin the identifier the login requests carry; an empty text goes back to the host's.
    static void SetDeviceIdForTests(std::string deviceId);
};
