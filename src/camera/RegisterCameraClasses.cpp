/*
 * Connects the camera code to the rest of the client in two ways. Template registration maps
 * component type names in content to functions that add the component and copy JSON properties
 * into its fields. The seams are sets of callbacks that world, combat, settings and preview code
 * call without including camera headers. RegisterCameraClasses does both at once; the callbacks
 * look up the live controller when they run, so they can be installed before a scene exists.
 */
#include "camera/RegisterCameraClasses.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "assets/StartupSeams.h"
#include "camera/BloomEffect.h"
#include "camera/BuildingTransparent.h"
#include "camera/BulletTime.h"
#include "camera/CameraController.h"
#include "camera/CameraDissolution.h"
#include "camera/DepthOfFiled.h"
#include "camera/DynamicShadows.h"
#include "camera/EffectController.h"
#include "camera/GrassEffect.h"
#include "camera/ParticleFadeoutEffect.h"
#include "camera/PassthoughEffect.h"
#include "camera/RadialBlurEffect.h"
#include "camera/RotateCamera.h"
#include "camera/SceneDecorations.h"
#include "camera/ScreenEffects.h"
#include "camera/ShadowMap.h"
#include "camera/ShadowProjector.h"
#include "camera/StaticBatchingUtilityCombine.h"
#include "camera/WaterWaveEffect.h"
#include "camera/story/RegisterStory.h"
#include "combat/CameraShakeSeams.h"
#include "combat/CombatSeams.h"
#include "combat/control/HeroControlSeams.h"
#include "core/facade/ClassCatalog.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/timeline/CameraPathFollower.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "settings/SettingProxySeams.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "util/sceneobject/DelayDestroy.h"
#include "util/sceneobject/WorldCameraSeams.h"
#include "util/sound/SoundPlayer.h"
#include "world/NpcSeams.h"
#include "world/PlayerSeams.h"
#include "world/SceneMoveSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Looked up on each call and not stored, because the callbacks below stay installed while
// controllers come and go with their scenes. Null means there is none at present, and callers must
// test for it.
CameraController* Controller() { return CameraController::instance(); }

// A number of a template node's component; the field keeps its own value when the node holds
// none, or one the field cannot hold.
template <class N>
void ReadNumber(const nlohmann::json& properties, const char* key, N& field) {
    // A missing key leaves the field alone, so the default in the component's class stands.
    auto it = properties.find(key);
    if (it == properties.end()) return;
    if constexpr (std::is_integral_v<N>) {
        // Unsigned is tested first because the JSON library counts unsigned numbers as integers
        // too, and a value above the signed 64-bit range would wrap if read as signed. For an int
        // field 3000000000 is over the limit and ignored. A number written as 2.0 is a float to
        // the library, so an integer field ignores that as well.
        if (it->is_number_unsigned()) {
            const auto value = it->get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<N>::max()))
                field = static_cast<N>(value);
        } else if (it->is_number_integer()) {
            // Text such as -1 arrives here, since the parser stores non-negative whole numbers as
            // unsigned. Both ends are checked before the cast, so a value too large or too small
            // is dropped instead of cut down to other digits.
            const auto value = it->get<std::int64_t>();
            if (value >= static_cast<std::int64_t>(std::numeric_limits<N>::min()) &&
                value <= static_cast<std::int64_t>(std::numeric_limits<N>::max()))
                field = static_cast<N>(value);
        }
    } else if (it->is_number()) {
        const double value = it->get<double>();
        // The range is tested while the value is still a double, because converting one outside a
        // float's range is undefined. So 1e39 is ignored for a float field, whose limit is about
        // 3.4e38, while a whole number such as 3 is accepted.
        if (std::isfinite(value) && std::abs(value) <= std::numeric_limits<N>::max())
            field = static_cast<N>(value);
    }
}

