#pragma once

#include <cstdint>

// The behaviour of a quick-time clip on a cutscene timeline: when the clip starts it asks the
// cutscene for its quick-time event.
class QTETimelineBehaviour {
public:
    // The clip type timelines name for it; the clip's "qteId" is the event.
    static constexpr const char* kClipType = "QTETimelineAsset";

    std::int32_t qteId = 0;

    void OnBehaviourPlay() const;
    // Lets timelines carry the clip type.
    static void RegisterClipType();
};
