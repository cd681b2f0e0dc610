/*
 * Passes a text to the host's log by level, but only while the debug gate is open and the target
 * is the console; a level without a case is dropped silently.
 */
#include "util/log/DebugUtil.h"

#include "host/log/Log.h"

void DebugUtil::log(const std::string& text, int level) {
    if (!isDebug || target != CONSOLE) return;
    switch (level) {
        case ERROR:
            host::Log::Error(text);
            break;
        case WARNING:
            host::Log::Warning(text);
            break;
        case INFO:
            host::Log::Info(text);
            break;
        default:
            break;
    }
}