// The components scene and template content places: the screen effects of a camera rig and the
// decorations. Each takes "enabled" (as the component is made, enabled, when the content does not
// say), a pass its "shader", and the tunable fields of its kind.
template <class T, class Fields>
void RegisterPlaced(const char* type, Fields fields) {
    // The reader is copied into the stored function, as it runs when content is built, long after
    // this call has returned.
    host::Template::RegisterComponent(type, [fields](host::GameObject& object,
                                                     const nlohmann::json& properties) {
        // An object that already carries the component has it reused and its fields updated, so no
        // second copy is added.
        T& placed = object.GetOrAddComponent<T>();
        // Decided at compile time: types outside PostEffectBase need not have a shader member, and
        // the assignment would not compile for them.
        if constexpr (std::is_base_of_v<PostEffectBase, T>) {
            if (auto it = properties.find("shader"); it != properties.end() && it->is_string())
                placed.shader = it->get<std::string>();
        }
        // The kind's own fields are filled before the enabled flag is applied, so whatever
        // enabling or disabling sets off sees the values from the content.
        fields(placed, properties);
        if (auto enabled = properties.find("enabled"); enabled != properties.end() && enabled->is_boolean())
            placed.SetEnabled(enabled->get<bool>());
    });
}

// For components with nothing to tune: the empty reader leaves the shared handling of "enabled"
// and, for a pass, "shader".
template <class T>
void RegisterPlaced(const char* type) {
    RegisterPlaced<T>(type, [](T&, const nlohmann::json&) {});
}

// A tunable number of a placed component: the key the content names it by and the field it fills.
template <class T, class N>
struct NumberField {
    // A bare pointer that is kept for as long as the registration, so the key must be a string
    // literal or live equally long.
    const char* key;
    N T::*field;
};

// Exists so that the compiler works out both types from the member pointer; a call names just the
// key and the field.
template <class T, class N>
NumberField<T, N> Number(const char* key, N T::*field) {
    return {key, field};
}

// A placed component whose tunable fields are all numbers.
template <class T, class... N>
void RegisterNumbers(const char* type, NumberField<T, N>... numbers) {
    // The list of fields is copied into the reader and unfolded into one ReadNumber call per
    // field. Each entry carries its own number type, so int and float fields can be mixed in one
    // registration.
    RegisterPlaced<T>(type, [numbers...](T& placed, const nlohmann::json& properties) {
        (ReadNumber(properties, numbers.key, placed.*numbers.field), ...);
    });
}

void RegisterDecorations() {
    using Json = nlohmann::json;
    // An effect's own sound; the cutscene turns it off with the sound effects.
    RegisterPlaced<SoundPlayer>("AudioSource", [](SoundPlayer& s, const Json& p) {
        // The volume sits behind a getter and a setter, so it is read into a local first. If the
        // content gives none, the same value is written back.
        float volume = s.source().volume();
        ReadNumber(p, "volume", volume);
        s.source().SetVolume(volume);
        if (auto it = p.find("loop"); it != p.end() && it->is_boolean()) s.source().SetLoop(it->get<bool>());
    });
    RegisterNumbers<CameraDissolution>("CameraDissolution", Number("height", &CameraDissolution::height),
                                       Number("transparentLayer", &CameraDissolution::transparentLayer));
    RegisterPlaced<GrassEffect>("GrassEffect");
    RegisterPlaced<GrassEffectSimple>("GrassEffectSimple");
    // The setting is a string, which RegisterNumbers cannot carry, so this kind brings its own
    // reader; a value of another JSON type is ignored.
    RegisterPlaced<CreateDepthMap>("CreateDepthMap", [](CreateDepthMap& d, const Json& p) {
        if (auto it = p.find("depthMapShader"); it != p.end() && it->is_string())
            d.depthMapShader = it->get<std::string>();
    });
    RegisterPlaced<ShadowMap>("ShadowMap");
    RegisterPlaced<DynamicShadows>("DynamicShadows");
    RegisterPlaced<ParticleFadeoutEffect>("ParticleFadeoutEffect");
    RegisterNumbers<ScrollUV>("ScrollUV", Number("scrollSpeed_X", &ScrollUV::scrollSpeed_X),
                              Number("scrollSpeed_Y", &ScrollUV::scrollSpeed_Y));
    RegisterPlaced<LightsBind>("LightsBind");
    RegisterPlaced<LiteMirrorKit>("LiteMirrorKit");
    RegisterNumbers<MirrorScript>("MirrorScript",
                                  Number("MaximumPerPixelLights", &MirrorScript::MaximumPerPixelLights),
                                  Number("TextureSize", &MirrorScript::TextureSize),
                                  Number("ClipPlaneOffset", &MirrorScript::ClipPlaneOffset),
                                  Number("FarClipPlane", &MirrorScript::FarClipPlane),
                                  Number("AspectRatio", &MirrorScript::AspectRatio));
    RegisterPlaced<VolumeLightScript>("VolumeLightScript");
    RegisterNumbers<DelayDestroy>("DelayDestroy", Number("delayTime", &DelayDestroy::delayTime));
    RegisterPlaced<SnowActive>("SnowActive");
    RegisterPlaced<StaticBatchingUtilityCombine>("StaticBatchingUtilityCombine");
    RegisterPlaced<SetParticleSortingLayer>(
        "SetParticleSortingLayer", [](SetParticleSortingLayer& d, const Json& p) {
            if (auto it = p.find("sortingLayerName"); it != p.end() && it->is_string())
                d.sortingLayerName = it->get<std::string>();
        });
    RegisterPlaced<Ball>("Ball");
}

