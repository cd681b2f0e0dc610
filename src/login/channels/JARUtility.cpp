/*
 * Sends calls and queries from the game to the Android side through host::AndroidBridge and logs
 * them. The callAndroidFunc overloads are one-way, while the battery, wifi and IMEI methods return
 * the bridge's answer to the caller.
 */
#include "login/channels/JARUtility.h"

#include "base/log/DebugUtil.h"
#include "host/android/AndroidBridge.h"
#include "host/log/Log.h"

namespace {

// The bridge logs its own failures; a call never throws.
void Call(const std::string& funName, std::vector<host::AndroidBridge::Argument> args) {
    host::AndroidBridge::CallMethod("", funName, std::move(args));
}

}  // namespace

void JARUtility::callAndroidFunc(const std::string& funName) {
    host::Log::Info("call fun" + funName);
    Call(funName, {});
    // Call returns nothing, so this line is written whatever became of the call and is no proof
    // that it succeeded.
    DebugUtil::log(funName);
}

void JARUtility::callAndroidFunc(const std::string& funName,
                                 const std::vector<host::AndroidBridge::Argument>& args) {
    // The log gets the number of arguments, not their values, which may include order data: a pay
    // call with four arguments logs 4.
    host::Log::Info("call fun" + funName + " " + std::to_string(args.size()));
    Call(funName, args);
    DebugUtil::log(funName);
}

int JARUtility::monitorBatteryLevel() {
    const int level = host::AndroidBridge::QueryInt("monitorBatteryLevel", 0);
    DebugUtil::log("----------batteryLevel:" + std::to_string(level));
    return level;
}

int JARUtility::ObtainWifiInfo() {
    const int rssi = host::AndroidBridge::QueryInt("ObtainWifiInfo", -200);
    DebugUtil::log("----------rssi:" + std::to_string(rssi));
    return rssi;
}

void JARUtility::restartApplication() { callAndroidFunc("restartApplication"); }

std::string JARUtility::getAndroidIMEI() {
    const std::string imei = host::AndroidBridge::QueryString("getAndroidIMEI", {});
    DebugUtil::log("----------getAndroidIMEI:" + imei);
    return imei;
}
