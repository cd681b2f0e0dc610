#pragma once

#include <glm/vec3.hpp>

#include "host/tween/Tween.h"

namespace host {

class Transform;

// A transform that breathes: its scale goes to a second value and back, over and over, until it
// is stopped. It can be held where it stands and rewound to the scale it started from. The pulse
// stops by itself when the object is destroyed.
class ScalePulse {
public:
    // Sets the scale to `from` and starts the pulse towards `to`, `seconds` each way. A pulse
    // already running is stopped first.
    void Start(Transform& target, const glm::vec3& from, const glm::vec3& to, float seconds);
    // Holds the scale where it is; Play goes on from there.
    void Pause();
    void Play();
    // Puts the scale back to where the pulse started and holds it there.
    void Rewind();
    // Ends the pulse for good; the scale stays where it is.
    void Stop();

    bool IsRunning() const { return static_cast<bool>(tween_); }
    bool IsPlaying() const { return tween_.IsPlaying(); }

private:
    TweenHandle tween_;
};

}  // namespace host
