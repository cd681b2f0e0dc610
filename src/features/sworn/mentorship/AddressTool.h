#pragma once

#include <functional>
#include <string>

#include "base/singleton/Singleton.h"
#include "host/log/Secret.h"
#include "host/scene/Task.h"

struct ResponseBody;

// Asks the web IP-location service where the device is: a GET of the service's "/location/ip"
// with the client's key, whose answer goes to the caller's callback on the main thread. A failed
// request, or an answer that does not read, calls nothing.
class AddressTool : public Singleton<AddressTool> {
public:
    using Act = std::function<void(const ResponseBody&)>;

    // The service's base address ("location.base"): https, or with allowHttp plain http on this
    // machine ("auth.allowHttp"); and its key ("location.key").
    static inline std::string base;
    static inline host::Secret key;
    static inline bool allowHttp = false;

    // The request address made from the settings; empty when the base is not a usable address or
    // there is no key.
    std::string url;
    std::string text;

    AddressTool();
    static void ResetForTests();

    // The lookup as a routine for the caller's component to run.
    host::Task Request(Act act);

    static bool UsableBase(const std::string& address);
};
