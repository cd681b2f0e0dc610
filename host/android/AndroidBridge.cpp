#include "host/android/AndroidBridge.h"

#include "host/log/Log.h"

namespace host {

namespace {
std::vector<AndroidBridge::Call>& Recorded() {
    static auto* calls = new std::vector<AndroidBridge::Call>;  // never destroyed
    return *calls;
}
}  // namespace

void AndroidBridge::CallMethod(std::string object, std::string method, std::vector<std::string> arguments) {
    Log::Info("android: " + (object.empty() ? std::string("activity") : object) + "." + method);
    Recorded().push_back(Call{std::move(object), std::move(method), std::move(arguments)});
}

const std::vector<AndroidBridge::Call>& AndroidBridge::Calls() { return Recorded(); }

void AndroidBridge::ResetForTests() { Recorded().clear(); }

}  // namespace host
