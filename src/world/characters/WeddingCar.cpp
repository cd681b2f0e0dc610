/*
 * Sets a parade car rolling with a rider on its back and ties the camera and the local hero to it.
 * Start looks the car up in a fixed table, and the rider resource found there decides between the
 * car's coroutines and the single one for a flower girl. The rider model loads first, and its
 * callback then requests the animation set; PlayRideHorse waits in parallel until both have
 * arrived. While follow and isFocus hold, Update blocks tap movement and keeps sending the hero
 * after the car. OnDisable hands camera and taps back through reSet.
 */
#include "world/characters/WeddingCar.h"

#include <array>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/records/NewClanType.h"
#include "host/anim/Animator.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "world/FrameClock.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/characters/WeddingCarEvent.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Columns follow Ride: car id, rider resource, focus, clan, seat height, animator bool. Cars with
// focus false still carry a rider but never take the camera or the hero; their seat is lower and
// their bool differs.
constexpr std::array<WeddingCar::Ride, 6> kRides{{
    {201003911, 140105, true, 1, 1.6f, "RidingRun"},
    {201003912, 140105, true, 4, 1.6f, "RidingRun"},
    {201003913, 140105, true, 4, 1.6f, "RidingRun"},
    {201003914, 140305, true, 4, 1.6f, "RidingRun"},
    {201003915, 140205, false, 5, 1.0f, "ridingweddingcar"},
    {201003916, 140402, false, 6, 1.0f, "ridingweddingcar"},
}};
// The couple's characters are hidden once a second for fifteen minutes.
constexpr int kHideTimes = 900;
// Wait between two looks for something that another load has yet to deliver: the car's animator or
// its first child.
constexpr double kPollSeconds = 0.2;
// Path requests go out on frames whose number divides by this, so at 60 frames a second the hero
// is redirected 6 times a second.
constexpr int kFollowFrames = 10;

// Null while there is no scene controller or it has no hero, so callers test the result before
// use.
Hero* LocalHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

}  // namespace

const WeddingCar::Ride* WeddingCar::rideOf(std::int32_t carId) {
    for (const Ride& ride : kRides) {
        if (ride.carId == carId) return &ride;
    }
    return nullptr;
}

// An id outside the table gives 0; 201003914, for example, gives 4.
int WeddingCar::getClanIdByHorseId(std::int32_t horse) {
    const Ride* ride = rideOf(horse);
    return ride ? ride->clan : 0;
}

// The order matters: StartDemonstration sets playerResourceId, which picks the branch below, and
// StopAllCoroutines has to run before the new coroutines start or it would cancel them.
void WeddingCar::Start() {
    NPC::Start();
    if (!characterVo) return;
    if (SceneObjectFactory::isWeddingCar(monsterPo.id)) StartDemonstration();
    // A zero vector counts as no target, so the car stays where it is even if its state says it
    // moves.
    if (characterVo->state == RoleType::STATE_MOVE && characterVo->targetPos != glm::vec3(0, 0, 0))
        runToPoint(characterVo->targetPos, false, 0);
    StopAllCoroutines();
    if (playerResourceId != 0) {
        StartCoroutine(horseRun());
        StartCoroutine(PlayRideHorse());
        StartCoroutine(hideHusbandAndWife());
    } else {
        StartCoroutine(bindFireWorkEvent());
    }
    updateCamPos();
}

// An id without a table row leaves resource 0 and focus false, which makes loadPlayer return at
// once and sends Start to the firework branch.
void WeddingCar::StartDemonstration() {
    hero = LocalHero();
    const Ride* ride = rideOf(monsterPo.id);
    playerResourceId = ride ? ride->riderResourceId : 0;
    isFocus = ride && ride->focus;
    loadPlayer();
}

void WeddingCar::loadPlayer() {
    if (playerResourceId == 0) return;
    // The load may finish after the car is gone, so the callback holds a handle instead of a bare
    // this and tests it before touching any member.
    host::Handle<WeddingCar> self(this);
    const std::int32_t resource = playerResourceId;
    ResourcesMgr::getInstance().getTemplateAsync(
        resource,
        [self, resource](AssetObject asset) {
            if (!self || self->hasDestroyed) return;
            host::GameObject* model = SceneObjectFactory::instantiateModel(asset, resource);
            if (!model) return;
            self->player = model;
            // Needs player, set just above. The model is seated before it is activated, and
            // PlayRideHorse waits for that activation.
            self->rideHorse();
            const SceneSeams& scene = SceneSeams::Instance();
            // Both conditions are needed: the car must lead, and the scene must report the local
            // character as one of the couple. Other clients see the rider but keep their own
            // camera.
            if (self->isFocus && scene.isMarryMajorCharacter()) {
                self->follow = true;
                self->setCamFocus();
            }
            model->SetActive(true);
            self->loadAnimator(getClanIdByHorseId(self->monsterPo.id));
        },
        AssetType::Prefab, true, true);
}

