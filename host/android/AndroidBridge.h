#pragma once

#include <string>
#include <vector>

namespace host {

// The bridge to the Android side of the application. Headless there is no Android side: each call
// is recorded (object, method, arguments) so that a run or a test can see what would have been
// asked. Main thread only.
class AndroidBridge {
public:
    struct Call {
        std::string object;
        std::string method;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };

    AndroidBridge() = delete;

    // Calls a method by name on an Android object ("" for the current activity).
    static void CallMethod(std::string object, std::string method, std::vector<std::string> arguments = {});
    static const std::vector<Call>& Calls();
    static void ResetForTests();
};

}  // namespace host