void RegisterScreenEffects() {
    RegisterNumbers<BloomEffect>("BloomEffect", Number("downSample", &BloomEffect::downSample),
                                 Number("samplerScale", &BloomEffect::samplerScale),
                                 Number("bloomFactor", &BloomEffect::bloomFactor));
    // The blur centre is not read from content, so it stays at 0.5, 0.5 unless code moves it.
    // downSampleFactor is used as a bit shift: raising it by one halves both sides of the buffers.
    RegisterNumbers<RadialBlurEffect>("RadialBlurEffect", Number("blurFactor", &RadialBlurEffect::blurFactor),
                                      Number("lerpFactor", &RadialBlurEffect::lerpFactor),
                                      Number("downSampleFactor", &RadialBlurEffect::downSampleFactor));
    RegisterNumbers<WaterWaveEffect>(
        "WaterWaveEffect", Number("distanceFactor", &WaterWaveEffect::distanceFactor),
        Number("timeFactor", &WaterWaveEffect::timeFactor),
        Number("totalFactor", &WaterWaveEffect::totalFactor),
        Number("waveWidth", &WaterWaveEffect::waveWidth), Number("waveSpeed", &WaterWaveEffect::waveSpeed));
    // The first two values hold until StartPassThoughEffect runs, which overwrites them at each
    // step and leaves them at 0. The curves are functions and cannot come from here; while a curve
    // is unset, its value during the run is 0.
    RegisterNumbers<PassthoughEffect>("PassthoughEffect",
                                      Number("distortFactor", &PassthoughEffect::distortFactor),
                                      Number("distortStrength", &PassthoughEffect::distortStrength),
                                      Number("passThoughTime", &PassthoughEffect::passThoughTime),
                                      Number("scaleCurveFactor", &PassthoughEffect::scaleCurveFactor),
                                      Number("distortCurveFactor", &PassthoughEffect::distortCurveFactor));
    RegisterNumbers<DepthOfFiled>("DepthOfFiled", Number("focalDistance", &DepthOfFiled::focalDistance),
                                  Number("nearBlurScale", &DepthOfFiled::nearBlurScale),
                                  Number("farBlurScale", &DepthOfFiled::farBlurScale),
                                  Number("downSample", &DepthOfFiled::downSample),
                                  Number("samplerScale", &DepthOfFiled::samplerScale));
    RegisterNumbers<MotionBlurEffect>("MotionBlurEffect",
                                      Number("blurAmount", &MotionBlurEffect::blurAmount));
    RegisterPlaced<BeautifyEffect>("BeautifyEffect");
}