void WeddingCar::rideHorse() {
    if (!player) return;
    player->SetParent(&GetGameObject(), false);
    player->GetTransform().SetRotation(Trans().Rotation());
    const Ride* ride = rideOf(monsterPo.id);
    // The seat is measured from the car's origin, since the rider is already its child; 1.6 is the
    // fallback for an id without a row.
    player->GetTransform().SetLocalPosition(glm::vec3(0, ride ? ride->seatHeight : 1.6f, 0));
}

// The asset arrives as text and is parsed into clip overrides. Storing them in animatorOverride is
// what releases PlayRideHorse; a missing asset or a parse error is logged and stores nothing.
void WeddingCar::loadAnimator(int clan) {
    host::Handle<WeddingCar> self(this);
    ResourcesMgr::getInstance().getTemplateAsync(
        NewClanType::GetClanAnimatorId(clan),
        [self](AssetObject asset) {
            if (!self || self->hasDestroyed) return;
            std::string error;
            auto clips = asset ? host::ModelTemplate::ParseOverride(asset->text, error) : std::nullopt;
            if (!clips) {
                DebugUtil::log("玩家职业的动画控制器加载失败 clanId:" +
                                   std::to_string(self->characterVo ? self->characterVo->clanId : 0),
                               DebugUtil::ERROR);
                return;
            }
            self->animatorOverride = std::move(clips);
        },
        AssetType::AnimatorOverrideController, true, true);
}

void WeddingCar::setCamFocus() {
    const NpcSeams& sources = NpcSeams::Instance();
    sources.setCameraTarget(&GetGameObject());
    sources.setCameraDistance(DISTANCE_FAR);
}

void WeddingCar::OnDisable() {
    NPC::OnDisable();
    reSet();
}

// Without a scene controller nothing is changed. Otherwise this undoes both setCamFocus and the
// rayIsMove = false that Update writes; follow is cleared so that a later Update does not block
// the taps again.
void WeddingCar::reSet() {
    SceneController* controller = SceneController::instance();
    if (!controller) return;
    Hero* local = LocalHero();
    hero = local;
    const NpcSeams& sources = NpcSeams::Instance();
    if (local) sources.setCameraTarget(&local->GetGameObject());
    follow = false;
    controller->rayIsMove = true;
    sources.setCameraDistance(DISTANCE_NEAR);
}

// The eye takes the car's rotation first so that the offset turns with the car, and LookAt then
// replaces that rotation. An unrotated car at (10, 0, 20) puts the eye at (10, 5, 12), looking
// back at the car.
void WeddingCar::updateCamPos() {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    host::Transform& eye = camera->GetTransform();
    eye.SetPosition(Trans().Position());
    eye.SetRotation(Trans().Rotation());
    eye.SetPosition(eye.Position() + eye.Rotation() * glm::vec3(0, disY, disZ));
    eye.LookAt(Trans().Position());
}

void WeddingCar::Update() {
    NPC::Update();
    if (hasDestroyed || !follow || !isFocus) return;
    SceneController* controller = SceneController::instance();
    // Written again on each frame of the parade, ahead of the frame test, so taps stay blocked
    // between path requests too.
    if (controller) controller->rayIsMove = false;
    if (FrameClock::FrameCount() % kFollowFrames != 0) return;
    Hero* local = LocalHero();
    hero = local;
    if (local) local->findRoad(Trans().Position(), 0);
}

host::Task WeddingCar::horseRun() {
    while (!animator) co_await host::WaitForSeconds{kPollSeconds};
    animator->SetBool("Run", true);
}

// Checks once a frame, because the model and its clips come from separate loads. The override is
// built on the rider's current controller, and the bool is set afterwards so that it reaches the
// new controller.
host::Task WeddingCar::PlayRideHorse() {
    while (!player || !player->ActiveInHierarchy() || !animatorOverride) co_await host::NextFrame{};
    const Ride* ride = rideOf(monsterPo.id);
    if (auto* riderAnimator = player->GetComponent<host::Animator>()) {
        if (const host::AnimatorController* base = riderAnimator->RuntimeController())
            riderAnimator->SetRuntimeController(
                host::MakeOverrideController(*base, animatorOverride->name, animatorOverride->clips));
        if (ride) riderAnimator->SetBool(ride->riderBool, true);
    }
}

// The first call comes at once and the last at about second 899. Each pass hides them anew, so
// characters shown in between are hidden within a second.
host::Task WeddingCar::hideHusbandAndWife() {
    for (int i = 0; i < kHideTimes; ++i) {
        const NpcSeams& sources = NpcSeams::Instance();
        sources.setHusbandAndWifeVisibel(false);
        co_await host::WaitForSeconds{1};
    }
}

// The model becomes a child some time after Start. The component test keeps a second run from
// adding another thrower to the same model.
host::Task WeddingCar::bindFireWorkEvent() {
    while (GetGameObject().ChildCount() == 0) co_await host::WaitForSeconds{kPollSeconds};
    host::GameObject& model = GetGameObject().GetChild(0);
    if (!model.GetComponent<WeddingCarEvent>()) model.AddComponent<WeddingCarEvent>();
}
