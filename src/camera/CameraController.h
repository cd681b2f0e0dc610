#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Timer;
class RotateCamera;
class RadialBlurEffect;
class DepthOfFiled;
class WaterWaveEffect;
class BuildingTransparent;
class HpDangerEffect;
class MotionBlurEffect;
class BloomEffect;
class BeautifyEffect;
namespace host {
class Camera;
class Transform;
}  // namespace host

enum class CameraCtrlType : std::int32_t { rotate = 0, thirdPerson = 1 };

// The orbit camera's zoom states.
enum class CameraDistanceType : std::int32_t { far = 0, medium = 1, near = 2 };

// The one owner of the world camera of the current scene, on the scene controller's object. Every
// other feature reaches the camera, its orbit, its screen effects and the occlusion fader through
// instance(), which is set while the scene lives.
class CameraController : public host::Component {
public:
    static constexpr float HPDangerValue = 0.3f;
    // The rig the scene content carries beside the scene controller's object.
    static constexpr const char* kRigPath = "camers/rotateCamera";
    // The scene's camera-path follower for the third-person view.
    static constexpr const char* kThirdPersonObject = "Camera Controller";
    static constexpr const char* kScreenshotTip = "拍照成功！保存文件";

    static CameraController* instance();
    // The compass angle of the camera seen from the hero (0 towards +z, 90 towards +x).
    static inline double cameraDegree = 0;

    CameraCtrlType cameraType = CameraCtrlType::rotate;
    host::Handle<RotateCamera> rotateCamera;
    host::Handle<host::Camera> currCamera;
    host::Handle<MotionBlurEffect> motionBlur;
    host::Handle<RadialBlurEffect> radialBlurEffect;
    host::Handle<DepthOfFiled> depthOfFiled;
    host::Handle<WaterWaveEffect> waterWaveEffect;
    host::Handle<BloomEffect> bloomAndLensFlares;
    host::Handle<BuildingTransparent> buildingTransparent;
    host::Handle<BeautifyEffect> beautify;
    host::Handle<HpDangerEffect> m_hpDangerEffect;
    float distance;
    float farDistance;
    float radialBlurFactor = -1;
    float checkTime = 0;
    // The last switches of the rig's passes, oldest first ("depth-of-field on"), for the camera
    // dump; at most kSwitchesKept.
    static constexpr std::size_t kSwitchesKept = 8;
    std::deque<std::string> effectSwitches;

    CameraController();

    host::Camera* getCurCamera() const;
    void setTarget(host::Transform& target);
    void setCameraLockStat(bool isLock);
    void resetCameraAngle();
    void setCameraDistanceState(CameraDistanceType state);
    void setCameraDistance(float distance);
    void setDistance(float distance);
    float getDistance() const { return distance; }
    void switchThirdPersonCamera();
    void thirdParamsSets();
    void startRadialBlur(float blurFactor, float time);
    void stopRadialBlur(const std::shared_ptr<Timer>& timer);
    void startMotionBlur(float blurAmount, float time);
    void stopMotionBlur(const std::shared_ptr<Timer>& timer);
    void startDepthOfFiled(float focalDistance);
    void stopDepthOfFiled();
    void startWaterWaveEffect(float totalFactor, float waveWidth, float waveSpeed, float time);
    void stopWaterWaveEffect(const std::shared_ptr<Timer>& timer);
    void CheckIfShowDangerEffect();
    void DoCureEffect();
    // Writes the current camera's picture into the persistent data folder; the path, or empty when
    // it could not be written.
    std::string captureCamera();
    static bool IsVisible(const host::Bounds& bounds, const host::Camera& camera);

    // The screenshot's file name for a local date and time: "y_m_d_h_m_s_ms.png", no leading zeros.
    static std::string ScreenshotName(int year, int month, int day, int hour, int minute, int second,
                                      int millisecond);

    // Pauses the per-frame update for a camera shake of that many seconds (combat's).
    void holdForShake(float seconds);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitHpdangerEffect();
    void autoTurn();
    void stepRadialBlurFade();
    // Switches a pass and notes it when its state changes.
    void SwitchEffect(host::Component* effect, const char* name, bool on);

    std::shared_ptr<Timer> radialBlurTimer_;
    std::shared_ptr<Timer> motionBlurTimer_;
    double shakeUntil_ = -1;
};