// This and the two functions below turn a call into one on the current effect player and do
// nothing when there is none, so an effect asked for at that moment is dropped, not queued.
void PlayEffect(host::GameObject& effect, bool isClearEffect, float speed) {
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(&effect, isClearEffect, speed);
}

void PlayRoleEffect(std::int32_t resId, host::GameObject& parent, bool isClearEffect, float speed,
                    float posY) {
    if (EffectController* effects = EffectController::instance())
        effects->playRoleEffect(resId, &parent, isClearEffect, speed, posY);
}

void PlaySceneEffect(std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation,
                     bool isClearEffect, float speed, bool isScene) {
    if (EffectController* effects = EffectController::instance())
        effects->playSceneEffect(resId, position, rotation, isClearEffect, speed, isScene);
}

// The world's effects play through the client-wide effect player, and the world is seen through
// the main camera.
void FillWorldSeams() {
    // The seams are shared instances and their callbacks are replaced by assignment. Code that
    // calls them relies on this having run first.
    SceneSeams& scene = SceneSeams::Instance();
    scene.playEffect = &PlayEffect;
    scene.playRoleEffect = &PlayRoleEffect;
    scene.playSceneEffect = &PlaySceneEffect;
    // Players replace an earlier copy of an effect and play it at speed 1.
    PlayerSeams& players = PlayerSeams::Instance();
    players.playSceneEffect = [](std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation) {
        // The trailing arguments are isClearEffect true, speed 1 and isScene false.
        PlaySceneEffect(resId, position, rotation, true, 1, false);
    };
    players.playRoleEffect = [](std::int32_t resId, host::GameObject& parent) {
        // The last argument is posY, so the effect gets no height offset.
        PlayRoleEffect(resId, parent, true, 1, 0);
    };
    // Passes isClearEffect false, unlike the two callbacks above.
    players.playEffect = [](host::GameObject& effect) { PlayEffect(effect, false, 1); };
    // The newbie dungeon's title effect, shown over the screens by start-up.
    StartupSeams::Instance().playEffect = &PlayEffect;
    SceneMoveSeams::Instance().playRoleEffect = [](std::int32_t resId, host::GameObject& on) {
        PlayRoleEffect(resId, on, true, 1, 0);
    };
    PreviewSeams::Instance().currentCameraYaw = []() -> std::optional<float> {
        // The main camera is used when there is no controller. If a controller exists but has no
        // current camera, the answer is empty and does not fall back.
        host::Camera* camera = Controller() ? Controller()->getCurCamera() : host::Camera::main();
        if (!camera) return std::nullopt;
        return camera->GetTransform().EulerAngles().y;
    };
}

