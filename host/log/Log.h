#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {

// Kinds of log messages, in the order engines traditionally number them.
enum class LogType { Error, Assert, Warning, Log, Exception };

// The host's log stream: every message goes to every subscriber as (message, stack trace, kind).
//
// Subscribers run on the main thread. A message written on another thread waits in a queue until
// the main thread calls Pump (the engine does so at the top of every frame); before a main thread
// is bound, messages are delivered on the writer's thread.
//
// Every live Secret's value is masked in the message and the stack trace before any subscriber
// sees them (Secret.h), so no subscriber (the log file, the console) can write one out.
class Log {
public:
    using Handler =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    // Returns an id for Unsubscribe. A handler added while a message is being delivered receives the
    // next message, not that one.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);

    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});
    static void Info(const std::string& message) { Write(LogType::Log, message); }
    static void Warning(const std::string& message) { Write(LogType::Warning, message); }
    static void Error(const std::string& message) { Write(LogType::Error, message); }

    // Makes the calling thread the one subscribers run on.
    static void BindMainThread();
    // Delivers the messages written on other threads, in the order written. Main thread only.
    static void Pump();

    // "Error", "Assert", "Warning", "Log", "Exception".
    static std::string_view TypeName(LogType type);

    // Drops every subscriber, queued message and the main-thread binding (tests).
    static void ResetForTests();
};

}  // namespace host
