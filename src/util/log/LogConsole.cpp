/*
 * Copies the host's log to a stream through one process-wide subscription. Opening sets the log
 * gates and subscribes a handler that builds each entry as one string and writes it under a lock.
 * Closing clears the gates and drops the subscription.
 */
#include "util/log/LogConsole.h"

#include <iostream>
#include <mutex>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/log/Debuger.h"
#include "host/log/ConsoleLine.h"
#include "host/log/Log.h"

namespace {

// Zero means not subscribed; opening, closing and IsOpen all go by it.
int subscription = 0;
std::mutex writing;

}  // namespace

void LogConsole::Open() { Open(std::cerr); }

void LogConsole::Open(std::ostream& out) {
    DebugUtil::isDebug = true;
    DebugUtil::target = DebugUtil::CONSOLE;
    Debuger::EnableLog = true;
    // The gates are set before this check, so a repeated call reopens them but ignores its stream.
    if (subscription != 0) return;
    subscription = host::Log::Subscribe(
        [&out](const std::string& message, const std::string& stackTrace, host::LogType type) {
            // Messages logged from several threads must not mix their output.
            std::lock_guard lock(writing);
            // One write for the line and its trace, control bytes shown (ConsoleLine).
            std::string line(host::Log::TypeName(type));
            line += ": ";
            line += host::ConsoleLine::Escaped(message);
            line += '\n';
            if (!stackTrace.empty()) {
                line += host::ConsoleLine::Escaped(stackTrace, true);
                line += '\n';
            }
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            out.flush();
        });
}

void LogConsole::Close() {
    DebugUtil::isDebug = false;
    Debuger::EnableLog = false;
    if (subscription == 0) return;
    host::Log::Unsubscribe(subscription);
    subscription = 0;
}

bool LogConsole::IsOpen() { return subscription != 0; }
