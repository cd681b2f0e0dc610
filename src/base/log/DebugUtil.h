#pragma once

#include <string>

#include <glm/glm.hpp>

// The switchable gate nearly every subsystem logs through. Closed in a released client: nothing
// opens it at run time (the executable's --log does, see LogConsole).
class DebugUtil {
public:
    // Targets.
    static constexpr int CONSOLE = 0;
    static constexpr int RUNTIME = 1;
    // Levels.
    static constexpr int ERROR = 0;
    static constexpr int WARNING = 1;
    static constexpr int INFO = 2;

    static inline int target = CONSOLE;
    // The development switch; the main HUD reads it too.
    static inline bool isDebug = false;

    // When the gate is open (isDebug, target CONSOLE), writes the text to the host's log as an error,
    // a warning or an information line; any other level, or a closed gate, writes nothing.
    static void log(const std::string& text, int level = INFO);

    // When isDebug is set, asks the host to show a debug ray for that many seconds.
    static void drawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color,
                        float duration);
};
