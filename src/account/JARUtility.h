#pragma once

#include <string>
#include <vector>

#include "host/android/AndroidBridge.h"

// The bridge to the application's current Android activity: methods called by name, on the
// calling thread. A failed call is logged and answered with its fallback; nothing is thrown.
class JARUtility {
public:
    JARUtility() = delete;

    static void callAndroidFunc(const std::string& funName);
    // Arguments go typed: a text or an int, as the Android method takes them.
    static void callAndroidFunc(const std::string& funName, const std::vector<host::AndroidBridge::Argument>& args);
    // 0 when the Android side does not answer.
    static int monitorBatteryLevel();
    // The Wi-Fi signal strength in dBm; -200 when the Android side does not answer.
    static int ObtainWifiInfo();
    static void restartApplication();
    // Empty when the Android side does not answer.
    static std::string getAndroidIMEI();
};
