/*
 * Slows the engine's time, starts the motion blur and arms a one-shot timer in play; Update then
 * brings the camera closer by a fixed step a frame, and the timer's call to stop restores time
 * scale and distance. The result travels through CameraController's distance member.
 */
#include "camera/BulletTime.h"

#include "camera/CameraController.h"
#include "host/scene/Engine.h"
#include "host/scene/Object.h"
#include "util/timer/TimerController.h"

void BulletTime::play(float duration, float timeScale, float zoomSpeed_, float blurAmount, float blurTime) {
    if (isPlaying) return;
    isPlaying = true;
    oldDistance = 10;
    host::Engine& engine = host::Engine::Require();
    // The step is fixed for the whole run from this frame's delta, read before the time scale
    // changes: 0.02 s at speed 5 gives 0.1 per frame.
    zoomSpeed = static_cast<float>(engine.Time().deltaTime) * zoomSpeed_;
    engine.SetTimeScale(timeScale < 0 ? 0 : timeScale);
    if (CameraController* camera = CameraController::instance())
        camera->startMotionBlur(blurAmount, blurTime);
    if (timer) TimerController::getInstance().deleteTimer(timer);
    timer = TimerController::getInstance().createTimer(duration, 1);
    host::Handle<BulletTime> self(this);
    timer->addTimerEventListener([self](Timer&) {
        if (self) self->stop();
    });
    timer->start();
}

void BulletTime::Update() {
    if (!isPlaying) return;
    CameraController* camera = CameraController::instance();
    if (!camera) return;
    float distance = camera->getDistance() - zoomSpeed;
    // A step that would go below 5 is undone, so 5.05 less 0.1 stays at 5.05.
    if (distance < 5)
        distance += zoomSpeed;
    else if (distance > oldDistance)
        distance = oldDistance;
    camera->distance = distance;
}

void BulletTime::stop() {
    if (timer) {
        TimerController::getInstance().deleteTimer(timer);
        timer.reset();
    }
    if (host::Engine* engine = host::Engine::Current()) engine->SetTimeScale(1);
    if (CameraController* camera = CameraController::instance()) {
        camera->distance = oldDistance;
        camera->thirdParamsSets();
    }
    // Cleared last: thirdParamsSets passes the distance on only while isPlaying is set.
    isPlaying = false;
}

void BulletTime::OnDestroy() {
    if (timer) TimerController::getInstance().deleteTimer(timer);
    timer.reset();
}
