/*
 * Dispatches a bridge message by scanning the handler's callback table; the first row with exactly
 * that name runs, and later duplicates are never reached.
 */
#include "login/channels/StoreCallbackHandler.h"

#include "host/log/Log.h"

void StoreCallbackHandler::Receive(const std::string& method, const std::string& text) {
    for (const Callback& row : Callbacks()) {
        if (row.name == method) {
            row.call(*this, text);
            return;
        }
    }
    host::Log::Error(std::string(ClassName()) + " has no callback " + method);
}

void StoreCallbackHandler::Start() { host::Log::Info(StartLine()); }
