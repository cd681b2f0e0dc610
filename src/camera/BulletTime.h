#pragma once

#include <memory>

#include "host/scene/Component.h"

class Timer;

// Slow motion: game time slows, the orbit camera creeps in and motion blurs, for a while.
class BulletTime : public host::Component {
public:
    bool isPlaying = false;
    float oldDistance = 0;
    float zoomSpeed = 0.2f;
    std::shared_ptr<Timer> timer;

    void play(float duration, float timeScale, float zoomSpeed, float blurAmount, float blurTime);
    void stop();
    void clear() { stop(); }

protected:
    void Update() override;
    void OnDestroy() override;
};
