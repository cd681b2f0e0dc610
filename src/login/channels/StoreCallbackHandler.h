#pragma once

#include <span>
#include <string>
#include <string_view>

#include "login/channels/BridgeCallbackHandler.h"

// The base of the store channels' callback handlers: a bridge handler whose messages (method,
// text) go to the member its callback table names.
class StoreCallbackHandler : public BridgeCallbackHandler {
public:
    struct Callback {
        std::string_view name;
        void (*call)(StoreCallbackHandler& self, const std::string& text);
    };

    // Hands one message to its method; a method the handler lacks is logged and dropped.
    void Receive(const std::string& method, const std::string& text);
    // The class name, as the first-scene handler's table names it.
    virtual std::string_view ClassName() const = 0;

protected:
    virtual std::span<const Callback> Callbacks() const = 0;
    // The line the handler writes when it starts ("call back start" after the prefix for most).
    virtual std::string StartLine() const = 0;

    void Start() override;
    void OnMessage(const std::string& method, const std::string& text) override { Receive(method, text); }
};

// Builds a callback row that calls a member of the handler class.
template <class Handler, void (Handler::*Method)(const std::string&)>
constexpr StoreCallbackHandler::Callback CallbackRow(std::string_view name) {
    return {name, [](StoreCallbackHandler& self, const std::string& text) {
                (static_cast<Handler&>(self).*Method)(text);
            }};
}
