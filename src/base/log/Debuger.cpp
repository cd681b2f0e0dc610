/*
 * Passes messages to the host's log while EnableLog is set, leaving the context unused.
 */
#include "base/log/Debuger.h"

#include "host/log/Log.h"

void Debuger::Log(const std::string& message, const host::Object*) {
    if (EnableLog) host::Log::Info(message);
}

void Debuger::LogError(const std::string& message, const host::Object*) {
    if (EnableLog) host::Log::Error(message);
}
