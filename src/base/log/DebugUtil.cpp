/*
 * Forwards text to the host's log by level and rays to its debug drawing, both behind isDebug.
 */
#include "base/log/DebugUtil.h"

#include "host/log/Log.h"
#include "host/scene/DebugDraw.h"

void DebugUtil::log(const std::string& text, int level) {
    // Only text depends on target; drawRay below checks isDebug alone.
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

void DebugUtil::drawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color,
                        float duration) {
    if (isDebug) host::DebugDraw::DrawRay(start, direction, color, duration);
}
