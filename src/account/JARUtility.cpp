#include "account/JARUtility.h"

#include <algorithm>
#include <cmath>

#include "base/log/DebugUtil.h"
#include "host/android/AndroidBridge.h"
#include "host/log/Log.h"
#include "host/system/SystemInfo.h"

namespace {

// The bridge logs its own failures; a call never throws.
void Call(const std::string& funName, std::vector<host::AndroidBridge::Argument> args) {
    host::AndroidBridge::CallMethod("", funName, std::move(args));
}

}  // namespace

void JARUtility::callAndroidFunc(const std::string& funName) {
    host::Log::Info("call fun" + funName);
    Call(funName, {});
    DebugUtil::log(funName);
}

void JARUtility::callAndroidFunc(const std::string& funName,
                                 const std::vector<host::AndroidBridge::Argument>& args) {
    host::Log::Info("call fun" + funName + " " + std::to_string(args.size()));
    Call(funName, args);
    DebugUtil::log(funName);
}

int JARUtility::monitorBatteryLevel() {
    // Without an Android side the host's own figure answers: a charge it cannot tell reads 0, as a
    // failed call does.
    const float charge = host::SystemInfo::batteryLevel();
    const int own = charge < 0 ? 0 : static_cast<int>(std::lround(std::min(charge, 1.0f) * 100));
    const int level = host::AndroidBridge::QueryInt("monitorBatteryLevel", own);
    DebugUtil::log("----------batteryLevel:" + std::to_string(level));
    return level;
}

int JARUtility::ObtainWifiInfo() {
    // No Wi-Fi reads below every signal level.
    const int own = host::SystemInfo::wifiSignalStrength();
    const int rssi =
        host::AndroidBridge::QueryInt("ObtainWifiInfo", own == host::SystemInfo::kNoWifi ? -200 : own);
    DebugUtil::log("----------rssi:" + std::to_string(rssi));
    return rssi;
}

void JARUtility::restartApplication() { callAndroidFunc("restartApplication"); }

std::string JARUtility::getAndroidIMEI() {
    const std::string imei = host::AndroidBridge::QueryString("getAndroidIMEI", {});
    DebugUtil::log("----------getAndroidIMEI:" + imei);
    return imei;
}
