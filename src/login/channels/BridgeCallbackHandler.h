#pragma once

#include <string>

#include "host/scene/Component.h"

// The base of the callback handlers the Android side talks to: while it lives, the messages sent
// to its object reach OnMessage (method name, text). Its object survives scene loads.
class BridgeCallbackHandler : public host::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
    // One message from the Android side; an unknown method is logged.
    virtual void OnMessage(const std::string& method, const std::string& text) = 0;

private:
    std::string object_;
};
