#pragma once

#include <string>

namespace host {
class Object;
}

// The second log gate, of a separate logging library; sound playback and one table check use it.
class Debuger {
public:
    static inline bool EnableLog = false;

    // When EnableLog is set, write the message to the host's log as information or as an error. The
    // context names the object the message is about; the text is written unchanged.
    static void Log(const std::string& message, const host::Object* context = nullptr);
    static void LogError(const std::string& message, const host::Object* context = nullptr);
};