// The scene's camera controller, its orbit camera and its screen effects, for the world, combat,
// the HUD and the settings.
void FillCameraSeams() {
    SceneSeams& scene = SceneSeams::Instance();
    scene.hasCameraController = [] { return Controller() != nullptr; };
    // Tests for a controller anywhere, so a second object asking for one gets nothing while the
    // first is alive.
    scene.addCameraController = [](host::GameObject& object) {
        if (!Controller()) object.AddComponent<CameraController>();
    };
    // Here the test covers just the given object, so different objects can each carry the
    // component.
    scene.addBulletTime = [](host::GameObject& object) {
        if (!object.GetComponent<BulletTime>()) object.AddComponent<BulletTime>();
    };
    // Looks on the scene controller's own object, so a BulletTime placed on another object is not
    // cleared by this. With no scene controller there is nothing to do.
    scene.clearBulletTime = [] {
        SceneController* controller = SceneController::instance();
        if (BulletTime* bullet =
                controller ? controller->GetGameObject().GetComponent<BulletTime>() : nullptr)
            bullet->clear();
    };
    scene.checkDangerEffect = [] {
        if (CameraController* camera = Controller()) camera->CheckIfShowDangerEffect();
    };
    scene.switchThirdPersonCamera = [] {
        if (CameraController* camera = Controller()) camera->switchThirdPersonCamera();
    };
    scene.resetCameraAngle = [] {
        if (CameraController* camera = Controller()) camera->resetCameraAngle();
    };
    // Teleports ask for the ripple, which this client does not draw.
    scene.waterWave = [] {
        if (CameraController* camera = Controller()) camera->startWaterWaveEffect(1, 0.5f, 0.8f, 3);
    };
    // Takes a transform, while the player callback takes a character and the NPC one an object
    // pointer; all three end in the same setTarget, so each call replaces the target set by
    // another.
    scene.setCameraTarget = [](host::Transform& target) {
        if (CameraController* camera = Controller()) camera->setTarget(target);
    };
    PlayerSeams& players = PlayerSeams::Instance();
    players.setCameraTarget = [](Character& character) {
        if (CameraController* camera = Controller())
            camera->setTarget(character.GetGameObject().GetTransform());
    };
    players.startRadialBlur = [](float blurFactor, float seconds) {
        if (CameraController* camera = Controller()) camera->startRadialBlur(blurFactor, seconds);
    };
    NpcSeams& npcs = NpcSeams::Instance();
    // This one receives a pointer, so a null target is filtered out here and leaves the camera on
    // its present target.
    npcs.setCameraTarget = [](host::GameObject* target) {
        if (CameraController* camera = Controller(); camera && target)
            camera->setTarget(target->GetTransform());
    };
    npcs.setCameraDistance = [](float distance) {
        if (CameraController* camera = Controller()) camera->setCameraDistance(distance);
    };
    SceneMoveSeams::Instance().updateDangerEffect = [] {
        if (CameraController* camera = Controller()) camera->CheckIfShowDangerEffect();
    };
    // Reaches the same setter as the NPC callback above, so the setting and an NPC scene act on
    // one shared distance.
    SettingProxySeams::Instance().setCameraDistance = [](float distance) {
        if (CameraController* camera = Controller()) camera->setCameraDistance(distance);
    };
    WorldCameraSeams& world = WorldCameraSeams::Instance();
    // Unlike the preview yaw above, this has no fallback to the main camera: without a controller
    // the caller gets null.
    world.getCurCamera = []() -> host::Camera* {
        return Controller() ? Controller()->getCurCamera() : nullptr;
    };
    // A static check on the camera passed in, so it works without a controller.
    world.isVisible = [](const host::Bounds& bounds, const host::Camera& camera) {
        return CameraController::IsVisible(bounds, camera);
    };
    // The angle is a static member, so it can be read at any time, including when no controller
    // exists.
    HeroControlSeams::Instance().cameraDegree = [] { return CameraController::cameraDegree; };
    CombatSeams& combat = CombatSeams::Instance();
    combat.cameraResettingAngle = [] {
        CameraController* camera = Controller();
        // The order matters: the controller and then its orbit camera are tested before the flag
        // is read. If either is missing the answer is false, and combat sees no reset in progress.
        return camera && camera->rotateCamera && camera->rotateCamera->isResetCameraAngle;
    };
    CameraShakeSeams::Instance().holdCameraForShake = [](float seconds) {
        if (CameraController* camera = Controller()) camera->holdForShake(seconds);
    };
}

}  // namespace

// Registers content component types and fills no seam, so templates can be made readable without
// installing the callbacks.
void RegisterCameraTemplateComponents() {
    ShadowProjector::RegisterTemplateComponent();
    RegisterScreenEffects();
    RegisterDecorations();
}

// Installs functions and names and touches no live controller, so it does not need a loaded scene.
void RegisterCameraClasses(ClassCatalog& catalog) {
    RegisterStoryClasses(catalog);
    RegisterCameraTemplateComponents();
    host::CameraPathFollower::RegisterTemplateComponent();
    // Ties the layer's number to its name, both taken from BuildingTransparent so that the two
    // cannot drift apart.
    host::Layers::Define(BuildingTransparent::kLayerNumber, BuildingTransparent::kLayer);
    FillWorldSeams();
    FillCameraSeams();
}
