/*
 * Answers the device id and the application version from the host, except that a non-empty id
 * pinned by a test wins over the host's.
 */
#include "login/channels/DeviceIdentity.h"

#include "base/singleton/TestReset.h"
#include "host/system/SystemInfo.h"

namespace {

std::string& PinnedId() {
    static std::string id;
    return id;
}

// The variable exists for its initialiser, which files the callback that empties the pinned id.
[[maybe_unused]] const bool kDeviceIdentityResetFiled = TestReset::File([] { PinnedId().clear(); });

}  // namespace

std::string DeviceIdentity::DeviceUniqueIdentifier() {
    return PinnedId().empty() ? host::SystemInfo::deviceUniqueIdentifier() : PinnedId();
}

void DeviceIdentity::SetDeviceIdForTests(std::string deviceId) { PinnedId() = std::move(deviceId); }

std::string DeviceIdentity::ApplicationVersion() { return host::SystemInfo::applicationVersion(); }
