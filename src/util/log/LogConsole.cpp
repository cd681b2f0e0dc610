#include "util/log/LogConsole.h"

#include <iostream>
#include <mutex>

#include "base/log/DebugUtil.h"
#include "base/log/Debuger.h"
#include "host/log/Log.h"

namespace {

int subscription = 0;
std::mutex writing;

}  // namespace

void LogConsole::Open() { Open(std::cerr); }

void LogConsole::Open(std::ostream& out) {
    DebugUtil::isDebug = true;
    DebugUtil::target = DebugUtil::CONSOLE;
    Debuger::EnableLog = true;
    if (subscription != 0) return;
    subscription = host::Log::Subscribe(
        [&out](const std::string& message, const std::string& stackTrace, host::LogType type) {
            std::lock_guard lock(writing);
            out << host::Log::TypeName(type) << ": " << message << '\n';
            if (!stackTrace.empty()) out << stackTrace << '\n';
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
