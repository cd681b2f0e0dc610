#include "login/channels/DeviceIdentity.h"

#include "host/system/SystemInfo.h"

std::string DeviceIdentity::DeviceUniqueIdentifier() { return host::SystemInfo::deviceUniqueIdentifier(); }

std::string DeviceIdentity::ApplicationVersion() { return host::SystemInfo::applicationVersion(); }
